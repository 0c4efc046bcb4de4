// Value types.

#include <gtest/gtest.h>

#include "ParserSupport.hpp"

using namespace ParserTest;

// A case holds CIDL source, the calls expected on the semantic actions in the order the source
// causes them, and the expected diagnostics. The logs pin which construct reports itself and when,
// so a change to the grammar that only moves an action shows up here too.
TEST (ValueTypeGrammar, WellFormedCallLogs)
{
  // A forward declaration gives a begin and an end with no scope between them, while an empty body
  // still opens and closes one. A member with several names shares one begin and one type: "public
  // long x, y;" logs type(long) once, then name(x) and name(y). The constant X leaves no call of
  // its own, so in the last case open_scope is followed directly by Struct.begin_fwd(S).
  Case const cases[] = {
    {"valuetype V;",
     "ValueType.begin_concrete_fwd(V) ValueType.end", ""},
    {"abstract valuetype V;",
     "ValueType.begin_abstract_fwd(V) ValueType.end", ""},
    {"valuetype V { };",
     "ValueType.begin_concrete_def(V) ValueType.open_scope "
     "ValueType.close_scope ValueType.end",
     ""},
    {"valuetype V : B, C supports I { public long x, y; private string s; "
     "factory create (in long a, in string b) raises (E); };",
     "ValueType.begin_concrete_def(V) ValueType.inherits(B) "
     "ValueType.inherits(C) ValueType.supports(I) ValueType.open_scope "
     "ValueTypeMember.begin_public ValueTypeMember.type(long) "
     "ValueTypeMember.name(x) ValueTypeMember.name(y) ValueTypeMember.end "
     "ValueTypeMember.begin_private ValueTypeMember.type(string) "
     "ValueTypeMember.name(s) ValueTypeMember.end "
     "ValueTypeFactory.name(create) ValueTypeFactory.parameter(long,a) "
     "ValueTypeFactory.parameter(string,b) ValueTypeFactory.raises(E) "
     "ValueType.close_scope ValueType.end",
     ""},
    {"valuetype V supports I, J { };",
     "ValueType.begin_concrete_def(V) ValueType.supports(I) "
     "ValueType.supports(J) ValueType.open_scope ValueType.close_scope "
     "ValueType.end",
     ""},
    {"abstract valuetype V : ::B { attribute long a; void f (); };",
     "ValueType.begin_abstract_def(V) ValueType.inherits(::B) "
     "ValueType.open_scope Attribute.begin_rw Attribute.type(long) "
     "Attribute.name(a) Attribute.end Operation.two_way "
     "Operation.type(void) Operation.name(f) ValueType.close_scope "
     "ValueType.end",
     ""},
    {"abstract valuetype V supports I { };",
     "ValueType.begin_abstract_def(V) ValueType.supports(I) "
     "ValueType.open_scope ValueType.close_scope ValueType.end",
     ""},
    // Factory parameters with or without ","; empty parentheses.
    {"valuetype V { factory f (); factory g (in long a in long b); };",
     "ValueType.begin_concrete_def(V) ValueType.open_scope "
     "ValueTypeFactory.name(f) ValueTypeFactory.name(g) "
     "ValueTypeFactory.parameter(long,a) ValueTypeFactory.parameter(long,b) "
     "ValueType.close_scope ValueType.end",
     ""},
    {"valuetype V { const long X = 1; struct S; typeid S \"id\"; };",
     "ValueType.begin_concrete_def(V) ValueType.open_scope "
     "Struct.begin_fwd(S) Struct.end TypeId.begin(S,\"id\") TypeId.end "
     "ValueType.close_scope ValueType.end",
     ""},
  };

  check_cidl (cases);
}

// Actions run while the text is being matched and are not taken back, so the log of a failed
// declaration keeps what was reached and lacks the closing ValueType.end.
TEST (ValueTypeGrammar, NoMatch)
{
  // The diagnostic names the start of the part that failed to match, not the token that stopped
  // it. With "(in long a,)" the parameter a is already logged when the stray comma fails, yet the
  // report says 'factory'. With "truncatable" it says ':', after begin_concrete_def(V).
  Case const cases[] = {
    {"valuetype V { factory f (out long a); };",
     "ValueType.begin_concrete_def(V) ValueType.open_scope "
     "ValueTypeFactory.name(f)",
     "x.idl:1: before 'factory': declaration expected\n"},
    {"valuetype V { factory f (in long a,); };",
     "ValueType.begin_concrete_def(V) ValueType.open_scope "
     "ValueTypeFactory.name(f) ValueTypeFactory.parameter(long,a)",
     "x.idl:1: before 'factory': declaration expected\n"},
    {"valuetype V : truncatable B { };",
     "ValueType.begin_concrete_def(V)",
     "x.idl:1: before ':': declaration expected\n"},
    // No ";" after the "}": no report of its own.
    {"valuetype V { } native N;",
     "ValueType.begin_concrete_def(V) ValueType.open_scope "
     "ValueType.close_scope",
     "x.idl:1: before 'native': declaration expected\n"},
    // After "abstract" "valuetype", a failed rest resumes silently.
    {"abstract valuetype V ( ); native N;",
     "",
     "x.idl:1: before '(': declaration expected\n"},
  };

  check_cidl (cases);
}
