/*
 * Checks the repository ids that RepositoryIdGenerator leaves in node contexts, along with its
 * return value and what it prints for conflicting typeid and typeprefix declarations. Most tests
 * add nodes and edges by hand, run the pass over the unit, then read the ids back from the nodes
 * they kept references to. The last two compile CIDL text instead and find the nodes by scoped
 * name. The order in which edges are added to a scope is part of each test's input, because a
 * prefix affects ids computed after it is walked.
 */
#include <string>

#include <gtest/gtest.h>

#include "CaptureStream.hpp"
#include "FrontEnd.hpp"
#include "GenSupport.hpp"

#include "RepositoryIdGenerator.hpp"

using namespace GenTest;

namespace
{
  // Inherits Graph next to the gtest base, so each test body reaches root, define and type_prefix
  // unqualified and starts from a freshly prepared unit.
  struct RepositoryId : ::testing::Test, Graph
  {
    // Runs the pass with standard error captured into `err`.
    bool
    run ()
    {
      // Must be constructed before the pass runs, so that everything the pass writes to std::cerr
      // lands in it, and the text has to be copied out before it leaves scope.
      CaptureStream capture (std::cerr);
      bool const r (RepositoryIdGenerator ().generate (unit));
      err = capture.text ();
      return r;
    }

    // Filled only by run(); a test that compares it before calling run() sees an empty string
    // whatever the graph holds.
    std::string err;
  };
}

// With no typeprefix or typeid in the graph, an id is "IDL:", the scoped name with its parts
// joined by "/", then ":1.0". Component C in module B in module A therefore gives "IDL:A/B/C:1.0".
TEST_F (RepositoryId, DefaultIdsFollowTheScopedName)
{
  SG::Module& a (define<SG::Module> (*root, "A"));
  SG::Module& b (define<SG::Module> (a, "B"));
  SG3::Component& c (define<SG3::Component> (b, "C"));
  SG3::Home& h (define<SG3::Home> (b, "H"));
  SG3::EventType& e (define<SG3::ConcreteEventType> (b, "E"));
  SG3::EventType& ae (define<SG3::AbstractEventType> (b, "AE"));

  SG::Module& m (define<SG::Module> (*root, "M"));
  SG::Interface& i (define<SG::UnconstrainedInterface> (m, "I"));
  SG::Interface& l (define<SG::LocalInterface> (m, "L"));
  SG::Interface& ab (define<SG::AbstractInterface> (m, "Ab"));
  SG::Interface& j (define<SG::UnconstrainedInterface> (*root, "J"));

  // No id for these.
  SG::ValueType& v (define<SG::ConcreteValueType> (m, "V"));
  SG::Struct& s (define<SG::Struct> (m, "S"));
  SG::Enum& en (define<SG::Enum> (m, "En"));
  SG::Exception& x (define<SG::Exception> (m, "X"));
  // Only a Mentions edge is added, as for a forward declaration that is never defined, so the node
  // exists under the name but is expected to end without an id.
  SG::Interface& fwd (mention<SG::UnconstrainedInterface> (m, "Fwd"));

  // Declared inside an interface: not walked.
  SG::Interface& nested (define<SG::UnconstrainedInterface> (i, "Nested"));

  EXPECT_TRUE (run ());
  EXPECT_EQ ("", err);

  EXPECT_EQ ("IDL:A/B/C:1.0", repo_id (c));
  EXPECT_EQ ("IDL:A/B/H:1.0", repo_id (h));
  EXPECT_EQ ("IDL:A/B/E:1.0", repo_id (e));
  EXPECT_EQ ("IDL:A/B/AE:1.0", repo_id (ae));
  EXPECT_EQ ("IDL:M/I:1.0", repo_id (i));
  EXPECT_EQ ("IDL:M/L:1.0", repo_id (l));
  EXPECT_EQ ("IDL:M/Ab:1.0", repo_id (ab));
  EXPECT_EQ ("IDL:J:1.0", repo_id (j));

  EXPECT_EQ ("<none>", repo_id (a));
  EXPECT_EQ ("<none>", repo_id (m));
  EXPECT_EQ ("<none>", repo_id (v));
  EXPECT_EQ ("<none>", repo_id (s));
  EXPECT_EQ ("<none>", repo_id (en));
  EXPECT_EQ ("<none>", repo_id (x));
  EXPECT_EQ ("<none>", repo_id (fwd));
  EXPECT_EQ ("<none>", repo_id (nested));
}

TEST_F (RepositoryId, TypePrefixAppliesToIdsComputedAfterIt)
{
  // module M { typeprefix M "pfx"; interface I {}; };
  SG::Module& m (define<SG::Module> (*root, "M"));
  type_prefix (m, "::M", "pfx");
  SG::Interface& i (define<SG::UnconstrainedInterface> (m, "I"));

  // module N { interface I {}; typeprefix N "pfx"; interface J {}; };
  SG::Module& n (define<SG::Module> (*root, "N"));
  SG::Interface& ni (define<SG::UnconstrainedInterface> (n, "I"));
  type_prefix (n, "::N", "pfx");
  SG::Interface& nj (define<SG::UnconstrainedInterface> (n, "J"));

  // A prefix reaches through nested modules.
  SG::Module& deep (define<SG::Module> (n, "Deep"));
  SG3::Component& c (define<SG3::Component> (deep, "C"));

  EXPECT_TRUE (run ());
  EXPECT_EQ ("", err);

  EXPECT_EQ ("IDL:pfx/M:1.0", repo_id (m));
  EXPECT_EQ ("IDL:pfx/M/I:1.0", repo_id (i));
  EXPECT_EQ ("IDL:pfx/N:1.0", repo_id (n));
  EXPECT_EQ ("IDL:N/I:1.0", repo_id (ni));
  EXPECT_EQ ("IDL:pfx/N/J:1.0", repo_id (nj));
  EXPECT_EQ ("IDL:pfx/N/Deep/C:1.0", repo_id (c));
}

TEST_F (RepositoryId, FileScopeTypePrefixForAModuleOpenedTwice)
{
  // module M { interface I {}; };
  // typeprefix M "pfx";
  // module M { interface J {}; };
  SG::Module& m1 (define<SG::Module> (*root, "M"));
  SG::Interface& i (define<SG::UnconstrainedInterface> (m1, "I"));
  type_prefix (*root, "::M", "pfx");
  SG::Module& m2 (define<SG::Module> (*root, "M"));
  SG::Interface& j (define<SG::UnconstrainedInterface> (m2, "J"));

  EXPECT_TRUE (run ());

  EXPECT_EQ ("IDL:pfx/M:1.0", repo_id (m1));
  EXPECT_EQ ("IDL:pfx/M:1.0", repo_id (m2));
  EXPECT_EQ ("IDL:M/I:1.0", repo_id (i));
  EXPECT_EQ ("IDL:pfx/M/J:1.0", repo_id (j));
}

TEST_F (RepositoryId, OwnPrefixWinsOverTheModulePrefix)
{
  SG::Module& m (define<SG::Module> (*root, "M"));
  type_prefix (m, "::M", "outer");
  SG::Interface& i (define<SG::UnconstrainedInterface> (m, "I"));
  SG::Interface& k (define<SG::UnconstrainedInterface> (m, "K"));
  type_prefix (m, "::M::I", "inner");

  EXPECT_TRUE (run ());

  EXPECT_EQ ("IDL:inner/M/I:1.0", repo_id (i));
  EXPECT_EQ ("IDL:outer/M/K:1.0", repo_id (k));
}

// A typeid string replaces the id as a whole, so neither the "IDL:" form nor the ":1.0" version is
// imposed on it: "LOCAL:f" comes back unchanged.
TEST_F (RepositoryId, TypeIdSetsTheWholeIdWhereverItStands)
{
  SG::Module& m (define<SG::Module> (*root, "M"));

  // After the definition.
  SG::Interface& i (define<SG::UnconstrainedInterface> (m, "I"));
  type_id (m, "::M::I", "IDL:other/Thing:2.0");

  // Before the definition, after a forward declaration.
  SG::Interface& f (mention<SG::UnconstrainedInterface> (m, "F"));
  type_id (m, "::M::F", "LOCAL:f");
  // Adds a Defines edge to the node that already has a Mentions edge, instead of making a second
  // node. The walk thus meets the definition after the typeid and must not overwrite "LOCAL:f"
  // with a default id.
  define_again (m, f, "F");

  // On a declaration that gets no id of its own.
  SG::Struct& s (define<SG::Struct> (m, "S"));
  // Structs get no default id, as the first test shows, so the value read back can only come from
  // this typeid.
  type_id (m, "::M::S", "IDL:S:3.1");

  // Naming nothing in the unit: nothing happens.
  type_id (m, "::M::Gone", "IDL:gone:1.0");

  EXPECT_TRUE (run ());
  EXPECT_EQ ("", err);

  EXPECT_EQ ("IDL:other/Thing:2.0", repo_id (i));
  EXPECT_EQ ("LOCAL:f", repo_id (f));
  EXPECT_EQ ("IDL:S:3.1", repo_id (s));
}

// An explicit typeid is kept when a typeprefix for the same declaration
// follows; the prefix still applies to what the declaration contains.
TEST_F (RepositoryId, LaterTypePrefixDoesNotReplaceATypeId)
{
  SG::Module& m (define<SG::Module> (*root, "M"));
  SG::Interface& i (define<SG::UnconstrainedInterface> (m, "I"));
  type_id (m, "::M::I", "IDL:fixed/I:2.0");
  type_prefix (m, "::M::I", "pfx");

  // Both declarations hang on the root between the two openings of M. The typeid fixes the id of
  // m, and the typeprefix after it still has to reach J in the second opening, giving
  // "IDL:mp/M/J:1.0".
  type_id (*root, "::M", "IDL:mod:9.9");
  type_prefix (*root, "::M", "mp");
  SG::Module& m2 (define<SG::Module> (*root, "M"));
  SG::Interface& j (define<SG::UnconstrainedInterface> (m2, "J"));

  EXPECT_TRUE (run ());
  EXPECT_EQ ("", err);

  EXPECT_EQ ("IDL:fixed/I:2.0", repo_id (i));
  // The id alone cannot show that the prefix was accepted, since the typeid hides it; the context
  // entry proves it was stored on I.
  EXPECT_EQ (1u, i.context ().count ("PENDRIC::RepositoryIdGenerator::TypePrefix"));
  EXPECT_EQ ("IDL:mod:9.9", repo_id (m));
  EXPECT_EQ ("IDL:mp/M/J:1.0", repo_id (j));
}

// Any second typeid is an error, even one with the same string. Three declarations give two
// repetitions, each reported as a pair of lines, and the first id stays.
TEST_F (RepositoryId, RepeatedTypeIdIsReportedAndTheFirstKept)
{
  SG::Module& m (define<SG::Module> (*root, "M"));
  SG::Interface& i (define<SG::UnconstrainedInterface> (m, "I"));
  type_id (m, "::M::I", "IDL:first:1.0");
  type_id (m, "::M::I", "IDL:first:1.0");
  type_id (m, "::M::I", "IDL:second:1.0");
  SG::Interface& after (define<SG::UnconstrainedInterface> (m, "After"));

  EXPECT_FALSE (run ());
  EXPECT_EQ ("???:0: repetition of typeid for ::M::I is illegal\n"
             "???:0: original typeid here\n"
             "???:0: repetition of typeid for ::M::I is illegal\n"
             "???:0: original typeid here\n",
             err);

  EXPECT_EQ ("IDL:first:1.0", repo_id (i));
  EXPECT_EQ ("IDL:M/After:1.0", repo_id (after)); // the walk went on
}

// The name ::M finds both nodes, so the first typeprefix already sets "one" on m1 and m2. The
// "two" at file scope then conflicts on each node, which yields two pairs of messages, and "one"
// is kept.
TEST_F (RepositoryId, ResetTypePrefixIsReportedOncePerNode)
{
  // A module opened twice is two nodes: one pair for each.
  SG::Module& m1 (define<SG::Module> (*root, "M"));
  type_prefix (m1, "::M", "one");
  SG::Module& m2 (define<SG::Module> (*root, "M"));
  type_prefix (m2, "::M", "one"); // the same prefix again: nothing
  type_prefix (*root, "::M", "two");
  // Created after the "two" prefix but attached to m2, so it is walked with that module's body,
  // ahead of the file-scope typeprefix.
  SG::Interface& i (define<SG::UnconstrainedInterface> (m2, "I"));

  EXPECT_FALSE (run ());
  EXPECT_EQ ("???:0: resetting type prefix for ::M is illegal\n"
             "???:0: original typeprefix here\n"
             "???:0: resetting type prefix for ::M is illegal\n"
             "???:0: original typeprefix here\n",
             err);

  EXPECT_EQ ("IDL:one/M:1.0", repo_id (m1));
  EXPECT_EQ ("IDL:one/M:1.0", repo_id (m2));
  EXPECT_EQ ("IDL:one/M/I:1.0", repo_id (i));
}

// Unlike a typeid, a typeprefix may be repeated as long as the string is equal, even from another
// scope.
TEST_F (RepositoryId, SamePrefixTwiceIsNoError)
{
  SG::Module& m (define<SG::Module> (*root, "M"));
  type_prefix (m, "::M", "p");
  type_prefix (*root, "::M", "p");

  EXPECT_TRUE (run ());
  EXPECT_EQ ("", err);
  EXPECT_EQ ("IDL:p/M:1.0", repo_id (m));
}

// Bodies of interfaces and components are not walked, so the typeid and typeprefix placed in them
// leave the default ids in place and the pass still succeeds.
TEST_F (RepositoryId, DeclarationsInsideBodiesHaveNoEffect)
{
  SG::Interface& i (define<SG::UnconstrainedInterface> (*root, "I"));
  type_id (i, "::I", "IDL:ignored:1.0");
  type_prefix (i, "::I", "ignored");
  SG3::Component& c (define<SG3::Component> (*root, "C"));
  type_prefix (c, "::C", "ignored");

  EXPECT_TRUE (run ());
  EXPECT_EQ ("IDL:I:1.0", repo_id (i));
  EXPECT_EQ ("IDL:C:1.0", repo_id (c));
}

TEST_F (RepositoryId, IncludedFilesAreWalkedAtTheirIncludeLine)
{
  // a.idl: module M { interface I {}; };
  // main:  #include "a.idl"
  //        typeprefix M "pfx";
  //        module M { interface J {}; };
  Included a (include (*principal, "a.idl"));
  SG::Module& m1 (define<SG::Module> (*a.root, "M"));
  SG::Interface& i (define<SG::UnconstrainedInterface> (m1, "I"));
  type_prefix (*a.after, "::M", "pfx");
  SG::Module& m2 (define<SG::Module> (*a.after, "M"));
  SG::Interface& j (define<SG::UnconstrainedInterface> (m2, "J"));

  // b.idl, included after that: its declarations see the prefix.
  Included b (include (*principal, "b.idl"));
  // This region is included after the root holding the typeprefix, so a third node for M, in
  // another file, still passes "pfx" on to H.
  SG::Module& m3 (define<SG::Module> (*b.root, "M"));
  SG3::Home& h (define<SG3::Home> (m3, "H"));

  EXPECT_TRUE (run ());

  EXPECT_EQ ("IDL:M/I:1.0", repo_id (i));
  EXPECT_EQ ("IDL:pfx/M:1.0", repo_id (m1));
  EXPECT_EQ ("IDL:pfx/M/J:1.0", repo_id (j));
  EXPECT_EQ ("IDL:pfx/M/H:1.0", repo_id (h));
}

// The file scope adds no name part of its own, so the prefix is followed directly by I:
// "IDL:top/I:1.0".
TEST_F (RepositoryId, PrefixOnAFileScopeIsNoCrash)
{
  // A typeprefix whose name denotes the file scope itself.
  type_prefix (*root, "", "top");
  SG::Interface& i (define<SG::UnconstrainedInterface> (*root, "I"));

  EXPECT_TRUE (run ());
  EXPECT_EQ ("IDL:top/I:1.0", repo_id (i));
}

namespace
{
  // Compiles a CIDL text, then runs the pass with standard error
  // captured into `err`.
  struct Source
  {
    // EXPECT_EQ does not stop on a compile error, so the pass runs regardless and the text is
    // printed for diagnosis. The capture starts after compiling, which keeps err to what the pass
    // itself writes.
    explicit
    Source (std::string const& text)
    {
      fe.compile (text);
      EXPECT_EQ ("", fe.errors) << text;

      CaptureStream capture (std::cerr);
      ok = RepositoryIdGenerator ().generate (fe.unit ());
      err = capture.text ();
    }

    // Wants a name with exactly one node. A module opened twice has two, so its id cannot be read
    // this way; the tests below ask for its contents instead.
    std::string
    id (char const* name)
    {
      SG::NameableSet s (fe.lookup (name));
      if (s.size () != 1) return "<not one node>";
      return repo_id (**s.begin ());
    }

    // Kept as a member because id() looks names up in it after the constructor has finished.
    FrontEndTest::FrontEnd fe;
    bool ok;
    std::string err;
  };
}

// Repeats the graph-built cases through the real front end, which shows that it yields the same
// node and edge order. K has a typeid followed by a typeprefix and keeps the typeid; the typeid
// inside Top's body is ignored.
TEST (RepositoryIdSource, IdsPrefixesAndTypeIds)
{
  Source s (
    "module A { module B {\n"
    "  component C {};\n"
    "  home H manages C {};\n"
    "  eventtype E {};\n"
    "  valuetype V {};\n"
    "  struct S { long x; };\n"
    "}; };\n"
    "module N { interface Before {}; };\n"
    "typeprefix N \"np\";\n"
    "module N { interface After {}; };\n"
    "module M\n"
    "{\n"
    "  typeprefix M \"pfx\";\n"
    "  interface I {};\n"
    "  local interface K {};\n"
    "  typeid K \"IDL:elsewhere/K:2.0\";\n"
    "  typeprefix K \"kp\";\n"
    "  module Inner { abstract interface J {}; };\n"
    "};\n"
    "interface Top { typeid Top \"IDL:ignored:1.0\"; };\n");

  EXPECT_TRUE (s.ok);
  EXPECT_EQ ("", s.err);

  EXPECT_EQ ("IDL:A/B/C:1.0", s.id ("::A::B::C"));
  EXPECT_EQ ("IDL:A/B/H:1.0", s.id ("::A::B::H"));
  EXPECT_EQ ("IDL:A/B/E:1.0", s.id ("::A::B::E"));
  EXPECT_EQ ("<none>", s.id ("::A::B::V"));
  EXPECT_EQ ("<none>", s.id ("::A::B::S"));
  EXPECT_EQ ("<none>", s.id ("::A::B"));

  EXPECT_EQ ("IDL:N/Before:1.0", s.id ("::N::Before"));
  EXPECT_EQ ("IDL:np/N/After:1.0", s.id ("::N::After"));

  EXPECT_EQ ("IDL:pfx/M:1.0", s.id ("::M"));
  EXPECT_EQ ("IDL:pfx/M/I:1.0", s.id ("::M::I"));
  EXPECT_EQ ("IDL:elsewhere/K:2.0", s.id ("::M::K"));
  EXPECT_EQ ("IDL:pfx/M/Inner/J:1.0", s.id ("::M::Inner::J"));
  EXPECT_EQ ("IDL:Top:1.0", s.id ("::Top"));
}

// The diagnostics carry no source position; any error makes the pass
// fail, which ends the run.
TEST (RepositoryIdSource, ConflictsAreReportedAndFailThePass)
{
  Source s (
    "module M\n"
    "{\n"
    "  interface I {};\n"
    "  typeid I \"IDL:a:1.0\";\n"
    "  typeid I \"IDL:b:1.0\";\n"
    "  typeprefix M \"p\";\n"
    "  typeprefix M \"p\";\n"
    "};\n"
    "typeprefix M \"q\";\n"
    "module M { interface J {}; };\n");

  EXPECT_FALSE (s.ok);
  EXPECT_EQ ("???:0: repetition of typeid for ::M::I is illegal\n"
             "???:0: original typeid here\n"
             // once for each opening of M
             "???:0: resetting type prefix for ::M is illegal\n"
             "???:0: original typeprefix here\n"
             "???:0: resetting type prefix for ::M is illegal\n"
             "???:0: original typeprefix here\n",
             s.err);

  EXPECT_EQ ("IDL:a:1.0", s.id ("::M::I"));
  // The refused "q" leaves "p" in force, and J in the second opening still gets its id although
  // errors were already reported.
  EXPECT_EQ ("IDL:p/M/J:1.0", s.id ("::M::J"));
}
