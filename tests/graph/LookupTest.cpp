// Names and lookup: scope lookup by simple and relative names through
// reopened modules and bases, unit-wide lookup by absolute names across
// several regions and roots, and the names that declarations get.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "GraphSupport.hpp"

using namespace GraphTest;

namespace
{
  // Google Test builds a new fixture object for each TEST_F, and with it a new Unit, so the nodes
  // and edges that one test adds are never seen by another.
  struct Lookup : ::testing::Test, Unit
  {
  };

  // A node that a Contains edge may lead to but that is neither a root nor
  // a region.
  struct Stray : virtual Node
  {
    // Gives a Contains edge something to call at its right end, so that new_edge compiles for a
    // Stray. It keeps nothing: the edge is known at the container alone.
    void add_edge_right (Contains&) {}
  };
}

TEST_F (Lookup, ForwardDeclarationAndDefinitionAreOneNode)
{
  Module& m (define<Module> (root, "M"));
  // The mention names S in M without defining it, which is why defined () is still false on the
  // next check.
  Struct& s (mention<Struct> (m, "S"));

  EXPECT_FALSE (s.defined ());
  // A second edge between the same two nodes under the same name. It turns the mentioned node into
  // a defined one and makes no new node.
  tu.new_edge<Defines> (m, s, "S");
  EXPECT_TRUE (s.defined ());

  Scope::NamesRange r (m.names ("S"));
  // The names of a scope are counted by edge, not by node: one Mentions and one Defines give 2
  // here, although both lead to s.
  EXPECT_EQ (2, r.second - r.first);
  // Edges of equal name stand in the order they were made, so the mention comes first.
  EXPECT_NE (nullptr, dynamic_cast<Mentions*> (*r.first));

  // Lookup collects nodes into a set, so the two edges to s come out as one entry. The size is
  // asserted because the next check dereferences begin ().
  NameableSet const found (m.lookup (Name ("S")));
  ASSERT_EQ (1u, found.size ());
  EXPECT_EQ (&s, *found.begin ());
  EXPECT_EQ ("S", s.name ().str ());
  EXPECT_EQ ("::M::S", s.scoped_name ().str ());
}

TEST_F (Lookup, ReopenedModulesContributeEveryOpening)
{
  Module& m1 (define<Module> (root, "M"));
  Struct& x (define<Struct> (m1, "X"));
  // Defining M again makes a second Module node beside the first; nothing is merged, as the size
  // of 2 below shows.
  Module& m2 (define<Module> (root, "M"));
  Struct& y (define<Struct> (m2, "Y"));

  NameableSet const ms (root.lookup (Name ("M")));
  EXPECT_EQ (2u, ms.size ());
  EXPECT_TRUE (holds (ms, m1));
  EXPECT_TRUE (holds (ms, m2));

  // X stands in the first opening and Y in the second. A lookup that went on through just one of
  // the two M nodes would miss one of these names.
  EXPECT_EQ (NameableSet {&x}, root.lookup (Name ("M::X")));
  EXPECT_EQ (NameableSet {&y}, root.lookup (Name ("M::Y")));
  // A scoped name is built from the names on the way up to the root, so both openings give the
  // same prefix ::M.
  EXPECT_EQ ("::M::X", x.scoped_name ().str ());
  EXPECT_EQ ("::M::Y", y.scoped_name ().str ());

  EXPECT_EQ (NameableSet {&x}, tu.lookup (ScopedName ("::M::X")));
}

TEST_F (Lookup, ThroughBaseInterfacesWithTheDerivedNameHidingTheBase)
{
  UnconstrainedInterface& a (define<UnconstrainedInterface> (root, "A"));
  UnconstrainedInterface& b (define<UnconstrainedInterface> (root, "B"));
  // The deriving interface comes first and its base second.
  inherit (b, a);

  TwoWayOperation& fa (define<TwoWayOperation> (a, "f"));
  TwoWayOperation& ga (define<TwoWayOperation> (a, "g"));
  TwoWayOperation& gb (define<TwoWayOperation> (b, "g"));
  Struct& s (define<Struct> (a, "S"));
  Member& m (define<Member> (s, "m"));

  // B has no f of its own, so the search goes on to its base A.
  EXPECT_EQ (NameableSet {&fa}, b.lookup (Name ("f")));
  // The g found in B ends the search there; if the bases were searched regardless, ga would be in
  // the set as well.
  EXPECT_EQ (NameableSet {&gb}, b.lookup (Name ("g")));
  EXPECT_EQ (NameableSet {&ga}, a.lookup (Name ("g")));

  // Only the first part goes through the bases.
  EXPECT_EQ (NameableSet {&m}, b.lookup (Name ("S::m")));
  // Root yields B, and the rest, S::m, is then looked up from B. There S is the first part, so B's
  // base A counts for it.
  EXPECT_EQ (NameableSet {&m}, root.lookup (Name ("B::S::m")));

  // A base knows nothing of what derives from it.
  EXPECT_TRUE (a.lookup (Name ("h")).empty ());
  // The same lookup is repeated after h exists in B, so that its empty result cannot be due to h
  // being absent everywhere.
  define<TwoWayOperation> (b, "h");
  EXPECT_TRUE (a.lookup (Name ("h")).empty ());
}

TEST_F (Lookup, ADiamondOfBasesYieldsTheSharedDeclarationOnce)
{
  UnconstrainedInterface& a (define<UnconstrainedInterface> (root, "A"));
  UnconstrainedInterface& b (define<UnconstrainedInterface> (root, "B"));
  UnconstrainedInterface& c (define<UnconstrainedInterface> (root, "C"));
  UnconstrainedInterface& d (define<UnconstrainedInterface> (root, "D"));
  // D reaches A on two paths, by B and by C, and x is declared in A alone.
  inherit (b, a);
  inherit (c, a);
  inherit (d, b);
  inherit (d, c);

  ReadAttribute& x (define<ReadAttribute> (a, "x"));

  EXPECT_EQ (NameableSet {&x}, d.lookup (Name ("x")));
}

TEST_F (Lookup, AFirstPartThatIsNoScopeEndsTheSearch)
{
  // T is a typedef of long here; a base declares a scope T holding an x.
  Long& l (define<Long> (builtin_root, "long"));
  UnconstrainedInterface& base (define<UnconstrainedInterface> (root, "Base"));
  Struct& t (define<Struct> (base, "T"));
  define<Member> (t, "x");

  UnconstrainedInterface& i (define<UnconstrainedInterface> (root, "I"));
  inherit (i, base);
  // This names the built-in long T inside I. Long is a type but no scope, so a name that starts
  // with T cannot be followed any further from here.
  tu.new_edge<Aliases> (i, l, SimpleName ("T"));

  // I's own T matches the first part and so hides the T of Base. The search must not fall back to
  // Base::T when x cannot be found under the alias.
  EXPECT_TRUE (i.lookup (Name ("T::x")).empty ());
  EXPECT_EQ (NameableSet {&l}, i.lookup (Name ("T")));
  EXPECT_FALSE (base.lookup (Name ("T::x")).empty ());

  // The built-in type keeps its own name under the alias.
  EXPECT_EQ ("long", l.name ().str ());
  EXPECT_EQ ("::long", l.scoped_name ().str ());
}

TEST_F (Lookup, UnknownNamesAndOtherCaseFindNothing)
{
  Module& m (define<Module> (root, "M"));
  define<Struct> (m, "Foo");

  EXPECT_TRUE (m.lookup (Name ("foo")).empty ());
  EXPECT_TRUE (m.lookup (Name ("Bar")).empty ());
  EXPECT_TRUE (root.lookup (Name ("M::foo")).empty ());
  // Here the first part is already unknown, whereas M::foo fails at its last part.
  EXPECT_TRUE (root.lookup (Name ("N::Foo")).empty ());

  // A scope finds no absolute name; those go through the unit.
  EXPECT_TRUE (root.lookup (Name ("::M")).empty ());
}

TEST_F (Lookup, LookupAddsToTheGivenSetAndRemovesNothing)
{
  Module& m (define<Module> (root, "M"));
  Struct& s (define<Struct> (root, "S"));

  NameableSet result;
  // S is put in by hand and is not what the lookups ask for, so it stays in the result only if
  // lookup leaves earlier entries alone.
  result.insert (&s);
  root.lookup (Name ("M"), result);
  // A name that is not found must leave the set as it was, neither cleared nor extended.
  root.lookup (Name ("nothing"), result);

  // The extra parentheses are for the preprocessor: braces do not shield a comma, and without them
  // the macro would see three arguments.
  EXPECT_EQ ((NameableSet {&s, &m}), result);
}

TEST_F (Lookup, CyclicExtendsEndsWithoutRecursingForever)
{
  UnconstrainedInterface& a (define<UnconstrainedInterface> (root, "A"));
  UnconstrainedInterface& b (define<UnconstrainedInterface> (root, "B"));
  inherit (a, b);
  inherit (b, a);
  // A self-loop on top of the cycle of two, so that A meets itself both directly and through B.
  tu.new_edge<Extends> (a, a);

  TwoWayOperation& f (define<TwoWayOperation> (b, "f"));

  // A missing name is the hard case: no match ever stops the walk, so it ends only if interfaces
  // already visited are not taken up again.
  EXPECT_TRUE (a.lookup (Name ("missing")).empty ());
  EXPECT_TRUE (b.lookup (Name ("missing::x")).empty ());
  EXPECT_EQ (NameableSet {&f}, a.lookup (Name ("f")));
  EXPECT_EQ (NameableSet {&f}, root.lookup (Name ("A::f")));
}

TEST_F (Lookup, LongChainsOfBasesAndScopesNeedNoDeepRecursion)
{
  // One nested call per level would need about 100000 stack frames, enough to exhaust a usual
  // stack. Lookup and scoped_name () therefore have to walk such chains in loops.
  std::size_t const depth (100000);

  // Each interface extends the one made before it.
  UnconstrainedInterface* last (&define<UnconstrainedInterface> (root, "I"));
  // f stands in the very first interface, so a search from the last one has to pass all 100000
  // Extends steps before it finds f.
  TwoWayOperation& f (define<TwoWayOperation> (*last, "f"));

  for (std::size_t i (0); i < depth; ++i)
  {
    UnconstrainedInterface& n (define<UnconstrainedInterface> (root, "I"));
    inherit (n, *last);
    last = &n;
  }

  EXPECT_EQ (NameableSet {&f}, last->lookup (Name ("f")));
  // With g missing, the whole chain is walked to its end without a match.
  EXPECT_TRUE (last->lookup (Name ("g")).empty ());

  // Modules nested as deep.
  Module* m (&define<Module> (root, "M"));
  std::string name ("M");

  for (std::size_t i (0); i < depth; ++i)
    m = &define<Module> (*m, "M");

  Struct& s (define<Struct> (*m, "S"));
  std::string const scoped (s.scoped_name ().str ());

  // There are depth + 1 modules, each adding the three characters of ::M, and ::S adds three more:
  // 100001 * 3 + 3 = 300006.
  EXPECT_EQ ((depth + 1) * 3 + 3, scoped.size ());
  EXPECT_EQ ("::M::M::", scoped.substr (0, 8));
  EXPECT_EQ ("::M::S", scoped.substr (scoped.size () - 6));
}

TEST_F (Lookup, TheUnitSearchesEveryRegionAndEveryRoot)
{
  Long& l (define<Long> (builtin_root, "long"));

  // principal: root, include a.idl, root 2, include b.idl, root 3
  TranslationRegion& a (tu.new_node<TranslationRegion> ());
  Root& a_root (tu.new_node<Root> ());
  TranslationRegion& b (tu.new_node<TranslationRegion> ());
  Root& b_root (tu.new_node<Root> ());
  Root& root2 (tu.new_node<Root> ());
  Root& root3 (tu.new_node<Root> ());

  // The edges of principal are made in the order that the line above lists, with roots and
  // includes mixed, so the search must go on past an include to reach root2 and root3.
  tu.new_edge<QuoteIncludes> (principal, a, boost::filesystem::path ("a.idl"));
  tu.new_edge<ContainsRoot> (a, a_root);
  tu.new_edge<ContainsRoot> (principal, root2);
  tu.new_edge<BracketIncludes> (principal, b,
                                boost::filesystem::path ("b.idl"));
  tu.new_edge<ContainsRoot> (b, b_root);
  tu.new_edge<ContainsRoot> (principal, root3);

  Module& m1 (define<Module> (root, "M"));
  Module& m2 (define<Module> (a_root, "M"));
  Struct& x (define<Struct> (m2, "X"));
  Struct& s (define<Struct> (a_root, "S"));
  Struct& after (define<Struct> (root3, "After"));
  Struct& twice_p (define<Struct> (root2, "Twice"));
  Struct& twice_b (define<Struct> (b_root, "Twice"));

  // The root name yields every root of every region.
  EXPECT_EQ ((NameableSet {&builtin_root, &root, &root2, &root3, &a_root,
                           &b_root}),
             tu.lookup (ScopedName ("")));

  // The built-in types hang under the unit but not under principal. The unit therefore finds
  // ::long, and a search that begins at principal does not.
  EXPECT_EQ (NameableSet {&l}, tu.lookup (ScopedName ("::long")));
  EXPECT_TRUE (principal.lookup (ScopedName ("::long")).empty ());

  EXPECT_EQ (NameableSet {&s}, tu.lookup (ScopedName ("::S")));
  EXPECT_EQ (NameableSet {&s}, principal.lookup (ScopedName ("::S")));
  // Includes are followed from the including region to the included one. Region b does not include
  // a, so it cannot see S, though principal sees both.
  EXPECT_TRUE (b.lookup (ScopedName ("::S")).empty ());

  // Matches from different roots are united: the M in root does not hide the M in a_root.
  EXPECT_EQ ((NameableSet {&m1, &m2}), tu.lookup (ScopedName ("::M")));
  // X is in the second M alone, so the search has to carry on with each M that it found.
  EXPECT_EQ (NameableSet {&x}, tu.lookup (ScopedName ("::M::X")));
  EXPECT_EQ (NameableSet {&after}, tu.lookup (ScopedName ("::After")));
  EXPECT_EQ ((NameableSet {&twice_p, &twice_b}),
             tu.lookup (ScopedName ("::Twice")));
  EXPECT_TRUE (tu.lookup (ScopedName ("::Nothing")).empty ());

  // No trace of the file in the name.
  EXPECT_EQ ("::S", s.scoped_name ().str ());
  EXPECT_EQ ("::M::X", x.scoped_name ().str ());
}

TEST_F (Lookup, ARegionIncludedTwiceIsSearchedOnce)
{
  TranslationRegion& a (tu.new_node<TranslationRegion> ());
  TranslationRegion& c (tu.new_node<TranslationRegion> ());
  Root& a_root (tu.new_node<Root> ());
  Root& c_root (tu.new_node<Root> ());

  tu.new_edge<QuoteIncludes> (principal, a, boost::filesystem::path ("a"));
  tu.new_edge<ContainsRoot> (a, a_root);
  tu.new_edge<QuoteIncludes> (a, c, boost::filesystem::path ("c"));
  tu.new_edge<ContainsRoot> (c, c_root);
  // Region c is now reached both through a and directly from principal.
  tu.new_edge<QuoteIncludes> (principal, c, boost::filesystem::path ("c"));

  // Even a cycle of includes ends.
  tu.new_edge<QuoteIncludes> (c, principal, boost::filesystem::path ("p"));

  Struct& s (define<Struct> (c_root, "S"));

  EXPECT_EQ (NameableSet {&s}, tu.lookup (ScopedName ("::S")));
  // The four are builtin_root, root, a_root and c_root.
  EXPECT_EQ (4u, tu.lookup (ScopedName ("")).size ());
}

TEST_F (Lookup, AContainsEdgeToAStrayNodeIsABadCast)
{
  Stray& stray (tu.new_node<Stray> ());
  // The edge can be made, since Stray takes any Contains edge. The mistake shows up when the
  // lookup casts the element to a root or a region.
  tu.new_edge<ContainsRoot> (principal, stray);

  EXPECT_THROW (tu.lookup (ScopedName ("::X")), std::bad_cast);

  TranslationUnit other;
  // The same mistake one level higher: the unit itself contains something that is not a region.
  other.new_edge<ContainsPrincipal> (other, other.new_node<Stray> ());
  EXPECT_THROW (other.lookup (ScopedName ("::X")), std::bad_cast);
}

TEST_F (Lookup, NamesOfRootsTypeIdsAndUnnamedNodes)
{
  EXPECT_EQ ("", root.name ().str ());
  EXPECT_EQ ("", root.scoped_name ().str ());
  // The empty name counts as absolute, being the name of the file scope itself.
  EXPECT_TRUE (root.scoped_name ().scoped ());

  Module& m (define<Module> (root, "M"));
  Struct& s (define<Struct> (m, "S"));

  // The scoped name given here is that of the declaration the id is for. The node's own name,
  // typeid, comes from the Defines edge below.
  TypeId& id (tu.new_node<TypeId> (s.scoped_name (),
                                   StringLiteral ("IDL:my/S:1.0")));
  tu.new_edge<Defines> (root, id, "typeid");
  TypePrefix& p1 (tu.new_node<TypePrefix> (m.scoped_name (),
                                           StringLiteral ("a.org")));
  TypePrefix& p2 (tu.new_node<TypePrefix> (m.scoped_name (),
                                           StringLiteral ("b.org")));
  tu.new_edge<Defines> (m, p1, "typeprefix");
  tu.new_edge<Defines> (m, p2, "typeprefix");

  EXPECT_EQ ("typeid", id.name ().str ());
  EXPECT_EQ ("::typeid", id.scoped_name ().str ());
  EXPECT_EQ ("::M::S", id.declaration ().str ());
  EXPECT_EQ ("IDL:my/S:1.0", id.id ().literal ());
  EXPECT_EQ ("::M::typeprefix", p2.scoped_name ().str ());
  EXPECT_EQ ("b.org", p2.prefix ().literal ());

  // Both prefixes have the same name in M. The range keeps them apart and in the order they were
  // made, which the scoped name alone cannot do.
  Scope::NamesRange r (m.names ("typeprefix"));
  ASSERT_EQ (2, r.second - r.first);
  EXPECT_EQ (&p1, &r.first[0]->named ());
  EXPECT_EQ (&p2, &r.first[1]->named ());

  // Nothing names a fresh node: asking for its name is refused, not
  // undefined.
  Struct& lone (tu.new_node<Struct> ());
  EXPECT_THROW (lone.name (), NotAttached);
  EXPECT_THROW (lone.scoped_name (), NotAttached);

  // Nor may a scope without a name stand between a node and a root.
  Module& unnamed (tu.new_node<Module> ());
  // inner has a naming edge from its scope, so name () works. scoped_name () also needs the name
  // of that scope and is refused there.
  Struct& inner (define<Struct> (unnamed, "I"));
  EXPECT_EQ ("I", inner.name ().str ());
  EXPECT_THROW (inner.scoped_name (), NotAttached);
}

TEST_F (Lookup, ParametersAreNamedByThemselvesOnly)
{
  UnconstrainedInterface& i (define<UnconstrainedInterface> (root, "I"));
  TwoWayOperation& op (define<TwoWayOperation> (i, "op"));
  // A parameter gets its name from its constructor and not from a naming edge, so two of the same
  // name can stand in one operation.
  InParameter& a (tu.new_node<InParameter> (std::string ("a")));
  InParameter& a2 (tu.new_node<InParameter> (std::string ("a")));
  tu.new_edge<Receives> (op, a);
  tu.new_edge<Receives> (op, a2);

  EXPECT_EQ ("a", a.name ());
  EXPECT_EQ (2, op.receives_end () - op.receives_begin ());
  EXPECT_TRUE (i.lookup (Name ("a")).empty ());
  // An operation is not a scope, so the search ends at op. The lookup of a alone fails since
  // Receives adds no name to the interface.
  EXPECT_TRUE (i.lookup (Name ("op::a")).empty ());
}
