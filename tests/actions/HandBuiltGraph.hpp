/*
 * Gives each test a fresh translation unit, with the built-in types and an empty principal region
 * in place, and helpers that add to it. A helper that declares something new creates the node in
 * the unit first and then ties it to its scope by an edge. The helpers themselves apply no
 * semantic rules, so a test can also build graphs the actions would refuse.
 */
#ifndef PENDRIC_TESTS_ACTIONS_HAND_BUILT_GRAPH_HPP
#define PENDRIC_TESTS_ACTIONS_HAND_BUILT_GRAPH_HPP

// A prepared translation unit and shorthands for building declarations
// into it directly, without parser or construct actions.

#include <string>

#include <boost/filesystem/path.hpp>

#include <gtest/gtest.h>

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Fundamental.hpp"

class HandBuiltGraph : public ::testing::Test
{
protected:
  typedef Norvane::IDL2::SemanticGraph::TranslationUnit TranslationUnit;
  typedef Norvane::IDL2::SemanticGraph::TranslationRegion TranslationRegion;
  typedef Norvane::IDL2::SemanticGraph::Root Root;
  typedef Norvane::IDL2::SemanticGraph::Scope Scope;
  typedef Norvane::IDL2::SemanticGraph::Type Type;
  typedef Norvane::IDL2::SemanticGraph::Nameable Nameable;
  typedef Norvane::IDL2::SemanticAction::Impl::Context Context;

  // Preparation must come first: it sets ctx.region and ctx.scope, which are then kept as
  // principal and root.
  HandBuiltGraph ()
      : ctx (false, unit)
  {
    Norvane::IDL2::SemanticAction::Impl::prepare_translation_unit (ctx);
    principal = ctx.region;
    root = ctx.scope;
  }

  template <typename T>
  T&
  define (Scope& s, std::string const& name)
  {
    T& t (unit.new_node<T> ());
    unit.new_edge<Norvane::IDL2::SemanticGraph::Defines> (s, t, name);
    return t;
  }

  // Stands for a forward declaration: the node has a name, but no Defines edge.
  template <typename T>
  T&
  mention (Scope& s, std::string const& name)
  {
    T& t (unit.new_node<T> ());
    unit.new_edge<Norvane::IDL2::SemanticGraph::Mentions> (s, t, name);
    return t;
  }

  // Adds an edge and no node, so a mentioned node can be defined later or one node can be defined
  // under several names.
  template <typename T>
  void
  define_again (Scope& s, T& t, std::string const& name)
  {
    unit.new_edge<Norvane::IDL2::SemanticGraph::Defines> (s, t, name);
  }

  void
  alias (Scope& s, Type& t, std::string const& name)
  {
    unit.new_edge<Norvane::IDL2::SemanticGraph::Aliases> (s, t, name);
  }

  // An Inherits edge with its Extends beside it, as the actions make them.
  template <typename L, typename R>
  void
  inherit (L& l, R& r)
  {
    unit.new_edge<Norvane::IDL2::SemanticGraph::Inherits> (l, r);
    unit.new_edge<Norvane::IDL2::SemanticGraph::Extends> (l, r);
  }

  // Pairs Supports with Extends, just as inherit does with Inherits.
  template <typename L, typename R>
  void
  support (L& l, R& r)
  {
    unit.new_edge<Norvane::IDL2::SemanticGraph::Supports> (l, r);
    unit.new_edge<Norvane::IDL2::SemanticGraph::Extends> (l, r);
  }

  // A region included from the principal one, as the include action makes
  // it; returns its root.
  Root&
  include (char const* file)
  {
    namespace SG = Norvane::IDL2::SemanticGraph;

    TranslationRegion& r (unit.new_node<TranslationRegion> ());
    unit.new_edge<SG::QuoteIncludes> (*principal, r,
                                      boost::filesystem::path (file));

    Root& rt (unit.new_node<Root> ());
    unit.new_edge<SG::ContainsRoot> (r, rt);

    return rt;
  }

protected:
  // Declared before ctx, which is constructed from it: members are initialized in the order of
  // their declaration.
  TranslationUnit unit;
  Context ctx;
  TranslationRegion* principal;
  Scope* root;
};

#endif
