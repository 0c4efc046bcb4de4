#ifndef PENDRIC_TESTS_TRAVERSAL_SUPPORT_HPP
#define PENDRIC_TESTS_TRAVERSAL_SUPPORT_HPP

#include <string>
#include <vector>

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "Norvane/IDL2/Traversal/Attribute.hpp"
#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"

namespace TraversalTest
{
  namespace SG = Norvane::IDL2::SemanticGraph;
  namespace TR = Norvane::IDL2::Traversal;

  typedef std::vector<std::string> Log;

  // Nodes are told apart in the logs by a label kept in their context.
  inline std::string
  label (SG::Node const& n)
  {
    return n.context ().get ("label", std::string ("?"));
  }

  // Records every node it is handed. Registered under Node, the kind at
  // the top of every node's record graph, so it catches any node that no
  // more derived registration claims.
  struct NodeProbe : TR::Traverser<SG::Node>
  {
    NodeProbe (Log& log, std::string prefix = "->")
        : log_ (log), prefix_ (prefix)
    {
    }

    virtual void
    trampoline (SG::Node& n)
    {
      log_.push_back (prefix_ + label (n));
    }

    Log& log_;
    std::string prefix_;
  };

  // A node dispatcher that records every node reaching it; edge
  // traversers are wired to it with node_traverser.
  struct Sink : TR::Dispatcher<SG::Node>
  {
    Sink (Log& log)
        : probe_ (log)
    {
      map (typeid (SG::Node), probe_);
    }

    NodeProbe probe_;
  };

  // Every IDL2 edge traverser in one edge dispatcher.
  struct AllEdges
  {
    AllEdges (Log& log)
        : sink (log)
    {
      wire (belongs);
      wire (returns);
      wire (receives);
      wire (raises);
      wire (get_raises);
      wire (set_raises);
      wire (defines);
      wire (mentions);
      wire (inherits);
      wire (supports);
      wire (principal);
      wire (root);
      wire (includes);
      wire (quote);
      wire (bracket);
    }

    template <typename T>
    void
    wire (T& t)
    {
      t.node_traverser (sink);
      TR::EdgeDispatcherBase& own (t);
      TR::copy_registrations (own, d);
    }

    Sink sink;
    TR::EdgeDispatcherBase d;
    TR::Belongs belongs;
    TR::Returns returns;
    TR::Receives receives;
    TR::Raises raises;
    TR::GetRaises get_raises;
    TR::SetRaises set_raises;
    TR::Defines defines;
    TR::Mentions mentions;
    TR::Inherits inherits;
    TR::Supports supports;
    TR::ContainsPrincipal principal;
    TR::ContainsRoot root;
    TR::Includes includes;
    TR::QuoteIncludes quote;
    TR::BracketIncludes bracket;
  };

  // A translation unit to build small graphs in.
  struct Graph
  {
    template <typename T>
    T&
    node (char const* l)
    {
      T& n (tu.new_node<T> ());
      n.context ().set ("label", std::string (l));
      return n;
    }

    template <typename T, typename A>
    T&
    node (char const* l, A const& a)
    {
      T& n (tu.new_node<T> (a));
      n.context ().set ("label", std::string (l));
      return n;
    }

    template <typename E, typename L, typename R>
    E&
    edge (L& l, R& r)
    {
      return tu.new_edge<E> (l, r);
    }

    template <typename E, typename L, typename R, typename A>
    E&
    edge (L& l, R& r, A const& a)
    {
      return tu.new_edge<E> (l, r, a);
    }

    SG::TranslationUnit tu;
  };
}

// A hook that records its own name.
#define TRAV_HOOK(hook, Kind)                                                 \
  virtual void hook (Kind&) override { log.push_back (#hook); }

#endif
