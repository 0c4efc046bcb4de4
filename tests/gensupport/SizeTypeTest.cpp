#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrontEnd.hpp"
#include "GenSupport.hpp"

#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"

#include "SizeTypeCalculator.hpp"
#include "TypeNameEmitter.hpp"

using namespace GenTest;

namespace
{
  struct SizeType : ::testing::Test, Graph
  {
    void
    run ()
    {
      SizeTypeCalculator ().calculate (unit);
    }
  };

  // Compiles a CIDL text and runs the pass over it.
  struct Source
  {
    explicit
    Source (std::string const& text)
    {
      fe.compile (text);
      EXPECT_EQ ("", fe.errors) << text;
      SizeTypeCalculator ().calculate (fe.unit ());
    }

    SG::Node&
    node (char const* name)
    {
      SG::NameableSet s (fe.lookup (name));
      if (s.size () != 1) throw std::string ("no one node for ") + name;
      return **s.begin ();
    }

    FrontEndTest::FrontEnd fe;
  };
}

// One struct per member type: a long first, then a member of the type.
TEST (SizeTypeSource, OneStructPerMemberType)
{
  struct { char const* type; bool variable; } const cases[] = {
    {"long", false},
    {"short", false},
    {"unsigned long long", false},
    {"double", false},
    {"boolean", false},
    {"char", false},
    {"octet", false},
    {"string", true},
    {"M::BoundedString", true},
    {"wstring", true},
    {"any", true},
    {"Object", true},
    {"ValueBase", true},
    {"M::E", false},
    {"M::LongSeq", true},
    {"M::LongSeqAlias", true},
    {"M::LongAlias", false},
    {"M::StringAlias", true},
    {"M::I", true},
    {"M::LI", true},
    {"M::AI", true},
    {"M::V", true},
    {"M::Ev", true},
    {"M::Fixed", false},
    {"M::FixedAlias", false},
    {"M::Var", true},
    {"M::FixedU", false},
    {"M::VarU", true},
    // any, Object and ValueBase through a nested struct, a union branch
    // and a typedef.
    {"M::AnyHolder", true},
    {"M::ObjectU", true},
    {"M::BaseAlias", true},
    // Enums and numbers only.
    {"M::Numbers", false},
  };

  std::string text (
    "module M\n"
    "{\n"
    "  enum E { a, b };\n"
    "  typedef sequence<long> LongSeq;\n"
    "  typedef LongSeq LongSeqAlias;\n"
    "  typedef long LongAlias;\n"
    "  typedef string StringAlias;\n"
    "  typedef string<8> BoundedString;\n"
    "  interface I {};\n"
    "  local interface LI {};\n"
    "  abstract interface AI {};\n"
    "  valuetype V { public long x; };\n"
    "  eventtype Ev {};\n"
    "  struct Fixed { long x; short y; };\n"
    "  typedef Fixed FixedAlias;\n"
    "  struct Var { long x; string s; };\n"
    "  union FixedU switch (short) { case 1: long x; case 2: double d; };\n"
    "  union VarU switch (short) { case 1: long x; case 2: string s;\n"
    "                              default: char c; };\n"
    "  struct AnyHolder { long x; any a; };\n"
    "  union ObjectU switch (long) { case 1: long x; case 2: Object o; };\n"
    "  typedef ValueBase BaseAlias;\n"
    "  struct Numbers { E e; double d; Fixed f; FixedU u; };\n");

  std::size_t n (0);
  for (auto const& c : cases)
    text += "  struct S" + std::to_string (n++) + " { long first; " + c.type +
            " second; };\n";
  text += "};\n";

  Source s (text);

  EXPECT_FALSE (flag (s.node ("::M::Fixed")));
  EXPECT_TRUE (flag (s.node ("::M::Var")));
  EXPECT_FALSE (flag (s.node ("::M::FixedU")));
  EXPECT_TRUE (flag (s.node ("::M::VarU")));

  n = 0;
  for (auto const& c : cases)
  {
    std::string name ("::M::S" + std::to_string (n++));
    SG::Node& st (s.node (name.c_str ()));
    ASSERT_TRUE (has_flag (st)) << c.type;
    EXPECT_EQ (c.variable, flag (st)) << c.type;
  }
}

// Valid IDL defines structs and unions inside interfaces, value types,
// event types and homes too; each of them is marked, so that
// no emitter meets one without its flag. Here the struct defined inside an
// interface and returned by one of its operations.
TEST (SizeTypeSource, StructsDefinedInsideOtherDeclarationsAreMarked)
{
  Source s ("interface I { struct S { long x; }; S get (); };\n"
            "local interface L {\n"
            "  struct Nested { string s; };\n"
            "  struct Outer { Nested n; long x; };\n"
            "};\n"
            "module M {\n"
            "  valuetype V { struct T { string s; }; };\n"
            "  eventtype E { union U switch (long) { case 1: V v; }; };\n"
            "  exception X { long l; };\n"
            "  component C {};\n"
            "  home H manages C { struct Z { wstring w; }; };\n"
            "};\n");

  SG::Node& i_s (s.node ("::I::S"));
  ASSERT_TRUE (has_flag (i_s));
  EXPECT_FALSE (flag (i_s));

  std::ostringstream os;
  {
    ReturnTypeNameEmitter e (os);
    TR::Returns returns;
    returns.node_traverser (e);
    returns.traverse (
      dynamic_cast<SG::Operation&> (s.node ("::I::get")).returns ());
  }
  EXPECT_EQ ("::I::S", os.str ());

  EXPECT_TRUE (flag (s.node ("::L::Outer")));
  EXPECT_TRUE (flag (s.node ("::L::Nested")));
  EXPECT_TRUE (flag (s.node ("::M::V::T")));
  EXPECT_TRUE (flag (s.node ("::M::E::U")));
  EXPECT_TRUE (flag (s.node ("::M::H::Z")));

  // The declarations that hold them are no structs: no flag.
  EXPECT_FALSE (has_flag (s.node ("::I")));
  EXPECT_FALSE (has_flag (s.node ("::M::X")));
}

TEST_F (SizeType, NestingPassesTrueOutwardAndNeverClearsIt)
{
  // Fixed is computed first, on its own; Var holds a string.
  SG::Struct& fixed (define<SG::Struct> (*root, "Fixed"));
  member (fixed, "x", builtin ("long"));

  // Outer1: a variable struct first, fixed members after it. Var is
  // defined inside Outer1 and reached through its member only.
  SG::Struct& outer1 (define<SG::Struct> (*root, "Outer1"));
  SG::Struct& var (define<SG::Struct> (outer1, "Var"));
  member (var, "s", builtin ("string"));
  member (outer1, "v", var);
  member (outer1, "x", builtin ("long"));
  member (outer1, "f", fixed);

  // Outer2: a string, then the already computed fixed struct.
  SG::Struct& outer2 (define<SG::Struct> (*root, "Outer2"));
  member (outer2, "s", builtin ("string"));
  member (outer2, "f", fixed);

  // Outer3: only fixed nesting, two levels deep; its member is declared
  // with a typedef name, so it belongs to the aliased struct.
  SG::Struct& outer3 (define<SG::Struct> (*root, "Outer3"));
  SG::Struct& mid (define<SG::Struct> (outer3, "Mid"));
  member (mid, "f", fixed);
  alias (*root, mid, "MidAlias");
  member (outer3, "m", mid);

  // Deep: variable two levels down, inside a union.
  SG::Struct& deep (define<SG::Struct> (*root, "Deep"));
  SG::Union& u (define<SG::Union> (deep, "U"));
  member_of<SG::UnionMember> (u, "o", outer1);
  member (deep, "u", u);

  run ();

  EXPECT_FALSE (flag (fixed));
  EXPECT_TRUE (flag (var));
  EXPECT_TRUE (flag (outer1));
  EXPECT_TRUE (flag (outer2));
  EXPECT_FALSE (flag (mid));
  EXPECT_FALSE (flag (outer3));
  EXPECT_TRUE (flag (u));
  EXPECT_TRUE (flag (deep));
}

TEST_F (SizeType, SharedMemberTypeGivesBothEnclosingStructsItsValue)
{
  // Shared is used before its own definition is walked: it is computed
  // on that first visit and found in its context afterwards.
  SG::Module& m (define<SG::Module> (*root, "M"));
  SG::Struct& a (define<SG::Struct> (m, "A"));
  SG::Struct& b (define<SG::Struct> (m, "B"));
  SG::Module& n (define<SG::Module> (m, "N"));
  SG::Struct& shared (define<SG::Struct> (n, "Shared"));
  SG::UnboundedSequence& q (sequence (n, "Seq", builtin ("long")));
  member (shared, "q", q);
  member (a, "x", builtin ("long"));
  member (a, "s", shared);
  member (b, "s", shared);
  member (b, "y", builtin ("short"));

  run ();

  EXPECT_TRUE (flag (shared));
  EXPECT_TRUE (flag (a));
  EXPECT_TRUE (flag (b));
}

TEST_F (SizeType, StructsInNestedModulesAndIncludedFilesAreMarked)
{
  SG::Module& outer (define<SG::Module> (*root, "Outer"));
  SG::Module& inner (define<SG::Module> (outer, "Inner"));
  SG::Struct& s (define<SG::Struct> (inner, "S"));
  member (s, "x", builtin ("long"));

  Included a (include (*principal, "a.idl"));
  SG::Struct& i (define<SG::Struct> (*a.root, "FromInclude"));
  member (i, "w", builtin ("wstring"));

  // An include inside the included file.
  Included b (include (*a.region, "b.idl"));
  SG::Struct& d (define<SG::Struct> (*b.root, "Deeper"));
  member (d, "x", builtin ("octet"));

  SG::Struct& later (define<SG::Struct> (*a.after, "Later"));
  member (later, "s", builtin ("string"));

  run ();

  EXPECT_FALSE (flag (s));
  EXPECT_TRUE (flag (i));
  EXPECT_FALSE (flag (d));
  EXPECT_TRUE (flag (later));
}

TEST_F (SizeType, ForwardDeclarationAndTypedefAreNotWalkedTwice)
{
  // struct S; typedef S T; struct S { string s; };
  SG::Struct& s (mention<SG::Struct> (*root, "S"));
  alias (*root, s, "T");
  define_again (*root, s, "S");
  member (s, "s", builtin ("string"));

  run ();

  EXPECT_TRUE (flag (s));
}

TEST_F (SizeType, MemberLeadingBackToItsOwnStructEnds)
{
  // Not valid IDL, but a graph the pass can be handed: the walk must end.
  SG::Struct& a (define<SG::Struct> (*root, "A"));
  SG::Struct& b (define<SG::Struct> (*root, "B"));
  member (a, "b", b);
  member (b, "a", a);
  member (b, "s", builtin ("string"));
  member (a, "self", a);

  run ();

  EXPECT_TRUE (flag (a));
  EXPECT_TRUE (flag (b));
}

TEST_F (SizeType, EmptyUnitMarksNothing)
{
  SG::TranslationUnit empty;
  SizeTypeCalculator ().calculate (empty);

  run ();
  EXPECT_FALSE (has_flag (builtin ("string")));
}
