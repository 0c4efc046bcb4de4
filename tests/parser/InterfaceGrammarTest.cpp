// Interfaces, attributes and operations.

#include <gtest/gtest.h>

#include "ParserSupport.hpp"

using namespace ParserTest;

// The begin call carries both the kind and the form: no prefix, "local" or "abstract" selects
// unconstrained, local or abstract, and ";" or a body selects fwd or def.
TEST (InterfaceGrammar, WellFormedCallLogs)
{
  // A plain "raises" on a readonly attribute is logged as get_raises, since such an attribute can
  // only be read. A writable one has getraises and setraises, either of which may be missing.
  // Several names after one type share a single begin and end. In the last row the constant leaves
  // no entry in the log, while the strings of typeid and typeprefix keep their quotes.
  Case const cases[] = {
    {"interface I;",
     "Interface.begin_unconstrained_fwd(I) Interface.end", ""},
    {"interface I : A, ::M::B { };",
     "Interface.begin_unconstrained_def(I) Interface.inherits(A) "
     "Interface.inherits(::M::B) Interface.open_scope Interface.close_scope "
     "Interface.end",
     ""},
    {"local interface L : A { };",
     "Interface.begin_local_def(L) Interface.inherits(A) "
     "Interface.open_scope Interface.close_scope Interface.end",
     ""},
    {"abstract interface I { };",
     "Interface.begin_abstract_def(I) Interface.open_scope "
     "Interface.close_scope Interface.end",
     ""},
    {"interface I { readonly attribute long a, b; };",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Attribute.begin_ro Attribute.type(long) Attribute.name(a) "
     "Attribute.name(b) Attribute.end Interface.close_scope Interface.end",
     ""},
    {"interface I { readonly attribute long a raises (E); };",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Attribute.begin_ro Attribute.type(long) Attribute.name(a) "
     "Attribute.get_raises(E) Attribute.end Interface.close_scope "
     "Interface.end",
     ""},
    {"interface I { attribute long a getraises (E1, E2) setraises (E3); };",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Attribute.begin_rw Attribute.type(long) Attribute.name(a) "
     "Attribute.get_raises(E1) Attribute.get_raises(E2) "
     "Attribute.set_raises(E3) Attribute.end Interface.close_scope "
     "Interface.end",
     ""},
    {"interface I { attribute long a setraises (E); };",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Attribute.begin_rw Attribute.type(long) Attribute.name(a) "
     "Attribute.set_raises(E) Attribute.end Interface.close_scope "
     "Interface.end",
     ""},
    {"interface I { oneway void f (in long a); };",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Operation.one_way Operation.type(void) Operation.name(f) "
     "Operation.parameter(in,long,a) Interface.close_scope Interface.end",
     ""},
    // Parameters with or without a separating ",".
    {"interface I { long f (out long a inout M::T b, in long c); };",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Operation.two_way Operation.type(long) Operation.name(f) "
     "Operation.parameter(out,long,a) Operation.parameter(inout,M::T,b) "
     "Operation.parameter(in,long,c) Interface.close_scope Interface.end",
     ""},
    {"interface I { void f () raises (E1, ::E2); };",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Operation.two_way Operation.type(void) Operation.name(f) "
     "Operation.raises(E1) Operation.raises(::E2) Interface.close_scope "
     "Interface.end",
     ""},
    {"interface I { const long X = 1; typedef long T; typeid T \"id\"; "
     "typeprefix I \"p\"; };",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Typedef.begin(long) Typedef.declarator(T) Typedef.end "
     "TypeId.begin(T,\"id\") TypeId.end TypePrefix.begin(I,\"p\") "
     "TypePrefix.end Interface.close_scope Interface.end",
     ""},
  };

  check_cidl (cases);
}

// The words of a built-in type are joined by one space and reach the action as a single name, for
// a result as well as for a parameter.
TEST (InterfaceGrammar, MultiWordTypeName)
{
  Result r (cidl ("interface I { unsigned long f (in unsigned short a); };"));
  // Written as a list of strings, because two of the entries contain a space themselves and a text
  // split at spaces would break them apart.
  Lines expected = {
    "Interface.begin_unconstrained_def(I)", "Interface.open_scope",
    "Operation.two_way", "Operation.type(unsigned long)", "Operation.name(f)",
    "Operation.parameter(in,unsigned short,a)", "Interface.close_scope",
    "Interface.end"};
  EXPECT_EQ (expected, r.calls);
}

// Every parameter fetches the operation action from the factory anew.
TEST (InterfaceGrammar, ParameterFetchesOperationAction)
{
  Result r (cidl ("interface I { void f (in long a, in long b); "
                  "void g (); };"));
  // The two parameters of f make the count 2. Operation g has none and adds nothing, so the other
  // operation calls do not fetch the action again.
  EXPECT_EQ (2u, r.accessed["operation"]);
}

// Interfaces recover from errors in the base list and in the body, so most rows put "native N;"
// behind the error: its calls in the log show whether parsing went on.
TEST (InterfaceGrammar, Errors)
{
  Case const cases[] = {
    {"interface I : ; native N;",
     "Interface.begin_unconstrained_def(I) Interface.end "
     "Native.name(N) Native.end",
     "x.idl:1: after ':': interface name expected\n"},
    // The skip passes the body up to the ";" behind its "}".
    {"interface I : A, { void f (); }; native N;",
     "Interface.begin_unconstrained_def(I) Interface.inherits(A) "
     "Interface.end Native.name(N) Native.end",
     "x.idl:1: after ',': interface name expected\n"},
    {"local interface I : { }; native N;",
     "Interface.begin_local_def(I) Interface.end Native.name(N) Native.end",
     "x.idl:1: after ':': interface name expected\n"},
    {"interface I {\n  1 }; native N;",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Interface.close_scope Interface.end Native.name(N) Native.end",
     "x.idl:2: before '1': declaration or '}' expected\n"},
    {"interface I { }\nnative N;",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Interface.close_scope Interface.end Native.name(N) Native.end",
     "x.idl:1: after '}': ';' is missing\n"},
    // A failed item keeps its calls and is named where it began.
    {"interface I { attribute long a }; native N;",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Attribute.begin_rw Attribute.type(long) Attribute.name(a) "
     "Interface.close_scope Interface.end Native.name(N) Native.end",
     "x.idl:1: before 'attribute': declaration or '}' expected\n"},
    // The skip stops after the item's own ";"; the leftover "};" ends the
    // top-level list, silently since an error was reported.
    {"interface I { readonly long a; }; native N;",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Interface.close_scope Interface.end",
     "x.idl:1: before 'readonly': declaration or '}' expected\n"},
    // A raises clause and further names exclude each other.
    {"interface I { attribute long a, b getraises (E); }; native N;",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Attribute.begin_rw Attribute.type(long) Attribute.name(a) "
     "Attribute.name(b) Interface.close_scope Interface.end",
     "x.idl:1: before 'attribute': declaration or '}' expected\n"},
    {"interface I { attribute long a setraises (E) getraises (F); }; "
     "native N;",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Attribute.begin_rw Attribute.type(long) Attribute.name(a) "
     "Attribute.set_raises(E) Interface.close_scope Interface.end",
     "x.idl:1: before 'attribute': declaration or '}' expected\n"},
    // No direction: the parameter list ends and ")" is missing.
    {"interface I { void f (long a); }; native N;",
     "Interface.begin_unconstrained_def(I) Interface.open_scope "
     "Operation.two_way Operation.type(void) Operation.name(f) "
     "Interface.close_scope Interface.end",
     "x.idl:1: before 'void': declaration or '}' expected\n"},
    // A base list followed by ";": the interface does not match at all.
    {"interface I : A ;",
     "Interface.begin_unconstrained_def(I) Interface.inherits(A)",
     "x.idl:1: before 'interface': declaration expected\n"},
  };

  // Each row expects exactly one message, so a change to the skipping that makes one mistake
  // report further errors shows up here.
  check_cidl (cases);
}
