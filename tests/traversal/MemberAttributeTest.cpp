/*
 * Checks members, attributes and sequences: which walker gets an element, and in which order its
 * hooks and edges come. Walkers log their hooks, AllEdges logs an edge's target as "->X", and the
 * walk helper joins the two for one element. For members and attributes the type edge comes
 * between pre and name, and the exception lists of attributes follow the name. Some tests copy the
 * registrations of several walkers into one dispatcher to see which one takes the element; those
 * walkers have no edges wired, so their logs hold no "->" entries.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "TraversalSupport.hpp"

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Enum.hpp"
#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Member.hpp"
#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/Union.hpp"

#include "Norvane/IDL2/Traversal/Attribute.hpp"
#include "Norvane/IDL2/Traversal/Member.hpp"
#include "Norvane/IDL2/Traversal/Sequence.hpp"
#include "Norvane/IDL2/Traversal/Struct.hpp"
#include "Norvane/IDL2/Traversal/Union.hpp"

using namespace TraversalTest;

namespace
{
  struct Member : TR::Member
  {
    Member (Log& log) : log (log) {}

    TRAV_HOOK (pre, SG::Member)
    TRAV_HOOK (name, SG::Member)
    TRAV_HOOK (post, SG::Member)

    Log& log;
  };

  struct UnionMember : TR::UnionMember
  {
    UnionMember (Log& log) : log (log) {}

    TRAV_HOOK (pre, SG::UnionMember)
    TRAV_HOOK (name, SG::UnionMember)
    TRAV_HOOK (post, SG::UnionMember)

    Log& log;
  };

  struct Attribute : TR::Attribute
  {
    Attribute (Log& log) : log (log) {}

    TRAV_HOOK (pre, SG::Attribute)
    TRAV_HOOK (name, SG::Attribute)
    TRAV_HOOK (post, SG::Attribute)

    Log& log;
  };

  // Has hooks for the getter list alone, so it also serves read-write attributes without showing
  // their setter exceptions.
  struct ReadAttribute : TR::ReadAttribute
  {
    ReadAttribute (Log& log) : log (log) {}

    TRAV_HOOK (pre, SG::ReadAttribute)
    TRAV_HOOK (name, SG::ReadAttribute)
    TRAV_HOOK (get_raises_pre, SG::ReadAttribute)
    TRAV_HOOK (get_raises_post, SG::ReadAttribute)
    TRAV_HOOK (get_raises_none, SG::ReadAttribute)
    TRAV_HOOK (post, SG::ReadAttribute)
    TRAV_HOOK (comma, SG::ReadAttribute)

    Log& log;
  };

  struct ReadWriteAttribute : TR::ReadWriteAttribute
  {
    ReadWriteAttribute (Log& log) : log (log) {}

    TRAV_HOOK (pre, SG::ReadWriteAttribute)
    TRAV_HOOK (name, SG::ReadWriteAttribute)
    TRAV_HOOK (get_raises_pre, SG::ReadWriteAttribute)
    TRAV_HOOK (get_raises_post, SG::ReadWriteAttribute)
    TRAV_HOOK (get_raises_none, SG::ReadWriteAttribute)
    TRAV_HOOK (set_raises_pre, SG::ReadWriteAttribute)
    TRAV_HOOK (set_raises_post, SG::ReadWriteAttribute)
    TRAV_HOOK (set_raises_none, SG::ReadWriteAttribute)
    TRAV_HOOK (post, SG::ReadWriteAttribute)
    TRAV_HOOK (comma, SG::ReadWriteAttribute)

    Log& log;
  };

  // A generator that reaches the type through a dispatcher of its own
  // and leaves the exception lists to the two-argument forms it ignores.
  struct OwnBelongs : ReadWriteAttribute
  {
    OwnBelongs (Log& log) : ReadWriteAttribute (log) {}

    // Takes the place of the type step: the walk calls this form between pre and name, and since
    // nothing is forwarded here, "->T" drops out of the log.
    virtual void
    belongs (SG::ReadWriteAttribute&, TR::EdgeDispatcherBase&) override
    {
      log.push_back ("own belongs");
    }

    // The walk does not come here, so this text is missing from the expected log and the
    // exceptions appear as usual.
    virtual void
    get_raises (SG::ReadWriteAttribute&, TR::EdgeDispatcherBase&) override
    {
      log.push_back ("own get_raises");
    }

    using ReadWriteAttribute::belongs;
    using ReadWriteAttribute::get_raises;
  };

  struct Sequence : TR::UnboundedSequence
  {
    Sequence (Log& log) : log (log) {}

    TRAV_HOOK (pre, SG::UnboundedSequence)
    TRAV_HOOK (name, SG::UnboundedSequence)
    TRAV_HOOK (post, SG::UnboundedSequence)

    Log& log;
  };

  struct SpecializedProbe : TR::Edge<SG::Specialized>
  {
    SpecializedProbe (Log& log) : log (log) {}

    // Logs the edge itself and the name of its argument, the element type of the sequence, without
    // going on to a node traverser.
    virtual void
    traverse (SG::Specialized& e) override
    {
      log.push_back ("specialized " + label (e.argument ()));
    }

    Log& log;
  };

  // An attribute of type T raising the given getter and setter exceptions.
  struct Attr : Graph
  {
    // The Graph base is complete before members are initialised, so node can be used here already.
    Attr ()
        : type (node<SG::Struct> ("T"))
    {
    }

    // Adds one Belongs edge to T, then as many GetRaises and SetRaises edges as asked. With
    // make<SG::ReadWriteAttribute> (2, 1) the exceptions are G1, G2 and S1, in that order.
    template <typename A>
    A&
    make (unsigned gets, unsigned sets)
    {
      A& a (node<A> ("a"));
      SG::Attribute& base (a);
      edge<SG::Belongs> (base, type);

      for (unsigned i (0); i < gets; ++i)
      {
        // The reference form throws std::bad_cast if A is not this kind. The cast sits inside the
        // loop, so make<SG::ReadAttribute> with sets at 0 does not attempt the WriteAttribute cast
        // further down.
        SG::ReadAttribute& r (dynamic_cast<SG::ReadAttribute&> (base));
        edge<SG::GetRaises> (r, exception ("G", i));
      }

      for (unsigned i (0); i < sets; ++i)
      {
        SG::WriteAttribute& w (dynamic_cast<SG::WriteAttribute&> (base));
        edge<SG::SetRaises> (w, exception ("S", i));
      }

      return a;
    }

    SG::Exception&
    exception (char const* prefix, unsigned i)
    {
      // i counts from 0 and names from 1, so prefix G with i = 0 gives G1. The string is stored
      // first so that the pointer passed to node refers to something that outlives this call.
      names.push_back (prefix + std::to_string (i + 1));
      return node<SG::Exception> (names.back ().c_str ());
    }

    SG::Type& type;
    // A list, because push_back leaves its existing strings where they are; a vector could move
    // them and invalidate earlier c_str pointers.
    std::list<std::string> names;
  };

  template <typename T>
  Log
  walk (SG::Node& n)
  {
    Log log;
    AllEdges all (log);
    T t (log);
    t.edge_traverser (all.d);

    TR::NodeDispatcherBase& d (t);
    d.traverse (n);
    return log;
  }
}

TEST (Members, TypeBeforeName)
{
  Graph g;
  SG::Struct& t (g.node<SG::Struct> ("T"));
  SG::Type& tt (t);

  SG::Member& m (g.node<SG::Member> ("m"));
  g.edge<SG::Belongs> (m, tt);
  EXPECT_EQ (Log ({"pre", "->T", "name", "post"}), walk<Member> (m));

  SG::UnionMember& u (g.node<SG::UnionMember> ("u"));
  g.edge<SG::Belongs> (u, tt);
  EXPECT_EQ (Log ({"pre", "->T", "name", "post"}), walk<UnionMember> (u));

  // A union member goes to a UnionMember traverser when there is one,
  // else to a Member traverser.
  EXPECT_EQ (Log ({"pre", "->T", "name", "post"}), walk<Member> (u));

  Log member_log, union_log;
  Member member (member_log);
  UnionMember union_member (union_log);
  TR::NodeDispatcherBase d;
  TR::copy_registrations<SG::Node> (member, d);
  TR::copy_registrations<SG::Node> (union_member, d);
  // Member is a base kind of UnionMember, so the more derived registration covers it although
  // Member was copied first. Neither walker has edges wired, hence no "->T".
  d.traverse (u);
  EXPECT_TRUE (member_log.empty ());
  EXPECT_EQ (Log ({"pre", "name", "post"}), union_log);
}

// The exception loops over zero, one and several edges; the one comma
// serves both loops of a read-write attribute.
TEST (Attributes, HookOrderOverExceptionLists)
{
  {
    Attr g;
    EXPECT_EQ (Log ({"pre", "->T", "name", "get_raises_none", "post"}),
               walk<ReadAttribute> (g.make<SG::ReadAttribute> (0, 0)));
  }

  {
    Attr g;
    // One getter exception needs no comma, and the empty setter list yields its none hook with no
    // pre or post.
    EXPECT_EQ (Log ({"pre", "->T", "name",
                     "get_raises_pre", "->G1", "get_raises_post",
                     "set_raises_none", "post"}),
               walk<ReadWriteAttribute> (
                 g.make<SG::ReadWriteAttribute> (1, 0)));
  }

  {
    Attr g;
    // Two getter exceptions give one comma and three setter exceptions two; the count starts
    // afresh for the second list.
    EXPECT_EQ (Log ({"pre", "->T", "name",
                     "get_raises_pre", "->G1", "comma", "->G2",
                     "get_raises_post",
                     "set_raises_pre", "->S1", "comma", "->S2", "comma",
                     "->S3", "set_raises_post",
                     "post"}),
               walk<ReadWriteAttribute> (
                 g.make<SG::ReadWriteAttribute> (2, 3)));
  }

  {
    Attr g;
    EXPECT_EQ (Log ({"pre", "->T", "name",
                     "get_raises_pre", "->G1", "comma", "->G2", "comma",
                     "->G3", "get_raises_post", "post"}),
               walk<ReadAttribute> (g.make<SG::ReadAttribute> (3, 0)));
  }
}

TEST (Attributes, DispatchFallsBackThroughAttributeKinds)
{
  // A read-write attribute where only ReadAttribute is registered: its
  // setter exceptions stay unvisited.
  {
    Attr g;
    EXPECT_EQ (Log ({"pre", "->T", "name",
                     "get_raises_pre", "->G1", "get_raises_post", "post"}),
               walk<ReadAttribute> (g.make<SG::ReadWriteAttribute> (1, 2)));
  }

  // Only Attribute: no exceptions at all.
  {
    Attr g;
    EXPECT_EQ (Log ({"pre", "->T", "name", "post"}),
               walk<Attribute> (g.make<SG::ReadWriteAttribute> (1, 2)));
  }

  // A readonly attribute never reaches ReadWriteAttribute.
  {
    Attr g;
    EXPECT_TRUE (
      walk<ReadWriteAttribute> (g.make<SG::ReadAttribute> (1, 0)).empty ());
  }
}

// The single-edge step calls the virtual two-argument form; the loop
// steps walk the own dispatcher themselves.
TEST (Attributes, TwoArgumentOverrides)
{
  Attr g;
  // Only the type step shows an override: "own belongs" replaces "->T", while G1 is still reached
  // through the edges wired by walk.
  EXPECT_EQ (Log ({"pre", "own belongs", "name",
                   "get_raises_pre", "->G1", "get_raises_post",
                   "set_raises_none", "post"}),
             walk<OwnBelongs> (g.make<SG::ReadWriteAttribute> (1, 0)));

  // The two-argument loop forms hand every edge to the given dispatcher
  // without a hook.
  Log log;
  AllEdges all (log);
  ReadWriteAttribute a (log);
  SG::ReadWriteAttribute& n (g.make<SG::ReadWriteAttribute> (2, 1));
  // a itself has nothing wired. The entries follow the three calls made here, so the type comes
  // last, unlike in a walk.
  a.get_raises (n, all.d);
  a.set_raises (n, all.d);
  a.belongs (n, all.d);
  EXPECT_EQ (Log ({"->G1", "->G2", "->S1", "->T"}), log);
}

TEST (Sequences, SpecializedHandedOnBeforeName)
{
  Graph g;
  SG::UnboundedSequence& s (g.node<SG::UnboundedSequence> ("seq"));
  SG::Long& l (g.node<SG::Long> ("long"));
  g.edge<SG::Specialized> (s, l);

  // No traverser of the system follows the edge.
  EXPECT_EQ (Log ({"pre", "name", "post"}), walk<Sequence> (s));

  // It is handed on between pre and name all the same.
  Log log;
  SpecializedProbe probe (log);
  Sequence seq (log);
  // The probe is wired as the only edge traverser, so the Specialized edge that AllEdges left
  // unlogged above becomes visible.
  seq.edge_traverser (probe);
  seq.traverse (s);
  EXPECT_EQ (Log ({"pre", "specialized long", "name", "post"}), log);
}

namespace
{
  struct AnyType : TR::Type
  {
    AnyType (Log& log) : log (log) {}

    virtual void
    traverse (SG::Type& t) override
    {
      log.push_back ("type " + label (t));
    }

    Log& log;
  };

  struct StructPre : TR::Struct
  {
    StructPre (Log& log) : log (log) {}

    virtual void
    pre (SG::Struct& s) override
    {
      log.push_back ("struct " + label (s));
    }

    Log& log;
  };
}

TEST (NamedTypes, TypeTakesWhatNoMoreDerivedKindClaims)
{
  Graph g;
  Log log;
  AnyType type (log);
  StructPre st (log);
  TR::NodeDispatcherBase d;
  TR::copy_registrations<SG::Node> (type, d);
  TR::copy_registrations<SG::Node> (st, d);

  // S matches both registrations, and SG::Struct covers SG::Type. E, Q and X match SG::Type alone.
  // An exception counts as a type here too.
  d.traverse (g.node<SG::Struct> ("S"));
  d.traverse (g.node<SG::Enum> ("E"));
  d.traverse (g.node<SG::UnboundedSequence> ("Q"));
  d.traverse (g.node<SG::Exception> ("X"));

  EXPECT_EQ (Log ({"struct S", "type E", "type Q", "type X"}), log);
}
