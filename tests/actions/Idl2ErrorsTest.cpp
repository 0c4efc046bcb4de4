// The semantic errors of the IDL2 constructs: each row a few lines of input
// and every line the actions write on standard error, in order.

#include <string>

#include <gtest/gtest.h>

#include "ErrorTable.hpp"

using FrontEndTest::Outcome;
using ErrorTable::Case;
using ErrorTable::check;

// A member's type is looked up from the scope of its own struct or exception, and the message
// names that scope even when the search had to go further out: M is declared at the top, yet the
// text says visible from scope '::S'. Three failures are told apart: a name that is not found, a
// name that is found but is no type, and a type that is only forward-declared.
TEST (Idl2Errors, Member)
{
  // Adjacent literals are joined into one string and the expected text is compared as a whole, so
  // an extra line, a missing line or a lost newline fails the row. The blank before a closing
  // quote, as in "is not a type ", belongs to the message.
  Case const cases[] = {
    {"struct S { X a; };",
     "error: invalid member declaration\n"
     "no type with name 'X' visible from scope '::S'\n"},

    {"module M { exception E { N::X a; }; };",
     "error: invalid member declaration\n"
     "no type with name 'N::X' visible from scope '::M::E'\n"},

    {"module M { typedef long L; };\n"
     "struct S { M a; };",
     "error: invalid member declaration\n"
     "declaration with name 'M' visible from scope '::S' is not a type "
     "declaration\n"
     "using non-type as a member type is illegal\n"},

    // An exception is refused like a module.
    {"exception E { long code; };\n"
     "struct S { E a; long b; };",
     "error: invalid member declaration\n"
     "declaration with name 'E' visible from scope '::S' is not a type "
     "declaration\n"
     "using non-type as a member type is illegal\n"},

    {"module M { struct F; struct S { F a, b; long c; }; };",
     "error: invalid member declaration\n"
     "type '::M::F' is not complete\n"},

    // Every declarator of a failed declaration is skipped silently; the
    // next declaration is handled.
    {"struct S { X a, b, c; Y d; };",
     "error: invalid member declaration\n"
     "no type with name 'X' visible from scope '::S'\n"
     "error: invalid member declaration\n"
     "no type with name 'Y' visible from scope '::S'\n"},
  };

  // With no second argument, check also expects the outcome parsed: these errors are reported, but
  // the input is still read to its end.
  check (cases);
}

// Which interface may inherit which depends on both kinds. A local one may name abstract, local
// and unconstrained bases, an unconstrained one abstract and unconstrained bases, and an abstract
// one only abstract bases. A base of the wrong interface kind and a base that is no interface at
// all, such as a struct, get the same two lines.
TEST (Idl2Errors, Interface)
{
  // A repeated base is found even when another stands between: in B : A, C, A the second A is
  // reported, once, and C is not. The name of a forward-declared base is printed without quotes,
  // as ::M::A, while the message for a repeated base quotes it.
  Case const cases[] = {
    {"module M { interface A; interface B : A {}; };",
     "error: invalid inheritance specification\n"
     "attempt to inherit from forward-declared interface ::M::A\n"
     "inheritance from forward-declared interface is illegal\n"},

    // Resolved from the scope that encloses the interface.
    {"module M { interface B : X {}; };",
     "error: invalid inheritance specification\n"
     "no interface with name 'X' visible from scope '::M'\n"},

    {"interface B : X {};",
     "error: invalid inheritance specification\n"
     "no interface with name 'X' visible from scope ''\n"},

    {"local interface L {};\n"
     "interface B : L {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"interface U {};\n"
     "abstract interface B : U {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"local interface L {};\n"
     "abstract interface B : L {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"struct S { long a; };\n"
     "interface B : S {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"interface A {};\n"
     "interface C {};\n"
     "interface B : A, C, A {};",
     "error: invalid inheritance specification\n"
     "directly inheriting from interface '::A' more than once is illegal\n"},

    // What a local interface and an unconstrained one may inherit.
    {"abstract interface A {}; local interface L {}; interface U {};\n"
     "local interface M : A, L, U {};\n"
     "interface V : A, U {};\n"
     "abstract interface W : A {};",
     ""},
  };

  // A row with an empty expected text is a check in its own right: permitted combinations must
  // leave standard error silent.
  check (cases);
}

// Return type, parameters and raises list are checked separately, and each offending parameter or
// exception gives its own pair of lines. With oneway void f (in long a, out long b, inout long c),
// a passes while b and c are each reported, which makes four lines. In a oneway operation the
// raises list is refused whatever it names: the undeclared X gets the same line as the declared E,
// with no complaint that X is not found.
TEST (Idl2Errors, Operation)
{
  // The heading tells which part failed: "invalid operation declaration" covers the return type
  // and oneway with a non-void result, while parameters and raises lists have headings of their
  // own. A forward-declared struct is refused both as a return type and as a parameter type.
  Case const cases[] = {
    {"interface I { oneway long f (); };",
     "error: invalid operation declaration\n"
     "oneway operation should have void as a return type\n"},

    {"interface I { oneway void f (in long a, out long b, inout long c); };",
     "error: invalid parameter declaration\n"
     "parameter of oneway operation should have 'in' direction\n"
     "error: invalid parameter declaration\n"
     "parameter of oneway operation should have 'in' direction\n"},

    // The direction is refused before the type is resolved.
    {"interface I { oneway void f (out X b); };",
     "error: invalid parameter declaration\n"
     "parameter of oneway operation should have 'in' direction\n"},

    {"exception E {};\n"
     "interface I { oneway void f () raises (E, X); };",
     "error: invalid raises declaration\n"
     "oneway operation may not raise exceptions\n"
     "error: invalid raises declaration\n"
     "oneway operation may not raise exceptions\n"},

    {"module M { interface I { X f (); }; };",
     "error: invalid operation declaration\n"
     "no type with name 'X' visible from scope '::M::I'\n"},

    {"module M { typedef long L; };\n"
     "interface I { M f (); };",
     "error: invalid operation declaration\n"
     "declaration with name 'M' visible from scope '::I' is not a type "
     "declaration\n"
     "using non-type as an operation return type is illegal\n"},

    {"struct F;\n"
     "interface I { F f (); };",
     "error: invalid operation declaration\n"
     "type '::F' is not complete\n"},

    {"interface I { void f (in X x); };",
     "error: invalid parameter declaration\n"
     "no type with name 'X' visible from scope '::I'\n"},

    {"module M { typedef long L; };\n"
     "interface I { void f (in M x); };",
     "error: invalid parameter declaration\n"
     "declaration with name 'M' visible from scope '::I' is not a type "
     "declaration\n"
     "using non-type as an operation parameter type is illegal\n"},

    {"struct F;\n"
     "interface I { void f (in long a, inout F x); };",
     "error: invalid parameter declaration\n"
     "type '::F' is not complete\n"},

    {"interface I { void f () raises (X); };",
     "error: invalid raises declaration\n"
     "no exception with name 'X' visible from scope '::I'\n"},

    {"struct S { long a; };\n"
     "interface I { void f () raises (S); };",
     "error: invalid raises declaration\n"
     "declaration with name 'S' visible from scope '::I' is not an "
     "exception declaration\n"
     "using non-exception type in raises declaration is illegal\n"},
  };

  check (cases);
}

// The type is reported once for the whole declaration, not once for each name: readonly attribute
// Undeclared a, b gives two lines, not four. Names are looked up from the interface's scope, for
// the type and for the exceptions alike.
TEST (Idl2Errors, Attribute)
{
  // The lists after raises, getraises and setraises give the same texts as an operation's raises
  // list, so rewording those messages touches the rows of both tests.
  Case const cases[] = {
    {"module M { interface I { readonly attribute Undeclared a, b; }; };",
     "error: invalid attribute declaration\n"
     "no type with name 'Undeclared' visible from scope '::M::I'\n"},

    {"module M { typedef long L; };\n"
     "interface I { attribute M x; };",
     "error: invalid attribute declaration\n"
     "declaration with name 'M' visible from scope '::I' is not a type "
     "declaration\n"
     "using non-type as an attribute type is illegal\n"},

    {"struct F;\n"
     "interface I { attribute F x; };",
     "error: invalid attribute declaration\n"
     "type '::F' is not complete\n"},

    {"struct S { long a; };\n"
     "interface I { attribute long x getraises (S); };",
     "error: invalid raises declaration\n"
     "declaration with name 'S' visible from scope '::I' is not an "
     "exception declaration\n"
     "using non-exception type in raises declaration is illegal\n"},

    {"interface I { attribute long x setraises (X); };",
     "error: invalid raises declaration\n"
     "no exception with name 'X' visible from scope '::I'\n"},

    // A failed type still has its raises list resolved and reported.
    {"interface I { readonly attribute Undeclared a raises (X); };",
     "error: invalid attribute declaration\n"
     "no type with name 'Undeclared' visible from scope '::I'\n"
     "error: invalid raises declaration\n"
     "no exception with name 'X' visible from scope '::I'\n"},
  };

  check (cases);
}

// The type and the declared names are checked apart, and each name is checked for itself. After
// typedef long T, the line typedef short U, T, V reports T alone. A redeclaration takes two lines
// that both begin with "error:", and it prints the simple name, T and not ::M::T, even inside a
// module.
TEST (Idl2Errors, Typedef)
{
  // A bad element type is reported under the heading of the sequence, and no typedef error follows
  // it, although the sequence stands inside a typedef.
  Case const cases[] = {
    {"typedef X T;",
     "error: invalid typedef declaration\n"
     "no type with name 'X' visible from scope ''\n"},

    {"module M { typedef long L; };\n"
     "typedef M T;",
     "error: invalid typedef declaration\n"
     "declaration with name 'M' visible from scope '' is not a type "
     "declaration\n"
     "using non-type in typedef is illegal\n"},

    {"module M { typedef sequence<X> T; };",
     "error: invalid sequence declaration\n"
     "no type with name 'X' visible from scope '::M'\n"},

    {"module M { typedef long L; };\n"
     "typedef sequence<M> T;",
     "error: invalid sequence declaration\n"
     "declaration with name 'M' visible from scope '' is not a type "
     "declaration\n"
     "using non-type in sequence specialization is illegal\n"},

    {"typedef long T;\n"
     "typedef short U, T, V;",
     "error: invalid typedef declaration\n"
     "error: redeclaration of name T\n"},

    // Across the openings of a module, and for a name two openings share.
    {"module M { typedef long T; };\n"
     "module M { typedef long T; };",
     "error: invalid typedef declaration\n"
     "error: redeclaration of name T\n"},

    {"module M { typedef long L; };\n"
     "module M { typedef long K; };\n"
     "typedef long M;",
     "error: invalid typedef declaration\n"
     "error: redeclaration of name M\n"},

    // A type that fails to resolve still leaves its declarators checked.
    {"typedef long T;\n"
     "typedef X T, U;",
     "error: invalid typedef declaration\n"
     "no type with name 'X' visible from scope ''\n"
     "error: invalid typedef declaration\n"
     "error: redeclaration of name T\n"},

    // Forward-declared types may be aliased.
    {"struct F; union G; interface I; valuetype V;\n"
     "typedef F TF; typedef G TG; typedef I TI; typedef V TV;\n"
     "typedef sequence<F> SF;",
     ""},
  };

  // The last row marks a difference from members, parameters and attributes: there a type that is
  // only forward-declared is refused as not complete, while a typedef, or a sequence within one,
  // accepts it.
  check (cases);
}

// Two scopes are in play. The discriminator is looked up from the scope around the union, so its
// messages name '::M' or the empty root scope, while a member type is looked up from the union
// itself and its messages name '::U'. A discriminator that exists but does not fit gets one
// message whatever it is, the built-in octet and the struct S alike.
TEST (Idl2Errors, Union)
{
  // A refused discriminator brings no further errors: the label case 1 and the member after it add
  // no lines. Likewise, a member whose type fails leaves the next one alone, so case 2: long y
  // passes in silence.
  Case const cases[] = {
    {"union U switch (octet) { case 1: long x; };",
     "error: invalid union declaration\n"
     "declaration with name 'octet' visible from scope '' is not a valid "
     "discriminant type\n"},

    {"module M { struct S { long a; };\n"
     "union U switch (S) { case 1: long x; }; };",
     "error: invalid union declaration\n"
     "declaration with name 'S' visible from scope '::M' is not a valid "
     "discriminant type\n"},

    {"union U switch (X) { case 1: long x; };",
     "error: invalid union declaration\n"
     "no type with name 'X' visible from scope ''\n"},

    {"union U switch (long) { case 1: X x; case 2: long y; };",
     "error: invalid union member declaration\n"
     "no type with name 'X' visible from scope '::U'\n"},

    {"module M { typedef long L; };\n"
     "union U switch (long) { case 1: M x; };",
     "error: invalid union member declaration\n"
     "declaration with name 'M' visible from scope '::U' is not a type "
     "declaration\n"
     "using non-type as an member type is illegal\n"},

    {"struct F;\n"
     "union U switch (long) { case 1: F x; };",
     "error: invalid union member declaration\n"
     "type '::F' is not complete\n"},

    // Every accepted discriminator kind, a typedef of one included.
    {"enum E { a, b }; typedef unsigned short US;\n"
     "union U1 switch (E) { case a: long x; };\n"
     "union U2 switch (boolean) { case TRUE: long x; };\n"
     "union U3 switch (char) { case 'a': long x; };\n"
     "union U4 switch (wchar) { case 'a': long x; };\n"
     "union U5 switch (US) { case 1: long x; };\n"
     "union U6 switch (short) { case 1: long x; };\n"
     "union U7 switch (unsigned long) { case 1: long x; };\n"
     "union U8 switch (long long) { case 1: long x; };\n"
     "union U9 switch (unsigned long long) { case 1: long x; };",
     ""},
  };

  // Plain long is not in the row of accepted kinds, but the member rows above it use switch (long)
  // and report nothing except the member.
  check (cases);
}

// Both declarations look for a name of any kind, so a miss says "no declaration" and not "no
// type". For typeprefix, finding the name is not enough: the typedef L and the enum E both exist,
// and both are refused with "no suitable declaration".
TEST (Idl2Errors, TypeIdTypePrefix)
{
  // The scope in the message is the one where the declaration stands: '::M' inside the module,
  // empty at the top.
  Case const cases[] = {
    {"typeid X \"IDL:X:1.0\";",
     "error: invalid typeid declaration\n"
     "no declaration with name 'X' visible from scope ''\n"},

    {"module M { typeprefix X \"p\"; };",
     "error: invalid typeprefix declaration\n"
     "no declaration with name 'X' visible from scope '::M'\n"},

    {"typedef long L;\n"
     "typeprefix L \"p\";",
     "error: invalid typeprefix declaration\n"
     "no suitable declaration with name 'L' visible from scope ''\n"},

    {"enum E { a };\n"
     "typeprefix E \"p\";",
     "error: invalid typeprefix declaration\n"
     "no suitable declaration with name 'E' visible from scope ''\n"},
  };

  check (cases);
}

// The messages come in two shapes. Lookup failures, forward-declared bases and repeated names open
// with an "error: invalid" line, while breaking a rule on abstract and concrete bases writes a
// single line without that heading. That line gives the base by its scoped name and the new
// valuetype by its simple one: V : A, C inside M names `::M::C' and `V'.
TEST (Idl2Errors, ValueType)
{
  // A concrete base is allowed only in first place, and only in a concrete valuetype. In V : A, C
  // it stands second and is refused, though it is the only concrete one; in V : C, D the first
  // passes and D is refused. The supports list has its own heading and wording, so the same
  // mistake reads differently there.
  Case const cases[] = {
    {"valuetype C { public long a; };\n"
     "abstract valuetype W : C {};",
     "abstract valuetype `W' may not inherit from concrete valuetype "
     "`::C'\n"},

    {"module M { valuetype C { public long a; };\n"
     "abstract valuetype A {};\n"
     "valuetype V : A, C {}; };",
     "concrete valuetype `::M::C' is not the first in the inheritance list "
     "of valuetype `V'\n"},

    {"valuetype C { public long a; };\n"
     "valuetype D { public long a; };\n"
     "valuetype V : C, D {};",
     "concrete valuetype `::D' is not the first in the inheritance list of "
     "valuetype `V'\n"},

    // The repeat is found before the rules.
    {"valuetype C { public long a; };\n"
     "valuetype V : C, C {};",
     "error: invalid inheritance specification\n"
     "directly inheriting from valuetype '::C' more than once is illegal\n"},

    {"valuetype F;\n"
     "valuetype V : F {};",
     "error: invalid inheritance specification\n"
     "attempt to inherit from the forward-declared valuetype ::F\n"
     "inheritance from a forward-declared valuetype is illegal\n"},

    {"module M { valuetype V : X {}; };",
     "error: invalid inheritance specification\n"
     "no valuetype with name 'X' visible from scope '::M'\n"},

    {"interface I {};\n"
     "valuetype V : I {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"valuetype V supports X {};",
     "error: invalid supports specification\n"
     "no interface with name 'X' visible from scope ''\n"},

    {"interface I;\n"
     "valuetype V supports I {};",
     "error: invalid supports specification\n"
     "attempt to support forward-declared interface ::I\n"
     "support of forward-declared interface is illegal\n"},

    {"interface I {};\n"
     "valuetype V supports I, I {};",
     "error: invalid supports specification\n"
     "directly supporting interface '::I' more than once is illegal\n"},

    {"valuetype C { public long a; };\n"
     "valuetype V supports C {};",
     "error: invalid supports specification\n"
     "incompatible type in supports specification\n"},

    // A concrete base named first, abstract ones after it.
    {"valuetype C { public long a; };\n"
     "abstract valuetype A {}; abstract valuetype B {};\n"
     "valuetype V : C, A, B {};\n"
     "abstract valuetype W : A, B {};",
     ""},
  };

  // The last row also shows that an abstract valuetype may have several bases, as long as all of
  // them are abstract.
  check (cases);
}

// State members follow the rules of struct members under a heading of their own, and public and
// private make no difference to the text. The declaration public X a, b is reported once for both
// names, and the private long c after it adds nothing.
TEST (Idl2Errors, ValueTypeMember)
{
  Case const cases[] = {
    {"valuetype V { public X a, b; private long c; };",
     "error: invalid valuetype member declaration\n"
     "no type with name 'X' visible from scope '::V'\n"},

    {"module M { typedef long L; };\n"
     "valuetype V { public M a; };",
     "error: invalid valuetype member declaration\n"
     "declaration with name 'M' visible from scope '::V' is not a type "
     "declaration\n"
     "using non-type as a valuetype member type is illegal\n"},

    {"struct F;\n"
     "valuetype V { private F a; };",
     "error: invalid valuetype member declaration\n"
     "type '::F' is not complete\n"},
  };

  check (cases);
}

// A factory's parameters and raises list are held to the same rules as an operation's, under the
// same headings. Only the row where a parameter names a non-type differs, because its last line
// speaks of a factory parameter type.
TEST (Idl2Errors, ValueTypeFactory)
{
  // The scope named is the valuetype's, '::V'; the factory's own name does not appear in it.
  Case const cases[] = {
    {"valuetype V { factory create (in X n); };",
     "error: invalid parameter declaration\n"
     "no type with name 'X' visible from scope '::V'\n"},

    {"module M { typedef long L; };\n"
     "valuetype V { factory create (in M n); };",
     "error: invalid parameter declaration\n"
     "declaration with name 'M' visible from scope '::V' is not a type "
     "declaration\n"
     "using non-type as an factory parameter type is illegal\n"},

    {"struct F;\n"
     "valuetype V { factory create (in F n); };",
     "error: invalid parameter declaration\n"
     "type '::F' is not complete\n"},

    {"valuetype V { factory create () raises (X); };",
     "error: invalid raises declaration\n"
     "no exception with name 'X' visible from scope '::V'\n"},

    {"struct S { long a; };\n"
     "valuetype V { factory create () raises (S); };",
     "error: invalid raises declaration\n"
     "declaration with name 'S' visible from scope '::V' is not an "
     "exception declaration\n"
     "using non-exception type in raises declaration is illegal\n"},
  };

  check (cases);
}

// What the actions leave to the driver: a name of another kind where a
// declaration merges, and a name that denotes several declarations.
TEST (Idl2Errors, EndTheRun)
{
  // Each row declares one name twice with kinds that cannot merge: interface and struct, local and
  // unconstrained interface, struct and union, abstract and concrete valuetype. In the third row
  // the first declaration is already a full definition, so the clash does not depend on a forward
  // declaration. The one line expected is what main writes when a std::bad_cast reaches it.
  Case const bad_casts[] = {
    {"interface A;\n"
     "struct A { long a; };",
     "bad cast exception\n"},

    {"local interface L;\n"
     "interface L {};",
     "bad cast exception\n"},

    {"struct U { long a; };\n"
     "union U switch (long) { case 1: long x; };",
     "bad cast exception\n"},

    {"abstract valuetype V;\n"
     "valuetype V {};",
     "bad cast exception\n"},
  };

  // The outcome has to be passed here, since the default expects a parse that ran to its end.
  check (bad_casts, Outcome::bad_cast);

  // A single opening of M used as a member type gives the ordinary "is not a type declaration"
  // error, as the Member test shows. With two openings the name denotes two declarations, and the
  // lookup ends the run instead. The two exceptions named E do the same to the struct that follows
  // them. The exception has no handler of its own in main, so the last, general one writes the
  // line.
  Case const not_unique[] = {
    {"exception E {};\n"
     "exception E {};\n"
     "struct E { long a; };",
     "caught unknown exception\n"},

    // No "error: invalid" line before it.
    {"module M { typedef long L; };\n"
     "module M { typedef long K; };\n"
     "struct S { M a; };",
     "caught unknown exception\n"},
  };

  // The outcome is compared as well as the text, so a row also fails if the run ends in some other
  // way with the same line written. Two openings do not always end the run: typedef long M after
  // them is an ordinary redeclaration error in the Typedef test.
  check (not_unique, Outcome::unknown);
}
