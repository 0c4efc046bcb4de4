// The graph container: the connect protocol of new_edge, the conversion of
// its extra argument, single-edge roles, and destruction of edges before
// nodes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GraphSupport.hpp"

using namespace GraphTest;

namespace
{
  // Log shared by Probe and Link, in order of events. It outlives each test, so a test clears it
  // before the steps it wants to see.
  std::vector<std::string> trail;

  // Link and Probe name each other in their signatures, so one has to be declared ahead.
  class Probe;

  // Edge that logs its life and the calls made on it. Its constructor takes a SimpleName, so text
  // given to new_edge has to pass the name check first.
  class Link : public virtual Edge
  {
  public:
    Link (SimpleName const& name)
        : name_ (name.str ())
    {
      trail.push_back ("construct " + name_);
    }

    ~Link ()
    {
      trail.push_back ("delete edge " + name_);
    }

    // Only declared here: the bodies read n.name and so have to follow the definition of Probe.
    void set_left (Probe& n);
    void set_right (Probe& n);

  private:
    std::string name_;
  };

  // Built from a standard string: a literal must reach it as one.
  class Tagged : public virtual Edge
  {
  public:
    Tagged (std::string const& tag)
        : tag (tag)
    {
    }

    void set_left (Node&) {}
    void set_right (Node&) {}

    std::string tag;
  };

  // Node that logs its deletion and each Link recorded at it. The overloads for Tagged log
  // nothing; they let the same node be an end of that edge kind too.
  class Probe : public virtual Node
  {
  public:
    Probe (std::string const& name)
        : name (name)
    {
    }

    ~Probe ()
    {
      trail.push_back ("delete node " + name);
    }

    void
    add_edge_left (Link&)
    {
      trail.push_back ("add_edge_left " + name);
    }

    void
    add_edge_right (Link&)
    {
      trail.push_back ("add_edge_right " + name);
    }

    void add_edge_left (Tagged&) {}
    void add_edge_right (Tagged&) {}

    std::string name;
  };

  void
  Link::set_left (Probe& n)
  {
    trail.push_back ("set_left " + n.name);
  }

  void
  Link::set_right (Probe& n)
  {
    trail.push_back ("set_right " + n.name);
  }

  typedef std::vector<std::string> Trail;
}

TEST (NewEdge, ConvertsThenSetsBothEndsThenRecordsLeftThenRight)
{
  trail.clear ();
  {
    TranslationUnit g;
    Probe& a (g.new_node<Probe> (std::string ("a")));
    Probe& b (g.new_node<Probe> (std::string ("b")));

    trail.clear ();
    g.new_edge<Link> (a, b, std::string ("x"));

    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    EXPECT_EQ ((Trail {"construct x", "set_left a", "set_right b",
                       "add_edge_left a", "add_edge_right b"}),
               trail);
  }
}

TEST (NewEdge, RefusesAMalformedNameBeforeAllocatingAnything)
{
  trail.clear ();
  {
    TranslationUnit g;
    Probe& a (g.new_node<Probe> (std::string ("a")));
    Probe& b (g.new_node<Probe> (std::string ("b")));

    trail.clear ();
    // A literal and a standard string are both tried, since either has to be converted to a
    // SimpleName.
    EXPECT_THROW (g.new_edge<Link> (a, b, "x:y"), InvalidName);
    EXPECT_THROW (g.new_edge<Link> (a, b, std::string ("::y")), InvalidName);
    // An empty log means that no Link was constructed and neither Probe was told of an edge.
    EXPECT_TRUE (trail.empty ());
  }

  // Nothing entered the edge set: only the two nodes are deleted.
  EXPECT_EQ (2u, trail.size ());
}

TEST (NewEdge, RefusedNameLeavesScopeAndNodeUntouched)
{
  Unit u;
  Struct& s (u.tu.new_node<Struct> ());

  EXPECT_THROW (u.tu.new_edge<Defines> (u.root, s, "A::B"), InvalidName);

  // Both ends are checked: the scope lists no name and the struct has no naming edge, so the
  // failed call left nothing half attached.
  EXPECT_EQ (u.root.names_begin (), u.root.names_end ());
  EXPECT_EQ (s.named_begin (), s.named_end ());
  EXPECT_FALSE (s.defined ());
  EXPECT_TRUE (u.root.lookup (Name ("A")).empty ());
}

TEST (NewEdge, GivesALiteralAsAStandardStringToKindsThatTakeText)
{
  TranslationUnit g;
  Probe& a (g.new_node<Probe> (std::string ("a")));

  // A colon is no concern of a kind that does not take a name.
  EXPECT_EQ ("x:y", g.new_edge<Tagged> (a, a, "x:y").tag);

  ContainsImplied& c (
    g.new_edge<ContainsImplied> (g, g.new_node<TranslationRegion> (),
                                 ".fundamental"));
  EXPECT_EQ (".fundamental", c.name ());
}

TEST (NewEdge, TwoCallsMakeTwoEdgesBothRecordedInCallOrder)
{
  Unit u;
  Module& m (u.tu.new_node<Module> ());

  Defines& d1 (u.tu.new_edge<Defines> (u.root, m, "M"));
  Defines& d2 (u.tu.new_edge<Defines> (u.root, m, "M"));

  // Same scope, node and name, yet the graph does not merge the two calls into one edge.
  ASSERT_NE (&d1, &d2);

  std::vector<Names*> names (u.root.names_begin (), u.root.names_end ());
  EXPECT_EQ ((std::vector<Names*> {&d1, &d2}), names);

  // names () yields a pair of iterators over the edges carrying that name, here also in call
  // order.
  Scope::NamesRange r (u.root.names ("M"));
  EXPECT_EQ ((std::vector<Names*> {&d1, &d2}),
             std::vector<Names*> (r.first, r.second));

  std::vector<Names*> named (m.named_begin (), m.named_end ());
  EXPECT_EQ ((std::vector<Names*> {&d1, &d2}), named);
}

TEST (NewEdge, ASecondEdgeInASingleRoleReplacesTheFirst)
{
  TranslationUnit g;
  Member& m (g.new_node<Member> ());
  Long& l (g.new_node<Long> ());
  Short& s (g.new_node<Short> ());

  Belongs& first (g.new_edge<Belongs> (m, l));
  Belongs& second (g.new_edge<Belongs> (m, s));

  // m has room for one Belongs edge, so the second call decides what its type is.
  EXPECT_EQ (&second, &m.belongs ());

  // The first stays where its other end recorded it.
  ASSERT_EQ (1, l.belongs_end () - l.belongs_begin ());
  EXPECT_EQ (&first, *l.belongs_begin ());

  Home& h (g.new_node<Home> ());
  Component& c1 (g.new_node<Component> ());
  Component& c2 (g.new_node<Component> ());
  g.new_edge<Manages> (h, c1);
  Manages& again (g.new_edge<Manages> (h, c2));
  EXPECT_EQ (&again, h.manages ());
}

TEST (Graph, DeletesEveryEdgeBeforeTheFirstNodeAndEachOnce)
{
  trail.clear ();
  {
    TranslationUnit g;
    Probe& a (g.new_node<Probe> (std::string ("a")));
    Probe& b (g.new_node<Probe> (std::string ("b")));
    Probe& c (g.new_node<Probe> (std::string ("c")));

    // The edges form a ring, a to b to c to a, plus a second edge from a to b. Each node is thus
    // shared by several edges, which would show an edge being deleted once per end.
    g.new_edge<Link> (a, b, "ab");
    g.new_edge<Link> (b, c, "bc");
    g.new_edge<Link> (c, a, "ca");
    g.new_edge<Link> (a, b, "ab2");
    // Cleared as the last step in the block, so that what follows in the log comes from the
    // graph's destruction alone.
    trail.clear ();
  }

  // Four edges and three nodes, one entry each.
  ASSERT_EQ (7u, trail.size ());

  std::size_t edges (0);
  for (std::size_t i (0); i < trail.size (); ++i)
  {
    // "delete edge" is 11 characters long, so this compares just the start of the entry and
    // ignores the edge's name.
    bool const edge (trail[i].compare (0, 11, "delete edge") == 0);
    if (edge) ++edges;
    // Entries 0 to 3 have to be edges and 4 to 6 nodes; a node deleted too early breaks this at
    // its index.
    EXPECT_EQ (edge, i < 4) << trail[i];
  }
  EXPECT_EQ (4u, edges);

  std::vector<std::string> sorted (trail);
  std::sort (sorted.begin (), sorted.end ());
  // Sorting brings equal entries together, so finding no equal neighbours proves that nothing was
  // deleted twice. This relies on the names above being distinct.
  EXPECT_EQ (sorted.end (), std::adjacent_find (sorted.begin (), sorted.end ()));
}

TEST (Graph, ANewGraphDeletesNothing)
{
  trail.clear ();
  {
    TranslationUnit g;
  }
  EXPECT_TRUE (trail.empty ());
}

TEST (Graph, ElementsStartWithEmptyContexts)
{
  TranslationUnit g;
  Struct& s (g.new_node<Struct> ());
  Defines& d (g.new_edge<Defines> (g.new_node<Root> (), s, "S"));

  // Nodes and edges both carry a context, and neither starts with the key.
  EXPECT_EQ (0u, s.context ().count ("variable-size"));
  EXPECT_EQ (0u, d.context ().count ("variable-size"));

  s.context ().set ("variable-size", true);
  EXPECT_TRUE (s.context ().get<bool> ("variable-size"));
  // The value set on s stays there; the graph, which has a context of its own, does not see it.
  EXPECT_EQ (0u, g.context ().count ("variable-size"));
}
