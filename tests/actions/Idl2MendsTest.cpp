// Inputs that once overflowed the stack or corrupted the graph: a base
// that leads back to the declaration, a member of the struct or union
// whose body is open, a declaration in a derived interface merged with
// the base's, a member of exception type.

#include <string>

#include <gtest/gtest.h>

#include "FrontEnd.hpp"

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Member.hpp"
#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/Union.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;

using FrontEndTest::FrontEnd;
using FrontEndTest::Outcome;

namespace
{
  struct Case
  {
    char const* input;
    char const* errors;
  };

  // Text of one refused base. It is worded like a base of the wrong kind, so a row has to be read
  // with its input to see that a cycle is meant.
  char const cycle[] =
    "error: invalid inheritance specification\n"
    "incompatible type in inheritance specification\n";

  // The names a scope holds, in order, blank-separated.
  std::string
  names (SG::Scope const& s)
  {
    // The blank goes in front of a name once r holds something, so an empty scope gives "" and a
    // scope with f, g and h gives "f g h", without a trailing blank.
    std::string r;
    for (SG::Scope::NamesIterator i (s.names_begin ()); i != s.names_end ();
         ++i)
    {
      if (!r.empty ()) r += ' ';
      r += (*i)->name ().str ();
    }
    return r;
  }

  // Serves whatever has inherits_begin and inherits_end iterators that can be subtracted, here
  // Interface and ValueType. The signed distance becomes std::size_t, which is why callers compare
  // with 0u and 1u.
  template <typename T>
  std::size_t
  bases (T const& t)
  {
    return t.inherits_end () - t.inherits_begin ();
  }
}

TEST (Idl2Mends, InterfaceBaseLeadingBack)
{
  // The way back to A grows down the table: A itself, then through B, then through C and B, then
  // through another module. A second body for A counts as the same declaration, otherwise B : A
  // followed by A : B would be no cycle.
  Case const cases[] = {
    {"interface A : A {};", cycle},
    {"interface A {};\n"
     "interface A : A {};", cycle},
    // The definition has begun, so the base is defined: itself.
    {"interface A;\n"
     "interface A : A {};", cycle},
    {"interface A {};\n"
     "interface B : A {};\n"
     "interface A : B {};", cycle},
    {"abstract interface A {};\n"
     "abstract interface B : A {};\n"
     "abstract interface C : B {};\n"
     "abstract interface A : C {};", cycle},
    {"module M { interface A {}; };\n"
     "module N { interface B : M::A {}; };\n"
     "module M { interface A : N::B {}; };", cycle},
  };

  for (Case const& c : cases)
  {
    SCOPED_TRACE (c.input);

    // The rows reuse names such as A and B, so every row gets its own front end.
    FrontEnd fe;
    fe.compile (c.input);

    EXPECT_EQ (c.errors, fe.errors);
    EXPECT_EQ (Outcome::parsed, fe.outcome);
  }

  // After the refusal, lookups inside the interface still end: a name it
  // does not hold is searched in its remaining bases and then outward.
  FrontEnd fe;
  // X is declared nowhere, so its lookup has to exhaust A and the scope around it before it can
  // fail. B in the parameter of h is found outside A and draws no message.
  fe.compile ("interface A { void f (); };\n"
              "interface B : A {};\n"
              "interface A : B { X g (); void h (in B b); };");

  EXPECT_EQ (std::string (cycle) +
             "error: invalid operation declaration\n"
             "no type with name 'X' visible from scope '::A'\n",
             fe.errors);

  SG::Interface* a (fe.find<SG::Interface> ("::A"));
  SG::Interface* b (fe.find<SG::Interface> ("::B"));
  ASSERT_TRUE (a != 0);
  ASSERT_TRUE (b != 0);
  // The refused edge is not added, so A has no base, while B keeps its earlier edge to A.
  EXPECT_EQ (0u, bases (*a));
  EXPECT_EQ (1u, bases (*b));
  // f comes from the first body, g and h from the second, so both bodies fill one scope. g is
  // named although its return type was not found.
  EXPECT_EQ ("f g h", names (*a));
}

TEST (Idl2Mends, ValueTypeBaseLeadingBack)
{
  Case const cases[] = {
    {"valuetype V : V {};", cycle},
    {"abstract valuetype A : A {};", cycle},
    // Reported before the abstract/concrete rules.
    {"valuetype C { public long a; };\n"
     "valuetype D : C {};\n"
     "valuetype C : D {};", cycle},
    {"abstract valuetype A {};\n"
     "abstract valuetype B : A {};\n"
     "abstract valuetype A : B {};", cycle},
    {"abstract valuetype A {};\n"
     "valuetype C : A {};\n"
     "abstract valuetype A : C {};", cycle},
  };

  for (Case const& c : cases)
  {
    SCOPED_TRACE (c.input);

    FrontEnd fe;
    fe.compile (c.input);

    EXPECT_EQ (c.errors, fe.errors);
    EXPECT_EQ (Outcome::parsed, fe.outcome);
  }

  FrontEnd fe;
  fe.compile ("abstract valuetype A {};\n"
              "abstract valuetype B : A {};\n"
              "abstract valuetype A : B { void f (in X x); };");

  EXPECT_EQ (std::string (cycle) +
             "error: invalid parameter declaration\n"
             "no type with name 'X' visible from scope '::A'\n",
             fe.errors);

  SG::ValueType* a (fe.find<SG::ValueType> ("::A"));
  ASSERT_TRUE (a != 0);
  EXPECT_EQ (0u, bases (*a));
}

TEST (Idl2Mends, MemberOfTheOpenType)
{
  // A type counts as incomplete until its body closes, even when it already has members, as S has
  // a in the first row. The message gives the type's own scoped name, so a member declared as T is
  // reported as '::M::S'.
  Case const cases[] = {
    {"struct S { long a; S self; };",
     "error: invalid member declaration\n"
     "type '::S' is not complete\n"},

    // Through a typedef, which names the struct itself.
    {"module M { struct S; typedef S T;\n"
     "struct S { T self; }; };",
     "error: invalid member declaration\n"
     "type '::M::S' is not complete\n"},

    {"exception E { long code; };\n"
     "union U switch (long) { case 1: U self; case 2: long x; };",
     "error: invalid union member declaration\n"
     "type '::U' is not complete\n"},

    {"union U; typedef U T;\n"
     "union U switch (long) { case 1: T self; };",
     "error: invalid union member declaration\n"
     "type '::U' is not complete\n"},

    // Recursion through a sequence is legal.
    {"struct S; typedef sequence<S> SSeq;\n"
     "struct S { SSeq kids; };",
     ""},

    {"union U; typedef sequence<U> USeq;\n"
     "union U switch (long) { case 1: USeq kids; };",
     ""},

    // Once the body is closed the struct is an ordinary member type.
    {"struct S { long a; };\n"
     "struct T { S s; };",
     ""},
  };

  for (Case const& c : cases)
  {
    SCOPED_TRACE (c.input);

    FrontEnd fe;
    fe.compile (c.input);

    EXPECT_EQ (c.errors, fe.errors);
  }

  FrontEnd fe;
  fe.compile ("struct S; typedef sequence<S> SSeq;\n"
              "struct S { S self; SSeq kids; };");

  SG::Struct* s (fe.find<SG::Struct> ("::S"));
  ASSERT_TRUE (s != 0);
  EXPECT_TRUE (s->complete ());
  // self was refused, so it has no name in the scope.
  EXPECT_EQ ("kids", names (*s));

  SG::Member* kids (fe.find<SG::Member> ("::S::kids"));
  ASSERT_TRUE (kids != 0);

  // type () gives a general type, and dynamic_cast on its address yields zero for another kind,
  // which the assertion then catches.
  SG::UnboundedSequence* seq (
    dynamic_cast<SG::UnboundedSequence*> (&kids->belongs ().type ()));
  ASSERT_TRUE (seq != 0);
  // Comparing addresses shows that the forward declaration and the definition share a node, so the
  // sequence made earlier refers to the completed struct.
  EXPECT_EQ (s, &seq->specialized ().argument ());
}

TEST (Idl2Mends, MemberOfExceptionType)
{
  FrontEnd fe;
  fe.compile ("exception E { long code; };\n"
              "exception F { E inner; long code; };\n"
              "struct S { E e; };");

  EXPECT_EQ ("error: invalid member declaration\n"
             "declaration with name 'E' visible from scope '::F' is not a "
             "type declaration\n"
             "using non-type as a member type is illegal\n"
             "error: invalid member declaration\n"
             "declaration with name 'E' visible from scope '::S' is not a "
             "type declaration\n"
             "using non-type as a member type is illegal\n",
             fe.errors);

  SG::Scope* f (fe.find<SG::Scope> ("::F"));
  ASSERT_TRUE (f != 0);
  EXPECT_EQ ("code", names (*f));
}

// A declaration in a derived interface is a new one: it must never add
// to, define or collide with the base's declaration of that name.
TEST (Idl2Mends, DerivedInterfaceDeclaresAnew)
{
  FrontEnd fe;
  // B leaves F and U forward-declared and D gives them bodies, which would complete B's nodes if
  // the base were searched for the name being defined.
  fe.compile ("interface B\n"
              "{\n"
              "  struct S { long a; };\n"
              "  struct F;\n"
              "  union U;\n"
              "  typedef long T;\n"
              "};\n"
              "interface D : B\n"
              "{\n"
              "  struct S { short b; };\n"
              "  struct F { short c; };\n"
              "  union U switch (long) { case 1: long x; };\n"
              "  typedef short T;\n"
              "  void f (in S s, in T t);\n"
              "};\n");

  // T is long in B and short in D; within a single scope that would be a redeclaration error.
  EXPECT_EQ ("", fe.errors);

  SG::Struct* bs (fe.find<SG::Struct> ("::B::S"));
  SG::Struct* ds (fe.find<SG::Struct> ("::D::S"));
  ASSERT_TRUE (bs != 0);
  ASSERT_TRUE (ds != 0);
  EXPECT_NE (bs, ds);
  EXPECT_EQ ("a", names (*bs));
  EXPECT_EQ ("b", names (*ds));

  SG::Struct* bf (fe.find<SG::Struct> ("::B::F"));
  SG::Struct* df (fe.find<SG::Struct> ("::D::F"));
  ASSERT_TRUE (bf != 0);
  ASSERT_TRUE (df != 0);
  EXPECT_NE (bf, df);
  // B's F stays without a body while D's has one. A definition that reached the base's node would
  // turn the first check around.
  EXPECT_FALSE (bf->complete ());
  EXPECT_TRUE (df->complete ());

  SG::Union* bu (fe.find<SG::Union> ("::B::U"));
  ASSERT_TRUE (bu != 0);
  EXPECT_FALSE (bu->defined ());
}
