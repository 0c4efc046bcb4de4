#include <gtest/gtest.h>

#include <typeinfo>

#include "TraversalSupport.hpp"

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

using namespace TraversalTest;

// A dispatcher keeps what it ranked for a kind between calls; every
// registration must still be seen by the calls that follow it.

namespace
{
  typedef TR::Dispatcher<SG::Node> NodeDispatcher;

  struct Tag : TR::Traverser<SG::Node>
  {
    Tag (Log& log, std::string tag)
        : log_ (log), tag_ (tag)
    {
    }

    virtual void
    trampoline (SG::Node& n)
    {
      log_.push_back (tag_ + " " + label (n));
    }

    Log& log_;
    std::string tag_;
  };

  // Registers `late` under a kind on its first call, from inside the walk.
  struct Registrar : TR::Traverser<SG::Node>
  {
    Registrar (Log& log, NodeDispatcher& d, Tag& late,
               std::type_info const& kind)
        : log_ (log), d_ (d), late_ (late), kind_ (kind), done_ (false)
    {
    }

    virtual void
    trampoline (SG::Node& n)
    {
      log_.push_back ("registrar " + label (n));

      if (!done_)
      {
        done_ = true;
        d_.map (kind_, late_);
      }
    }

    Log& log_;
    NodeDispatcher& d_;
    Tag& late_;
    std::type_info const& kind_;
    bool done_;
  };
}

TEST (DispatchCache, LaterRegistrationsAreSeen)
{
  Graph g;
  Log log;
  NodeDispatcher d;

  SG::Struct& s (g.node<SG::Struct> ("S"));
  SG::UnconstrainedInterface& i (g.node<SG::UnconstrainedInterface> ("I"));

  Tag type (log, "Type"), first (log, "first"), second (log, "second"),
    scope (log, "Scope");

  d.map (typeid (SG::Type), type);
  d.traverse (s);
  d.traverse (i);

  // Another traverser under a kind already ranked: appended to its list.
  d.map (typeid (SG::Type), second);
  d.traverse (s);

  // A more derived kind now wins over Type for structs only.
  d.map (typeid (SG::Struct), first);
  d.traverse (s);
  d.traverse (i);

  // An unrelated kind of the same level as Type runs after it.
  d.map (typeid (SG::Scope), scope);
  d.traverse (i);

  EXPECT_EQ (Log ({"Type S", "Type I",
                   "Type S", "second S",
                   "first S",
                   "Type I", "second I",
                   "Type I", "second I", "Scope I"}),
             log);
}

// Wiring copies registrations, and a dispatcher assigned from another
// dispatches by the registrations it was given, not by what it ranked.
TEST (DispatchCache, WiringAndCopiesRankAfresh)
{
  Graph g;
  Log log;
  SG::Struct& s (g.node<SG::Struct> ("S"));

  Tag a (log, "a"), b (log, "b");

  TR::Defines defines;
  NodeDispatcher one, two;
  one.map (typeid (SG::Struct), a);
  two.map (typeid (SG::Type), b);

  defines.node_traverser ().traverse (s);
  defines.node_traverser (one);
  defines.node_traverser ().traverse (s);

  NodeDispatcher copy (two);
  copy.traverse (s);
  copy = one;
  copy.traverse (s);

  EXPECT_EQ (Log ({"a S", "b S", "a S"}), log);
}

// A registration from inside a walk neither disturbs the walk under way
// nor is lost: one under a kind already registered joins that kind's list
// at once, one under a new kind is ranked by the walks after it.
TEST (DispatchCache, RegistrationDuringAWalk)
{
  Graph g;
  Log log;

  SG::Struct& s (g.node<SG::Struct> ("S"));
  SG::Struct& t (g.node<SG::Struct> ("T"));
  SG::UnconstrainedInterface& i (g.node<SG::UnconstrainedInterface> ("I"));

  {
    NodeDispatcher d;
    Tag late (log, "late");
    Registrar r (log, d, late, typeid (SG::Struct));
    d.map (typeid (SG::Struct), r);

    d.traverse (s);
    d.traverse (t);

    EXPECT_EQ (Log ({"registrar S", "late S", "registrar T", "late T"}), log);
  }

  {
    log.clear ();
    NodeDispatcher d;
    Tag late (log, "late");
    Registrar r (log, d, late, typeid (SG::Interface));
    d.map (typeid (SG::Nameable), r);

    d.traverse (s);
    d.traverse (i);
    d.traverse (t);

    EXPECT_EQ (Log ({"registrar S", "late I", "registrar T"}), log);
  }
}

// Dispatchers whose maps hold the same kinds in the same order share what
// was ranked for them; each still runs its own traversers, and one that
// goes on registering ranks by all it holds.
TEST (DispatchCache, DispatchersBuiltAlikeRunTheirOwnTraversers)
{
  Graph g;
  Log log;

  SG::Struct& s (g.node<SG::Struct> ("S"));
  SG::UnconstrainedInterface& i (g.node<SG::UnconstrainedInterface> ("I"));

  Tag a1 (log, "a1"), b1 (log, "b1"), a2 (log, "a2"), b2 (log, "b2"),
    a3 (log, "a3"), b3 (log, "b3"), a4 (log, "a4"), b4 (log, "b4"),
    c4 (log, "c4");

  NodeDispatcher one, two, reversed, longer;
  one.map (typeid (SG::Type), a1);
  one.map (typeid (SG::Struct), b1);
  two.map (typeid (SG::Type), a2);
  two.map (typeid (SG::Struct), b2);
  reversed.map (typeid (SG::Struct), b3);
  reversed.map (typeid (SG::Type), a3);
  longer.map (typeid (SG::Type), a4);

  one.traverse (s);
  one.traverse (i);
  two.traverse (s);
  two.traverse (i);
  reversed.traverse (s);
  reversed.traverse (i);

  // First with one registration, then with the kinds of `one` and a
  // second traverser under Struct.
  longer.traverse (s);
  longer.map (typeid (SG::Struct), b4);
  longer.traverse (s);
  longer.map (typeid (SG::Struct), c4);
  longer.traverse (s);
  longer.traverse (i);

  EXPECT_EQ (Log ({"b1 S", "a1 I",
                   "b2 S", "a2 I",
                   "b3 S", "a3 I",
                   "a4 S", "b4 S", "b4 S", "c4 S", "a4 I"}),
             log);
}
