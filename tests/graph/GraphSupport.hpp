/*
 * Gives graph tests a ready translation unit and short ways to put named nodes into it.
 * Constructing a Unit creates two regions with their roots and joins them to the unit; tests then
 * usually declare things under root with define or mention, which create a node and its naming
 * edge in one call. All nodes and edges are made through tu, so the references handed out are
 * valid only while the Unit lives.
 */
#ifndef PENDRIC_TESTS_GRAPH_GRAPH_SUPPORT_HPP
#define PENDRIC_TESTS_GRAPH_GRAPH_SUPPORT_HPP

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Enum.hpp"
#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Member.hpp"
#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL2/SemanticGraph/Native.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL2/SemanticGraph/TypeId.hpp"
#include "Norvane/IDL2/SemanticGraph/Union.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueTypeMember.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Elements.hpp"
#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/CIDL/SemanticGraph/Composition.hpp"
#include "Norvane/CIDL/SemanticGraph/Elements.hpp"
#include "Norvane/CIDL/SemanticGraph/Executor.hpp"

namespace GraphTest
{
  using namespace Norvane::CIDL::SemanticGraph;

  // A unit laid out as the action factory leaves it: the built-in region,
  // then the principal region, each with its root.
  struct Unit
  {
    // Has to stay the first member: members are initialised in declaration order, and the
    // references below are bound to nodes that tu creates.
    TranslationUnit tu;
    TranslationRegion& builtin;
    Root& builtin_root;
    TranslationRegion& principal;
    Root& root;

    Unit ()
        : builtin (tu.new_node<TranslationRegion> ()),
          builtin_root (tu.new_node<Root> ()),
          principal (tu.new_node<TranslationRegion> ()),
          root (tu.new_node<Root> ())
    {
      // Edges need both ends, so they are added once all four nodes exist. Each chain runs from
      // the unit to a region and from there to its root.
      tu.new_edge<ContainsImplied> (tu, builtin, ".fundamental");
      tu.new_edge<ContainsRoot> (builtin, builtin_root);
      tu.new_edge<ContainsPrincipal> (tu, principal);
      tu.new_edge<ContainsRoot> (principal, root);
    }

    // Makes a T and names it in s with a Defines edge, which also makes a Struct or Union
    // complete. T is built without arguments.
    template <typename T>
    T&
    define (Scope& s, char const* name)
    {
      T& n (tu.new_node<T> ());
      tu.new_edge<Defines> (s, n, SimpleName (name));
      return n;
    }

    // Like define, but the Mentions edge only names the node: a Struct made here stays incomplete
    // until a Defines edge is added to it.
    template <typename T>
    T&
    mention (Scope& s, char const* name)
    {
      T& n (tu.new_node<T> ());
      tu.new_edge<Mentions> (s, n, SimpleName (name));
      return n;
    }

    // An Inherits edge with its Extends edge beside it, as the actions
    // make them.
    template <typename L, typename R>
    void
    inherit (L& derived, R& base)
    {
      tu.new_edge<Inherits> (derived, base);
      tu.new_edge<Extends> (derived, base);
    }
  };

  inline bool
  holds (NameableSet const& s, Nameable const& n)
  {
    // The set's keys are pointers to non-const, hence the cast; the node is not changed. The match
    // is by identity, so another node with the same name does not count.
    return s.count (const_cast<Nameable*> (&n)) == 1;
  }
}

#endif
