// Components and ports, and the IDL3 reassignments.

#include <gtest/gtest.h>

#include "ParserSupport.hpp"

using namespace ParserTest;

// Each row holds the input, the action calls expected in order, and the expected error text, empty
// for input that matches. What follows the name selects the first call: ";" gives begin_fwd and no
// scope calls, while a body gives begin_def with open_scope and close_scope around the ports.
TEST (ComponentGrammar, WellFormedCallLogs)
{
  Case const cases[] = {
    {"component C;", "Component.begin_fwd(C) Component.end", ""},
    {"component C { };",
     "Component.begin_def(C) Component.open_scope Component.close_scope "
     "Component.end",
     ""},
    {"component C : B supports I, J { provides P p; uses multiple R r; "
     "emits E e; publishes E f; consumes E g; };",
     "Component.begin_def(C) Component.inherits(B) Component.supports(I) "
     "Component.supports(J) Component.open_scope Provides.type(P) "
     "Provides.name(p) Uses.multiple Uses.type(R) Uses.name(r) "
     "Emits.type(E) Emits.name(e) Publishes.type(E) Publishes.name(f) "
     "Consumes.type(E) Consumes.name(g) Component.close_scope "
     "Component.end",
     ""},
    {"component C supports I { uses M::R r; readonly attribute long a; };",
     "Component.begin_def(C) Component.supports(I) Component.open_scope "
     "Uses.type(M::R) Uses.name(r) Attribute.begin_ro Attribute.type(long) "
     "Attribute.name(a) Attribute.end Component.close_scope Component.end",
     ""},
    {"component C : ::M::B { };",
     "Component.begin_def(C) Component.inherits(::M::B) "
     "Component.open_scope Component.close_scope Component.end",
     ""},
  };

  check_cidl (cases);
}

TEST (ComponentGrammar, NoMatch)
{
  Case const cases[] = {
    {"component C : B, D { };",
     "Component.begin_def(C) Component.inherits(B)",
     "x.idl:1: before 'component': declaration expected\n"},
    {"component C : B supports { };",
     "Component.begin_def(C) Component.inherits(B)",
     "x.idl:1: before 'component': declaration expected\n"},
    {"component M::C;", "",
     "x.idl:1: before 'component': declaration expected\n"},
    {"component C { void f (); };",
     "Component.begin_def(C) Component.open_scope",
     "x.idl:1: before 'component': declaration expected\n"},
    {"component C { provides P p };",
     "Component.begin_def(C) Component.open_scope Provides.type(P) "
     "Provides.name(p)",
     "x.idl:1: before 'component': declaration expected\n"},
  };

  check_cidl (cases);
}

// "abstract" takes "eventtype"; its message names three keywords.
TEST (ComponentGrammar, AbstractPrefix)
{
  // In the second row the skip ends at the first ";", so "native N;" is parsed again. In the third
  // the "(" is the token reported, and the skip up to the ";" swallows the "native N" in front of
  // it.
  Case const cases[] = {
    {"abstract eventtype E;",
     "EventType.begin_abstract_fwd(E) EventType.end", ""},
    {"abstract component C; native N;",
     "Native.name(N) Native.end",
     "x.idl:1: after 'abstract': "
     "interface, valuetype or eventtype declaration expected\n"},
    {"abstract eventtype E ( native N;",
     "",
     "x.idl:1: before '(': declaration expected\n"},
  };

  check_cidl (cases);
}

// The IDL2 grammar alone knows no components: its hook matches nothing.
TEST (ComponentGrammar, IdlTwoParserHasNoComponents)
{
  // The IDL3 lexer still delivers "component" as a keyword, so the failure comes from the parser's
  // rules and not from the spelling of the word.
  Result r (parse<Norvane::IDL3::LexicalAnalyzer, Norvane::IDL2::Parser> (
              "native N; component C;"));
  // The declaration before the error is parsed as usual.
  EXPECT_EQ (words ("Native.name(N) Native.end"), r.calls);
  EXPECT_EQ ("x.idl:1: before 'component': declaration expected\n",
             r.errors);
}
