// The trace of the IDL2 actions: every construct once, and where error
// lines fall among the trace lines.

#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "CaptureStream.hpp"
#include "FrontEnd.hpp"

#include "Norvane/CompilerElements/Context.hpp"
#include "Norvane/CompilerElements/Diagnostic.hpp"
#include "Norvane/IDL2/Token.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Factory.hpp"

using FrontEndTest::FrontEnd;
using FrontEndTest::Outcome;

namespace
{
  // Input and trace below are a pair: a change here needs the matching lines there. Names are
  // declared before they are used, so the run gives no error, as OffWritesNothing checks. Lists
  // such as long a, b and raises (E, E) show how repeated items are written.
  char const every_construct[] =
    "module M\n"
    "{\n"
    "  struct S;\n"
    "  struct S { long a, b; };\n"
    "  exception E { string why; };\n"
    "  enum Color { red, green };\n"
    "  native N;\n"
    "  abstract interface A;\n"
    "  abstract interface A {};\n"
    "  local interface L;\n"
    "  local interface L : A {};\n"
    "  interface I;\n"
    "  interface I : A\n"
    "  {\n"
    "    oneway void ping (in long n);\n"
    "    string get (in short a, out string b, inout S c) raises (E, E);\n"
    "    readonly attribute long ra, rb;\n"
    "    readonly attribute long rc raises (E);\n"
    "    attribute string s getraises (E) setraises (E);\n"
    "  };\n"
    "  typedef sequence<S> SSeq, SSeq2;\n"
    "  typedef unsigned long UL;\n"
    "  typedef string<10> BS;\n"
    "  typedef wstring<3> BWS;\n"
    "  union U;\n"
    "  union U switch (Color) { case red: long x; case green: S y; };\n"
    "  typeid I \"IDL:x/I:1.0\";\n"
    "  typeprefix M \"x.org\";\n"
    "  abstract valuetype AV;\n"
    "  abstract valuetype AV {};\n"
    "  valuetype V;\n"
    "  valuetype V : AV supports I\n"
    "  {\n"
    "    public long a, b;\n"
    "    private string c;\n"
    "    factory create (in long n, in string m) raises (E);\n"
    "  };\n"
    "};\n";

  // Layout differs by construct and has to be matched exactly: names are indented under member and
  // typedef but not under attribute, and a valuetype factory writes two blanks after in. Bounds
  // are not shown, so string<10> gives string<>, and the case labels of a union give no line.
  // raises (E, E) gives its line twice.
  char const every_construct_trace[] =
    "module M\n"
    "scope open\n"
    "struct fwd S\n"
    "end\n"
    "struct def S\n"
    "scope open\n"
    "member long\n"
    " a\n"
    " b\n"
    "end\n"
    "scope close\n"
    "end\n"
    "exception E\n"
    "scope open\n"
    "member string\n"
    " why\n"
    "end\n"
    "scope close\n"
    "end\n"
    "enum Color\n"
    "enumerator red\n"
    "enumerator green\n"
    "end\n"
    "native N\n"
    "end\n"
    "abstract interface fwd A\n"
    "end\n"
    "abstract interface def A\n"
    "scope open\n"
    "scope close\n"
    "end\n"
    "local interface fwd L\n"
    "end\n"
    "local interface def L\n"
    " inherits A\n"
    "scope open\n"
    "scope close\n"
    "end\n"
    "unconstrained interface fwd I\n"
    "end\n"
    "unconstrained interface def I\n"
    " inherits A\n"
    "scope open\n"
    "oneway operation void ping\n"
    "parameter in long n\n"
    "twoway operation string get\n"
    "parameter in short a\n"
    "parameter out string b\n"
    "parameter inout S c\n"
    "raises E\n"
    "raises E\n"
    "readonly attribute\n"
    "long\n"
    "ra\n"
    "rb\n"
    "end\n"
    "readonly attribute\n"
    "long\n"
    "rc\n"
    "get-raise E\n"
    "end\n"
    "readwrite attribute\n"
    "string\n"
    "s\n"
    "get-raise E\n"
    "set-raise E\n"
    "end\n"
    "scope close\n"
    "end\n"
    "typedef sequence<S>\n"
    " SSeq\n"
    " SSeq2\n"
    "end\n"
    "typedef unsigned long\n"
    " UL\n"
    "end\n"
    "typedef string<>\n"
    " BS\n"
    "end\n"
    "typedef wstring<>\n"
    " BWS\n"
    "end\n"
    "union fwd U\n"
    "end\n"
    "union def U\n"
    "type Color\n"
    "scope open\n"
    "type long\n"
    "name x\n"
    "type S\n"
    "name y\n"
    "scope close\n"
    "end\n"
    "typeid I \"IDL:x/I:1.0\"\n"
    "end\n"
    "typeprefix M \"x.org\"\n"
    "end\n"
    "abstract valuetype fwd AV\n"
    "end\n"
    "abstract valuetype def AV\n"
    "scope open\n"
    "scope close\n"
    "end\n"
    "concrete valuetype fwd V\n"
    "end\n"
    "concrete valuetype def V\n"
    "inherits AV\n"
    "supports I\n"
    "scope open\n"
    "public valuetype member\n"
    " type: long\n"
    " name: a\n"
    " name: b\n"
    "end\n"
    "private valuetype member\n"
    " type: string\n"
    " name: c\n"
    "end\n"
    " create\n"
    "parameter in  long n\n"
    "parameter in  string m\n"
    "raises E\n"
    "scope close\n"
    "end\n"
    "scope close\n"
    "end\n";
}

TEST (Idl2Trace, EveryConstruct)
{
  FrontEnd fe;
  // Has to be set before compile. Trace lines and error lines both end up in fe.errors, which is
  // why the trace is compared with that field.
  fe.trace = true;
  fe.compile (every_construct);

  EXPECT_EQ (Outcome::parsed, fe.outcome);
  EXPECT_EQ (every_construct_trace, fe.errors);
}

TEST (Idl2Trace, OffWritesNothing)
{
  // trace keeps its default here, which leaves it off. An empty result also shows that the text in
  // EveryConstruct is all trace and holds no error.
  FrontEnd fe;
  fe.compile (every_construct);

  EXPECT_EQ (Outcome::parsed, fe.outcome);
  EXPECT_EQ ("", fe.errors);
}

// Error lines come after the trace line of the failing call; the head of
// an operation is then split where the error fell.
TEST (Idl2Trace, ErrorsAmongTraceLines)
{
  // output holds trace and error lines together, so a row fixes their order as well as their
  // wording.
  struct Case
  {
    char const* input;
    char const* output;
  };

  // An operation head is traced in pieces without a line end between them, so the error begins
  // right after Undeclared and f lands on a line of its own. In the struct and valuetype rows the
  // type is traced and fails once, and a and b are still traced after it. A typedef clash depends
  // on the name, so its error comes after the T line and before end.
  Case const cases[] = {
    {"interface I { Undeclared f (); };",
     "unconstrained interface def I\n"
     "scope open\n"
     "twoway operation Undeclarederror: invalid operation declaration\n"
     "no type with name 'Undeclared' visible from scope '::I'\n"
     " f\n"
     "scope close\n"
     "end\n"},

    {"struct F;\n"
     "struct S { F a, b; };",
     "struct fwd F\n"
     "end\n"
     "struct def S\n"
     "scope open\n"
     "member F\n"
     "error: invalid member declaration\n"
     "type '::F' is not complete\n"
     " a\n"
     " b\n"
     "end\n"
     "scope close\n"
     "end\n"},

    {"valuetype V { public X a, b; };",
     "concrete valuetype def V\n"
     "scope open\n"
     "public valuetype member\n"
     " type: X\n"
     "error: invalid valuetype member declaration\n"
     "no type with name 'X' visible from scope '::V'\n"
     " name: a\n"
     " name: b\n"
     "end\n"
     "scope close\n"
     "end\n"},

    {"interface I { oneway void f (out long x); };",
     "unconstrained interface def I\n"
     "scope open\n"
     "oneway operation void f\n"
     "parameter out long x\n"
     "error: invalid parameter declaration\n"
     "parameter of oneway operation should have 'in' direction\n"
     "scope close\n"
     "end\n"},

    {"typedef long T;\n"
     "typedef short T;",
     "typedef long\n"
     " T\n"
     "end\n"
     "typedef short\n"
     " T\n"
     "error: invalid typedef declaration\n"
     "error: redeclaration of name T\n"
     "end\n"},
  };

  for (Case const& c : cases)
  {
    SCOPED_TRACE (c.input);

    FrontEnd fe;
    fe.trace = true;
    fe.compile (c.input);

    EXPECT_EQ (c.output, fe.errors);
  }
}

// The include action of an IDL2 factory used by itself only traces.
TEST (Idl2Trace, TraceOnlyInclude)
{
  namespace Impl = Norvane::IDL2::SemanticAction::Impl;

  using Norvane::IDL2::StringLiteral;
  using Norvane::IDL2::StringLiteralPtr;

  // Both literals carry their text in double quotes, and the trace shows quotes for the bracket
  // include too, with __binclude as the difference.
  StringLiteralPtr a (new StringLiteral ("a.idl", "\"a.idl\"", 1));
  StringLiteralPtr b (new StringLiteral ("b/c.idl", "\"b/c.idl\"", 2));

  // Unit, context and stream are built anew for each setting, so nothing from the traced pass can
  // reach the silent one.
  for (bool trace : {true, false})
  {
    Norvane::IDL2::SemanticGraph::TranslationUnit unit;
    Norvane::CompilerElements::Context context;
    // The flag goes into the context before the factory gets it, so it is there whenever the
    // factory reads it.
    context.set ("trace-semantic-action", trace);
    Diagnostic::Stream dout;

    Impl::Factory factory (context, dout, unit);

    // The capture starts after the set-up and before the include calls, so the text compared below
    // holds what those calls write to std::cerr.
    CaptureStream capture (std::cerr);

    // quote and bracket are each followed by end, which accounts for the two end lines in the
    // traced pass.
    Norvane::IDL2::SemanticAction::Include& include (factory.include ());
    include.quote (a);
    include.end ();
    include.bracket (b);
    include.end ();

    // With the flag off the same four calls have to leave std::cerr untouched.
    EXPECT_EQ (trace
               ? "__qinclude \"a.idl\"\nend\n__binclude \"b/c.idl\"\nend\n"
               : "",
               capture.text ());

    // Nothing is read and nothing enters the graph: still the built-in
    // region and the principal one.
    EXPECT_EQ (2, unit.contains_end () - unit.contains_begin ());
  }
}
