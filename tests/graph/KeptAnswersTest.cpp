#include <gtest/gtest.h>

#include <string>

#include "GraphSupport.hpp"

using namespace GraphTest;

namespace
{
  // Neither a root nor a region.
  struct Stray : virtual Node
  {
    void add_edge_right (Contains&) {}
  };
}

// A scope keeps its scoped name once asked for it, and the unit the roots
// of its regions; what they answer later must still be what the graph says
// then.

TEST (ScopedNameCache, StaysRightAsTheGraphGrows)
{
  Unit u;

  Module& m (u.define<Module> (u.root, "M"));
  UnconstrainedInterface& i (u.define<UnconstrainedInterface> (m, "I"));

  EXPECT_EQ ("::M::I", i.scoped_name ().str ());
  EXPECT_EQ ("::M", m.scoped_name ().str ());

  // More declarations, a second naming of the interface and a reopened
  // module change none of the names already given.
  u.define<Struct> (i, "S");
  u.tu.new_edge<Mentions> (u.root, i, SimpleName ("J"));
  u.define<Module> (u.root, "M");

  EXPECT_EQ ("::M::I", i.scoped_name ().str ());
  EXPECT_EQ ("::M", m.scoped_name ().str ());

  // Each scope answers with its own name, however many were kept.
  Struct& s (u.define<Struct> (m, "T"));
  EXPECT_EQ ("::M::T", s.scoped_name ().str ());
  EXPECT_EQ ("::M::I", i.scoped_name ().str ());
}

// A scope that was not yet named gives no name and keeps nothing; named
// later, it gives its name.
TEST (ScopedNameCache, NamedAfterAFailedAsk)
{
  Unit u;

  Module& m (u.tu.new_node<Module> ());
  EXPECT_THROW (m.scoped_name (), NotAttached);

  u.tu.new_edge<Defines> (u.root, m, SimpleName ("M"));
  EXPECT_EQ ("::M", m.scoped_name ().str ());
}

// Should the root at the top of a chain get a name of its own, the climb
// goes on past it: what was kept no longer holds and is not used. (The
// root's name is empty, so the joined text no longer parses.)
TEST (ScopedNameCache, TopOfTheChainNamedLater)
{
  Unit u;

  Module& m (u.define<Module> (u.root, "M"));
  EXPECT_EQ ("::M", m.scoped_name ().str ());

  Root& outer (u.tu.new_node<Root> ());
  u.tu.new_edge<Defines> (outer, u.root, SimpleName ("R"));

  EXPECT_THROW (m.scoped_name (), InvalidName);
}

// The unit keeps the roots of its regions between lookups; a region, root
// or include added later must be searched by the lookups after it.
TEST (RootsCache, LaterRegionsRootsAndIncludesAreSearched)
{
  Unit u;

  EXPECT_EQ (2u, u.tu.lookup (ScopedName ("")).size ());
  EXPECT_TRUE (u.tu.lookup (ScopedName ("::S")).empty ());

  // A second root in the principal region.
  Root& second (u.tu.new_node<Root> ());
  u.tu.new_edge<ContainsRoot> (u.principal, second);
  Struct& s (u.define<Struct> (second, "S"));

  EXPECT_EQ (3u, u.tu.lookup (ScopedName ("")).size ());
  EXPECT_EQ (NameableSet {&s}, u.tu.lookup (ScopedName ("::S")));

  // An included region, and then a region that it includes in turn.
  TranslationRegion& a (u.tu.new_node<TranslationRegion> ());
  Root& a_root (u.tu.new_node<Root> ());
  u.tu.new_edge<QuoteIncludes> (u.principal, a, boost::filesystem::path ("a"));
  u.tu.new_edge<ContainsRoot> (a, a_root);
  Struct& t (u.define<Struct> (a_root, "T"));

  EXPECT_EQ (NameableSet {&t}, u.tu.lookup (ScopedName ("::T")));

  TranslationRegion& b (u.tu.new_node<TranslationRegion> ());
  Root& b_root (u.tu.new_node<Root> ());
  u.tu.new_edge<QuoteIncludes> (a, b, boost::filesystem::path ("b"));
  u.tu.new_edge<ContainsRoot> (b, b_root);
  Struct& v (u.define<Struct> (b_root, "V"));

  EXPECT_EQ (NameableSet {&v}, u.tu.lookup (ScopedName ("::V")));
  EXPECT_EQ (5u, u.tu.lookup (ScopedName ("")).size ());

  // A node that is neither, contained after the lookups above.
  Stray& stray (u.tu.new_node<Stray> ());
  u.tu.new_edge<ContainsRoot> (b, stray);
  EXPECT_THROW (u.tu.lookup (ScopedName ("::V")), std::bad_cast);
}
