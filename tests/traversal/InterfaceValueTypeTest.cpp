/*
 * Runs the interface and value type walkers over small graphs and checks the exact order of their
 * hooks. Each walker logs its hook calls, and the AllEdges dispatcher wired into it logs the node
 * at the far end of an edge as "->X", so one Log shows hooks and edges interleaved. The walk
 * helper builds both, wires them and dispatches the node, so a node whose kind the walker is not
 * registered for gives an empty Log.
 */
#include <gtest/gtest.h>

#include "TraversalSupport.hpp"

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueTypeMember.hpp"

#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/ValueType.hpp"
#include "Norvane/IDL2/Traversal/ValueTypeMember.hpp"

using namespace TraversalTest;

namespace
{
  // T is both the kind this walker registers for and the type its hooks receive, so with
  // SG::UnconstrainedInterface it does not take a LocalInterface.
  template <typename T>
  struct Interface : TR::InterfaceTemplate<T>
  {
    Interface (Log& log) : log (log) {}

    TRAV_HOOK (pre, T)
    TRAV_HOOK (name, T)
    TRAV_HOOK (names_pre, T)
    TRAV_HOOK (names_post, T)
    TRAV_HOOK (inherits_pre, T)
    TRAV_HOOK (inherits_post, T)
    TRAV_HOOK (inherits_none, T)
    TRAV_HOOK (post, T)
    TRAV_HOOK (comma, T)

    Log& log;
  };

  // Overrides the two-argument form; the walk must not use it.
  struct OwnInherits : Interface<SG::Interface>
  {
    OwnInherits (Log& log) : Interface<SG::Interface> (log) {}

    // Declaring this overload hides the one-argument inherits of the base, which the using
    // declaration below brings back. If the walk did call this form, "own inherits" would stand in
    // the log in place of the bases.
    virtual void
    inherits (SG::Interface&, TR::EdgeDispatcherBase&) override
    {
      log.push_back ("own inherits");
    }

    using Interface<SG::Interface>::inherits;
  };

  struct ValueType : TR::ValueTypeTemplate<SG::ValueType>
  {
    ValueType (Log& log) : log (log) {}

    TRAV_HOOK (pre, SG::ValueType)
    TRAV_HOOK (name, SG::ValueType)
    TRAV_HOOK (names_pre, SG::ValueType)
    TRAV_HOOK (names_post, SG::ValueType)
    TRAV_HOOK (inherits_pre, SG::ValueType)
    TRAV_HOOK (inherits_post, SG::ValueType)
    TRAV_HOOK (inherits_none, SG::ValueType)
    TRAV_HOOK (supports_pre, SG::ValueType)
    TRAV_HOOK (supports_post, SG::ValueType)
    TRAV_HOOK (supports_none, SG::ValueType)
    TRAV_HOOK (post, SG::ValueType)
    TRAV_HOOK (comma, SG::ValueType)

    Log& log;
  };

  struct PrivateMember
    : TR::ValueTypeMemberTemplate<SG::ValueTypePrivateMember>
  {
    PrivateMember (Log& log) : log (log) {}

    TRAV_HOOK (pre, SG::ValueTypePrivateMember)
    TRAV_HOOK (name, SG::ValueTypePrivateMember)
    TRAV_HOOK (post, SG::ValueTypePrivateMember)

    Log& log;
  };

  template <typename T>
  Log
  walk (SG::Node& n)
  {
    Log log;
    AllEdges all (log);
    T t (log);
    // Wiring has to come before the traverse: an edge reached with nothing wired leaves no entry.
    t.edge_traverser (all.d);

    // Goes through the dispatcher, which checks the kind at run time, and not straight to the
    // walker's traverse.
    TR::NodeDispatcherBase& d (t);
    d.traverse (n);
    return log;
  }

  // An interface with the given number of bases, declaring one struct.
  SG::UnconstrainedInterface&
  interface (Graph& g, unsigned bases)
  {
    // Three names, so bases may be at most 3; a larger count would read past the array.
    static char const* const names[] = {"A", "B", "C"};

    SG::UnconstrainedInterface& i (g.node<SG::UnconstrainedInterface> ("I"));
    SG::Interface& ii (i);

    for (unsigned k (0); k < bases; ++k)
    {
      SG::Interface& b (g.node<SG::UnconstrainedInterface> (names[k]));
      g.edge<SG::Inherits> (ii, b);
    }

    SG::Scope& s (i);
    SG::Struct& st (g.node<SG::Struct> ("S"));
    g.edge<SG::Defines> (s, st, "S");
    return i;
  }
}

TEST (Interfaces, BasesOverZeroOneAndSeveral)
{
  {
    Graph g;
    EXPECT_EQ (Log ({"pre", "name", "inherits_none",
                     "names_pre", "->S", "names_post", "post"}),
               walk<Interface<SG::Interface> > (interface (g, 0)));
  }

  {
    Graph g;
    EXPECT_EQ (Log ({"pre", "name", "inherits_pre", "->A", "inherits_post",
                     "names_pre", "->S", "names_post", "post"}),
               walk<Interface<SG::Interface> > (interface (g, 1)));
  }

  {
    Graph g;
    // A comma falls between neighbours: three bases give two, and the last is followed by
    // inherits_post.
    EXPECT_EQ (Log ({"pre", "name",
                     "inherits_pre", "->A", "comma", "->B", "comma", "->C",
                     "inherits_post",
                     "names_pre", "->S", "names_post", "post"}),
               walk<Interface<SG::UnconstrainedInterface> > (
                 interface (g, 3)));
  }

  // The loop walks the own dispatcher itself.
  {
    Graph g;
    EXPECT_EQ (Log ({"pre", "name", "inherits_pre", "->A", "comma", "->B",
                     "inherits_post",
                     "names_pre", "->S", "names_post", "post"}),
               walk<OwnInherits> (interface (g, 2)));
  }
}

TEST (Interfaces, InstancesReceiveTheirKinds)
{
  Graph g;
  SG::LocalInterface& local (g.node<SG::LocalInterface> ("L"));

  EXPECT_EQ (Log ({"pre", "name", "inherits_none", "names_pre",
                   "names_post", "post"}),
             walk<Interface<SG::Interface> > (local));
  // The same node gives nothing here because SG::UnconstrainedInterface is not a base of
  // SG::LocalInterface.
  EXPECT_TRUE (walk<Interface<SG::UnconstrainedInterface> > (local).empty ());
}

namespace
{
  SG::ConcreteValueType&
  value_type (Graph& g, unsigned bases, unsigned supports)
  {
    // Two names in each list, so bases and supports may each be at most 2.
    static char const* const base_names[] = {"B1", "B2"};
    static char const* const supported_names[] = {"I1", "I2"};

    SG::ConcreteValueType& v (g.node<SG::ConcreteValueType> ("V"));
    SG::ValueType& vv (v);

    for (unsigned k (0); k < bases; ++k)
    {
      SG::ValueType& b (g.node<SG::ConcreteValueType> (base_names[k]));
      g.edge<SG::Inherits> (vv, b);
    }

    for (unsigned k (0); k < supports; ++k)
    {
      SG::Interface& i (
        g.node<SG::UnconstrainedInterface> (supported_names[k]));
      g.edge<SG::Supports> (vv, i);
    }

    return v;
  }
}

TEST (ValueTypes, BasesThenSupportedInterfacesThenNames)
{
  {
    Graph g;
    // With no base the none hook stands in for the pre and post pair; two supported interfaces
    // give one comma.
    EXPECT_EQ (Log ({"pre", "name", "inherits_none",
                     "supports_pre", "->I1", "comma", "->I2",
                     "supports_post",
                     "names_pre", "names_post", "post"}),
               walk<ValueType> (value_type (g, 0, 2)));
  }

  {
    Graph g;
    EXPECT_EQ (Log ({"pre", "name", "inherits_pre", "->B1", "inherits_post",
                     "supports_none", "names_pre", "names_post", "post"}),
               walk<ValueType> (value_type (g, 1, 0)));
  }

  // The one comma serves both lists.
  {
    Graph g;
    EXPECT_EQ (Log ({"pre", "name",
                     "inherits_pre", "->B1", "comma", "->B2",
                     "inherits_post",
                     "supports_pre", "->I1", "supports_post",
                     "names_pre", "names_post", "post"}),
               walk<ValueType> (value_type (g, 2, 1)));
  }

  // The two-argument forms hand on the edges without hooks.
  {
    Graph g;
    Log log;
    AllEdges all (log);
    ValueType v (log);
    SG::ValueType& n (value_type (g, 2, 2));
    // v has no edges wired; what is logged comes from all.d, the dispatcher passed in. No pre,
    // comma or post appears, in contrast to the one-argument forms used by the walk.
    v.inherits (n, all.d);
    v.supports (n, all.d);
    EXPECT_EQ (Log ({"->B1", "->B2", "->I1", "->I2"}), log);
  }
}

TEST (ValueTypes, PrivateStateMembersOnly)
{
  Graph g;
  SG::Struct& t (g.node<SG::Struct> ("T"));
  SG::Type& tt (t);

  SG::ValueTypePrivateMember& priv (
    g.node<SG::ValueTypePrivateMember> ("p"));
  SG::ValueTypeMember& pm (priv);
  g.edge<SG::Belongs> (pm, tt);

  SG::ValueTypePublicMember& pub (g.node<SG::ValueTypePublicMember> ("q"));
  SG::ValueTypeMember& qm (pub);
  g.edge<SG::Belongs> (qm, tt);

  // The type edge comes out before the name. The public member has the same edge but another kind,
  // so the walker is not entered and even pre is missing.
  EXPECT_EQ (Log ({"pre", "->T", "name", "post"}), walk<PrivateMember> (priv));
  EXPECT_TRUE (walk<PrivateMember> (pub).empty ());
}
