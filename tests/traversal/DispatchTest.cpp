/*
 * Checks how a dispatcher picks the traversers to run for a graph element. compute_levels ranks
 * the element's kind and its bases by distance, traverse runs the most derived registered kind on
 * each base path, and the tests read the outcome from a Log of strings. Tagged probes placed with
 * map test the ranking alone, while the adaptor structs test registrations that TR::Node bases
 * make and the casts they do. The wiring test covers node_traverser, which copies registrations
 * from one dispatcher into another, so the order of map and wiring calls matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

#include "TraversalSupport.hpp"

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Member.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/Union.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

using namespace TraversalTest;

namespace
{
  typedef TR::Dispatcher<SG::Node> NodeDispatcher;
  typedef TR::Dispatcher<SG::Edge> EdgeDispatcher;

  // Records a fixed tag; registered by hand under any kind.
  template <typename T>
  struct Tagged : TR::Traverser<T>
  {
    Tagged (Log& log, std::string tag)
        : log_ (log), tag_ (tag)
    {
    }

    // The element is ignored, so no cast to a more derived kind takes place and the probe works
    // under whatever kind map is given. Traversers built on TR::Node do cast, as
    // WrongKindRaisesBadCast shows.
    virtual void
    trampoline (T&)
    {
      log_.push_back (tag_);
    }

    Log& log_;
    std::string tag_;
  };

  // Levels that ranking gives each kind of a record graph.
  std::map<std::string, unsigned long>
  levels_of (Utility::Introspection::TypeInfo const& ti, unsigned long& max)
  {
    // compute_levels fills this map with a level for each kind it reaches, counting from 0 for ti
    // itself, and returns the highest level, which goes out through max.
    NodeDispatcher::LevelMap levels;
    max = NodeDispatcher::compute_levels (ti, 0, levels);

    std::map<std::string, unsigned long> r;
    for (NodeDispatcher::LevelMap::const_iterator i (levels.begin ());
         i != levels.end ();
         ++i)
      r[i->first.id ().name ()] = i->second;
    return r;
  }

  std::string
  n (std::type_info const& t)
  {
    return t.name ();
  }
}

// Ranking keeps the longest path to each kind, so that no kind shares a
// level with one of its bases.
TEST (DispatchRanking, LevelsAreLongestDistances)
{
  unsigned long max (0);

  std::map<std::string, unsigned long> rwa (
    levels_of (SG::ReadWriteAttribute::static_type_info (), max));
  // The longest path is ReadWriteAttribute 0, ReadAttribute 1, Attribute 2, Nameable 3, Node 4.
  // Attribute is reached through both ReadAttribute and WriteAttribute yet has one entry.
  EXPECT_EQ (4u, max);
  EXPECT_EQ (0u, rwa[n (typeid (SG::ReadWriteAttribute))]);
  EXPECT_EQ (1u, rwa[n (typeid (SG::ReadAttribute))]);
  EXPECT_EQ (1u, rwa[n (typeid (SG::WriteAttribute))]);
  EXPECT_EQ (2u, rwa[n (typeid (SG::Attribute))]);
  EXPECT_EQ (3u, rwa[n (typeid (SG::Instance))]);
  EXPECT_EQ (3u, rwa[n (typeid (SG::Nameable))]);
  EXPECT_EQ (4u, rwa[n (typeid (SG::Node))]);
  // operator[] inserts 0 for an absent key, so a missing base has already failed its level check
  // above. This size then rules out kinds beyond the seven listed.
  EXPECT_EQ (7u, rwa.size ());

  // Nameable is reached through Scope at 2 and through Type at 3.
  std::map<std::string, unsigned long> u (
    levels_of (SG::Union::static_type_info (), max));
  EXPECT_EQ (4u, max);
  // Union to TypeTemplateSpecialization to Type to Nameable gives 3, while the way through Scope
  // gives 2. The larger number is kept, and Node follows at 3 + 1 = 4.
  EXPECT_EQ (1u, u[n (typeid (SG::TypeTemplateSpecialization))]);
  EXPECT_EQ (1u, u[n (typeid (SG::Scope))]);
  EXPECT_EQ (2u, u[n (typeid (SG::Type))]);
  EXPECT_EQ (3u, u[n (typeid (SG::Nameable))]);
  EXPECT_EQ (4u, u[n (typeid (SG::Node))]);
}

// Kinds compare by their encoded names byte by byte: the length digits
// come before the letters.
TEST (DispatchRanking, TypeIdentifierOrder)
{
  NodeDispatcher::TypeIdComparator less;

  // With the namespace part equal, Type encodes as 4Type and Scope as 5Scope, so '4' before '5'
  // puts Type first; Interface starts with 9.
  EXPECT_TRUE (less (typeid (SG::Type), typeid (SG::Scope)));
  EXPECT_TRUE (less (typeid (SG::Scope), typeid (SG::Interface)));
  EXPECT_TRUE (less (typeid (SG::ReadAttribute), typeid (SG::WriteAttribute)));
  // The comparison is of characters and not of numbers: 26TypeTemplateSpecialization comes before
  // 5Scope because '2' is less than '5'.
  EXPECT_TRUE (less (typeid (SG::TypeTemplateSpecialization),
                     typeid (SG::Scope)));
  EXPECT_FALSE (less (typeid (SG::Type), typeid (SG::Type)));
  EXPECT_FALSE (less (typeid (SG::Scope), typeid (SG::Type)));
}

namespace
{
  struct Case
  {
    char const* what;
    std::function<SG::Node& (Graph&)> make;
    // Registrations in this order: a tag and the kind it is made under.
    std::vector<std::pair<std::string, std::type_info const*> > regs;
    Log expected;
  };

  template <typename T>
  std::function<SG::Node& (Graph&)>
  make ()
  {
    return [] (Graph& g) -> SG::Node& { return g.node<T> ("x"); };
  }

  // Stores the address because std::type_info cannot be copied. What typeid refers to lives until
  // the program ends, so the pointer stays valid.
  std::pair<std::string, std::type_info const*>
  reg (char const* tag, std::type_info const& t)
  {
    return std::make_pair (std::string (tag), &t);
  }
}

// The worked examples: per base path the most derived registered kind
// wins; unrelated kinds of one level run in type-identifier order.
TEST (DispatchRanking, MostDerivedRegisteredKindsRun)
{
  // In a Union, Scope is at level 1 and Type at 2 and neither is a base of the other, so both run,
  // Scope first. In a ReadWriteAttribute, ReadAttribute and WriteAttribute share level 1 and run
  // in identifier order, 13 before 14, and cover Attribute at 2. An empty expected log means that
  // no registered kind matches the element, which is no error.
  std::vector<Case> cases = {
    {"rwa: Attribute and ReadWriteAttribute",
     make<SG::ReadWriteAttribute> (),
     {reg ("Attribute", typeid (SG::Attribute)),
      reg ("ReadWriteAttribute", typeid (SG::ReadWriteAttribute))},
     {"ReadWriteAttribute"}},
    {"rwa: ReadAttribute covers Attribute",
     make<SG::ReadWriteAttribute> (),
     {reg ("Attribute", typeid (SG::Attribute)),
      reg ("ReadAttribute", typeid (SG::ReadAttribute))},
     {"ReadAttribute"}},
    {"rwa: ReadAttribute then WriteAttribute, whatever the registration order",
     make<SG::ReadWriteAttribute> (),
     {reg ("WriteAttribute", typeid (SG::WriteAttribute)),
      reg ("Attribute", typeid (SG::Attribute)),
      reg ("ReadAttribute", typeid (SG::ReadAttribute))},
     {"ReadAttribute", "WriteAttribute"}},
    {"rwa: Attribute alone",
     make<SG::ReadWriteAttribute> (),
     {reg ("Attribute", typeid (SG::Attribute))},
     {"Attribute"}},
    {"union: Type covers Nameable on its longest path",
     make<SG::Union> (),
     {reg ("Nameable", typeid (SG::Nameable)),
      reg ("Type", typeid (SG::Type))},
     {"Type"}},
    {"union: Scope does not cover Type",
     make<SG::Union> (),
     {reg ("Type", typeid (SG::Type)), reg ("Scope", typeid (SG::Scope))},
     {"Scope", "Type"}},
    {"interface: Interface covers Nameable",
     make<SG::UnconstrainedInterface> (),
     {reg ("Nameable", typeid (SG::Nameable)),
      reg ("Interface", typeid (SG::Interface))},
     {"Interface"}},
    {"interface: Type before Scope on one level",
     make<SG::UnconstrainedInterface> (),
     {reg ("Scope", typeid (SG::Scope)), reg ("Type", typeid (SG::Type))},
     {"Type", "Scope"}},
    {"local interface reaches Interface",
     make<SG::LocalInterface> (),
     {reg ("Interface", typeid (SG::Interface))},
     {"Interface"}},
    {"exception: Type covers Nameable through Scope",
     make<SG::Exception> (),
     {reg ("Type", typeid (SG::Type)),
      reg ("Nameable", typeid (SG::Nameable))},
     {"Type"}},
    {"an unregistered kind does not stop the search",
     make<SG::UnionMember> (),
     {reg ("Nameable", typeid (SG::Nameable))},
     {"Nameable"}},
    {"nothing registered for any kind",
     make<SG::Struct> (),
     {reg ("Member", typeid (SG::Member))},
     {}},
    {"one kind: every traverser in registration order",
     make<SG::Struct> (),
     {reg ("second", typeid (SG::Struct)),
      reg ("first", typeid (SG::Struct)),
      reg ("third", typeid (SG::Struct))},
     {"second", "first", "third"}},
  };

  for (Case const& c : cases)
  {
    Graph g;
    Log log;
    NodeDispatcher d;
    // The dispatcher keeps traverser addresses. Holding the probes by unique_ptr keeps each one in
    // place when the vector grows; a plain vector of probes would move them and leave the
    // dispatcher with dangling pointers.
    std::vector<std::unique_ptr<Tagged<SG::Node> > > probes;

    for (auto const& r : c.regs)
    {
      probes.emplace_back (new Tagged<SG::Node> (log, r.first));
      d.map (*r.second, *probes.back ());
    }

    d.traverse (c.make (g));
    EXPECT_EQ (c.expected, log) << c.what;
  }
}

TEST (DispatchRanking, EdgesDispatchLikeNodes)
{
  Graph g;
  SG::TwoWayOperation& op (g.node<SG::TwoWayOperation> ("op"));
  SG::Struct& s (g.node<SG::Struct> ("S"));
  SG::Returns& r (g.edge<SG::Returns> (op, s));

  {
    Log log;
    EdgeDispatcher d;
    Tagged<SG::Edge> belongs (log, "Belongs"), returns (log, "Returns");
    d.map (typeid (SG::Belongs), belongs);
    d.map (typeid (SG::Returns), returns);
    d.traverse (r);
    EXPECT_EQ (Log ({"Returns"}), log);
  }

  {
    Log log;
    EdgeDispatcher d;
    Tagged<SG::Edge> belongs (log, "Belongs");
    d.map (typeid (SG::Belongs), belongs);
    d.traverse (r);
    EXPECT_EQ (Log ({"Belongs"}), log);
  }
}

TEST (DispatchRanking, TwiceRegisteredRunsTwice)
{
  Graph g;
  Log log;
  NodeDispatcher d;
  Tagged<SG::Node> t (log, "t");

  d.map (typeid (SG::Struct), t);
  // map does not look for duplicates: the same traverser under the same kind makes a second entry,
  // and each entry is run.
  d.map (typeid (SG::Struct), t);
  d.traverse (g.node<SG::Struct> ("S"));

  EXPECT_EQ (Log ({"t", "t"}), log);
}

namespace
{
  // On its first call dispatches another element on the same dispatcher.
  struct Reentrant : TR::Traverser<SG::Node>
  {
    Reentrant (Log& log, NodeDispatcher& d, SG::Node& inner)
        : log_ (log), d_ (d), inner_ (inner), entered_ (false)
    {
    }

    virtual void
    trampoline (SG::Node& n)
    {
      log_.push_back ("Scope " + label (n));

      if (!entered_)
      {
        // Set before the nested call. The inner Struct is a Scope too and comes back to this
        // trampoline, so a flag set afterwards would let the recursion go on without end.
        entered_ = true;
        d_.traverse (inner_);
      }
    }

    Log& log_;
    NodeDispatcher& d_;
    SG::Node& inner_;
    bool entered_;
  };
}

// A nested call ranks its own element and leaves the outer ranking intact.
TEST (DispatchRanking, ReentrantTraverseKeepsOuterRanking)
{
  Graph g;
  Log log;
  NodeDispatcher d;

  SG::Union& u (g.node<SG::Union> ("U"));
  SG::Struct& s (g.node<SG::Struct> ("S"));

  Reentrant scope (log, d, s);
  Tagged<SG::Node> type (log, "Type");
  d.map (typeid (SG::Scope), scope);
  d.map (typeid (SG::Type), type);

  d.traverse (u);

  // U: Scope at level 1 (nested walk of S: Type at 1, then Scope at 1),
  // then Type at level 2.
  EXPECT_EQ (Log ({"Scope U", "Type", "Scope S", "Type"}), log);
}

namespace
{
  struct Visits : TR::Node<SG::Interface>, TR::Node<SG::Struct>
  {
    Visits (Log& log)
        : log (log)
    {
    }

    virtual void
    traverse (SG::Interface& i)
    {
      log.push_back ("interface " + label (i));
    }

    virtual void
    traverse (SG::Struct& s)
    {
      log.push_back ("struct " + label (s));
    }

    Log& log;
  };

  // Visits with its registrations made at once by its constructor.
  struct BatchVisits : TR::DeferredRegistrations, Visits
  {
    BatchVisits (Log& log)
        : Visits (log)
    {
      // DeferredRegistrations stands before Visits in the base list, so deferral is on by the time
      // the adaptor bases are built. The kinds are named in the order of those bases, Interface
      // then Struct, since the test compares the two maps entry by entry.
      register_deferred<SG::Interface, SG::Struct> (*this);
    }
  };

  struct Attributes : TR::Node<SG::ReadAttribute>,
                      TR::Node<SG::ReadWriteAttribute>
  {
    Attributes (Log& log)
        : log (log)
    {
    }

    virtual void
    traverse (SG::ReadAttribute& a)
    {
      log.push_back ("read " + label (a));
    }

    virtual void
    traverse (SG::ReadWriteAttribute& a)
    {
      log.push_back ("read-write " + label (a));
    }

    Log& log;
  };

  struct MemberVisit : TR::Node<SG::Member>
  {
    virtual void
    traverse (SG::Member&)
    {
    }
  };
}

// One object with several adaptor bases has one node dispatcher holding
// a registration per base, and a visit per kind.
TEST (Adaptors, SeveralKindsInOneObject)
{
  Graph g;
  Log log;
  Visits v (log);

  // This conversion compiles only if the adaptor bases share a single dispatcher subobject; with
  // one each it would be ambiguous.
  NodeDispatcher& d (v);
  EXPECT_EQ (2u, d.traversal_map ().size ());

  d.traverse (g.node<SG::LocalInterface> ("I"));
  d.traverse (g.node<SG::Struct> ("S"));
  EXPECT_EQ (Log ({"interface I", "struct S"}), log);

  // Wiring copies both registrations.
  TR::Defines defines;
  defines.node_traverser (v);
  EXPECT_EQ (2u, defines.node_traverser ().traversal_map ().size ());
}

// Registrations deferred while the bases are built and made at once give
// the same map and the same visits, and later registrations go after
// them as usual.
TEST (Adaptors, BatchRegistrationIsOneByOne)
{
  Graph g;
  Log one_log, batch_log;
  Visits one (one_log);
  BatchVisits batch (batch_log);

  NodeDispatcher& a (one);
  NodeDispatcher& b (batch);
  // ASSERT and not EXPECT: the loop below indexes both maps by the size of the first, so it must
  // not run on maps of different length.
  ASSERT_EQ (a.traversal_map ().size (), b.traversal_map ().size ());
  EXPECT_FALSE (b.registrations_deferred ());

  for (std::size_t i (0); i < a.traversal_map ().size (); ++i)
  {
    EXPECT_EQ (a.traversal_map ()[i].kind, b.traversal_map ()[i].kind);
  }

  // The cast goes through TR::Node<SG::Struct> first, because batch contains one
  // Traverser<SG::Node> per adaptor base and a direct conversion would be ambiguous. Entry 1 is
  // the Struct registration.
  EXPECT_EQ (static_cast<TR::Traverser<SG::Node>*> (
               static_cast<TR::Node<SG::Struct>*> (&batch)),
             b.traversal_map ()[1].traverser);

  Tagged<SG::Node> late (batch_log, "late");
  b.map (typeid (SG::Struct), late);

  for (NodeDispatcher* d : {&a, &b})
  {
    d->traverse (g.node<SG::LocalInterface> ("I"));
    d->traverse (g.node<SG::Struct> ("S"));
  }

  EXPECT_EQ (Log ({"interface I", "struct S"}), one_log);
  EXPECT_EQ (Log ({"interface I", "struct S", "late"}), batch_log);
}

TEST (Adaptors, MostDerivedVisitOfOneObject)
{
  Graph g;
  Log log;
  Attributes a (log);
  NodeDispatcher& d (a);

  // For rw, level 0 is ReadWriteAttribute and covers ReadAttribute at level 1, so one visit runs.
  // For r, ReadWriteAttribute is not among its bases and the other visit runs.
  d.traverse (g.node<SG::ReadWriteAttribute> ("rw"));
  d.traverse (g.node<SG::ReadAttribute> ("r"));

  EXPECT_EQ (Log ({"read-write rw", "read r"}), log);
}

TEST (Adaptors, WrongKindRaisesBadCast)
{
  Graph g;
  MemberVisit m;
  NodeDispatcher d;
  // A Struct is Nameable, so the dispatcher accepts this match. The adaptor then casts the element
  // to SG::Member, which a Struct is not, and the std::bad_cast passes out through traverse.
  d.map (typeid (SG::Nameable), m);

  EXPECT_THROW (d.traverse (g.node<SG::Struct> ("S")), std::bad_cast);
}

TEST (Wiring, SnapshotsAddUpAndShare)
{
  Graph g;
  Log log;
  SG::Struct& s (g.node<SG::Struct> ("S"));

  // Wiring from an empty dispatcher changes nothing.
  {
    TR::Defines defines;
    NodeDispatcher empty;
    defines.node_traverser (empty);
    EXPECT_TRUE (defines.node_traverser ().traversal_map ().empty ());
  }

  // A registration made after the wiring is not seen through it.
  {
    log.clear ();
    TR::Defines defines;
    NodeDispatcher d;
    Tagged<SG::Node> early (log, "early"), late (log, "late");
    d.map (typeid (SG::Struct), early);
    defines.node_traverser (d);
    d.map (typeid (SG::Struct), late);

    defines.node_traverser ().traverse (s);
    EXPECT_EQ (Log ({"early"}), log);
  }

  // Wiring twice runs everything twice; several sources add up in wiring
  // order.
  {
    log.clear ();
    TR::Defines defines;
    NodeDispatcher a, b;
    Tagged<SG::Node> ta (log, "a"), tb (log, "b");
    a.map (typeid (SG::Struct), ta);
    b.map (typeid (SG::Struct), tb);
    defines.node_traverser (b);
    defines.node_traverser (a);
    defines.node_traverser (b);

    defines.node_traverser ().traverse (s);
    EXPECT_EQ (Log ({"b", "a", "b"}), log);
  }

  // Wiring a dispatcher into itself duplicates its entries once.
  {
    log.clear ();
    TR::Defines defines;
    Tagged<SG::Node> t (log, "t");
    defines.node_traverser ().map (typeid (SG::Struct), t);
    // Source and target are one list. The copy must cover just the entries present at the start:
    // one entry becomes two, where reading up to a growing end would not stop.
    defines.node_traverser (defines.node_traverser ());

    defines.node_traverser ().traverse (s);
    EXPECT_EQ (Log ({"t", "t"}), log);
  }
}
