#ifndef PENDRIC_TESTS_GENSUPPORT_SUPPORT_HPP
#define PENDRIC_TESTS_GENSUPPORT_SUPPORT_HPP

// Graphs built directly with new_node and new_edge, shaped as the front
// end shapes them, and a way to hand one node to an emitter as a wired
// edge traverser does.

#include <sstream>
#include <string>

#include <boost/filesystem/path.hpp>

#include <gtest/gtest.h>

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Enum.hpp"
#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Member.hpp"
#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Native.hpp"
#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL2/SemanticGraph/TypeId.hpp"
#include "Norvane/IDL2/SemanticGraph/Union.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Fundamental.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace GenTest
{
  namespace SG = Norvane::IDL2::SemanticGraph;
  namespace SG3 = Norvane::IDL3::SemanticGraph;
  namespace TR = Norvane::IDL2::Traversal;

  // A unit prepared as the action factory prepares it: the built-in types
  // in their implied region, then the principal region with its first
  // root.
  struct Graph
  {
    Graph ()
        : ctx (false, unit)
    {
      Norvane::IDL2::SemanticAction::Impl::prepare_translation_unit (ctx);
      principal = ctx.region;
      root = &dynamic_cast<SG::Root&> (*ctx.scope);
    }

    template <typename T>
    T&
    define (SG::Scope& s, std::string const& name)
    {
      T& t (unit.new_node<T> ());
      unit.new_edge<SG::Defines> (s, t, name);
      return t;
    }

    template <typename T>
    T&
    mention (SG::Scope& s, std::string const& name)
    {
      T& t (unit.new_node<T> ());
      unit.new_edge<SG::Mentions> (s, t, name);
      return t;
    }

    void
    define_again (SG::Scope& s, SG::Nameable& n, std::string const& name)
    {
      unit.new_edge<SG::Defines> (s, n, name);
    }

    void
    alias (SG::Scope& s, SG::Type& t, std::string const& name)
    {
      unit.new_edge<SG::Aliases> (s, t, name);
    }

    // A built-in type by its IDL name ("long", "unsigned long", ...).
    SG::Type&
    builtin (std::string const& name)
    {
      SG::NameableSet s (unit.lookup (SG::ScopedName ("::" + name)));
      EXPECT_EQ (1u, s.size ()) << name;
      return dynamic_cast<SG::Type&> (**s.begin ());
    }

    template <typename M>
    M&
    member_of (SG::Scope& s, std::string const& name, SG::Type& t)
    {
      M& m (define<M> (s, name));
      unit.new_edge<SG::Belongs> (m, t);
      return m;
    }

    SG::Member&
    member (SG::Scope& s, std::string const& name, SG::Type& t)
    {
      return member_of<SG::Member> (s, name, t);
    }

    SG::UnboundedSequence&
    sequence (SG::Scope& s, std::string const& name, SG::Type& element)
    {
      SG::UnboundedSequence& q (define<SG::UnboundedSequence> (s, name));
      unit.new_edge<SG::Specialized> (q, element);
      return q;
    }

    SG::TypeId&
    type_id (SG::Scope& s, std::string const& decl, std::string const& id)
    {
      SG::TypeId& t (unit.new_node<SG::TypeId> (
        SG::ScopedName (decl), SG::StringLiteral (id)));
      unit.new_edge<SG::Defines> (s, t, "typeid");
      return t;
    }

    SG::TypePrefix&
    type_prefix (SG::Scope& s, std::string const& decl,
                 std::string const& prefix)
    {
      SG::TypePrefix& t (unit.new_node<SG::TypePrefix> (
        SG::ScopedName (decl), SG::StringLiteral (prefix)));
      unit.new_edge<SG::Defines> (s, t, "typeprefix");
      return t;
    }

    // What an include line adds to the region `from`: the included file's
    // region with its root, then the root of `from` that takes the
    // declarations after the line.
    struct Included
    {
      SG::TranslationRegion* region;
      SG::Root* root;
      SG::Root* after;
    };

    Included
    include (SG::TranslationRegion& from, char const* file)
    {
      Included i;

      i.region = &unit.new_node<SG::TranslationRegion> ();
      unit.new_edge<SG::QuoteIncludes> (from, *i.region,
                                        boost::filesystem::path (file));

      i.root = &unit.new_node<SG::Root> ();
      unit.new_edge<SG::ContainsRoot> (*i.region, *i.root);

      i.after = &unit.new_node<SG::Root> ();
      unit.new_edge<SG::ContainsRoot> (from, *i.after);

      return i;
    }

    SG::TranslationUnit unit;
    Norvane::IDL2::SemanticAction::Impl::Context ctx;
    SG::TranslationRegion* principal;
    SG::Root* root;
  };

  // What the emitter E writes for node n, handed to it as an edge
  // traverser hands it: through a copy of the emitter's registrations.
  template <typename E>
  std::string
  emit (SG::Node& n)
  {
    std::ostringstream os;
    E e (os);
    TR::NodeDispatcherBase d;
    TR::copy_registrations<SG::Node> (e, d);
    d.traverse (n);
    return os.str ();
  }

  inline bool
  has_flag (SG::Node& n)
  {
    return n.context ().count ("variable-size") != 0;
  }

  inline bool
  flag (SG::Node& n)
  {
    return n.context ().get<bool> ("variable-size");
  }

  inline std::string
  repo_id (SG::Node& n)
  {
    return n.context ().get ("PENDRIC::RepositoryIdGenerator::RepoId",
                             std::string ("<none>"));
  }
}

#endif
