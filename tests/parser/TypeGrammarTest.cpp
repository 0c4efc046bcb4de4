// Constants and type declarations.

#include <gtest/gtest.h>

#include "ParserSupport.hpp"

using namespace ParserTest;

namespace
{
  char const* const no_match =
    "x.idl:1: before 'const': declaration expected\n";
}

// Constants call no action; a declaration that does not match ends the
// top-level list at its "const".
TEST (TypeGrammar, ConstantExpressions)
{
  // With no calls to compare, the error column alone tells an accepted constant from a rejected
  // one. An operand takes one unary sign, so "- - 1" fails while "-(A + 1)" passes, the
  // parentheses starting a new expression. Operators join numeric operands only: "TRUE | FALSE"
  // and "\"s\" + \"t\"" stop at the operator, where ";" was needed.
  Case const cases[] = {
    {"const long X = -(A + 1) % 4 << 2;", "", ""},
    {"const long X = 1 | 2 ^ 3 & 4 >> 5 - 6 * 7 / ~8 + M::N;", "", ""},
    {"const boolean B = TRUE;", "", ""},
    {"const char C = 'c';", "", ""},
    {"const string S = \"s\";", "", ""},
    {"const long X = (((1)));", "", ""},
    {"const long X = - - 1;", "", no_match},
    {"const long X = 1 + ;", "", no_match},
    {"const boolean B = TRUE | FALSE;", "", no_match},
    {"const string S = \"s\" + \"t\";", "", no_match},
    {"const long X = (1;", "", no_match},
  };

  check_cidl (cases);
}

// The order of calls is part of what is expected. A forward declaration goes from its begin
// straight to its end, while a struct, union or exception body adds open_scope and close_scope
// between them; an enum has a body but opens no scope.
TEST (TypeGrammar, WellFormedCallLogs)
{
  // A type is logged once and each declarator after it: "long a, b;" gives one Member.type, two
  // Member.name and one Member.end. Union members have no such end call. Case labels and string
  // bounds leave no trace, so "case 1: case 2: long a;" logs just member_type(long) and
  // member_name(a), and "string<2 * N>" logs begin_bounded_string without a value.
  Case const cases[] = {
    {"enum Color { RED, GREEN };",
     "Enum.begin(Color) Enum.enumerator(RED) Enum.enumerator(GREEN) "
     "Enum.end",
     ""},
    {"exception E { };",
     "Exception.begin(E) Exception.open_scope Exception.close_scope "
     "Exception.end",
     ""},
    {"exception E { long a; M::T b, c; };",
     "Exception.begin(E) Exception.open_scope Member.type(long) "
     "Member.name(a) Member.end Member.type(M::T) Member.name(b) "
     "Member.name(c) Member.end Exception.close_scope Exception.end",
     ""},
    {"native N;", "Native.name(N) Native.end", ""},
    {"struct S;", "Struct.begin_fwd(S) Struct.end", ""},
    {"struct S { long a, b; char c; };",
     "Struct.begin_def(S) Struct.open_scope Member.type(long) "
     "Member.name(a) Member.name(b) Member.end Member.type(char) "
     "Member.name(c) Member.end Struct.close_scope Struct.end",
     ""},
    {"typedef sequence<long> L;",
     "Typedef.begin_seq(long) Typedef.declarator(L) Typedef.end", ""},
    {"typedef string<2 * N> S;",
     "Typedef.begin_bounded_string Typedef.declarator(S) Typedef.end", ""},
    {"typedef wstring<8> W;",
     "Typedef.begin_bounded_wstring Typedef.declarator(W) Typedef.end", ""},
    {"typedef string S;",
     "Typedef.begin(string) Typedef.declarator(S) Typedef.end", ""},
    {"typedef long A, B;",
     "Typedef.begin(long) Typedef.declarator(A) Typedef.declarator(B) "
     "Typedef.end",
     ""},
    {"union U;", "Union.begin_fwd(U) Union.end", ""},
    {"union U switch (long) { case 1: case 2: long a; default: char b; };",
     "Union.begin_def(U) Union.type(long) Union.open_scope "
     "Union.member_type(long) Union.member_name(a) Union.member_type(char) "
     "Union.member_name(b) Union.close_scope Union.end",
     ""},
    {"union U switch (E) { case E::A: long a; case 'x': long b; };",
     "Union.begin_def(U) Union.type(E) Union.open_scope "
     "Union.member_type(long) Union.member_name(a) Union.member_type(long) "
     "Union.member_name(b) Union.close_scope Union.end",
     ""},
  };

  check_cidl (cases);
}

// Declarations that do not match keep the calls they made.
TEST (TypeGrammar, NoMatchKeepsCalls)
{
  // Actions run as soon as their piece matches and are not undone, so a begin here has no matching
  // end. In "enum E { A, };" the name A is logged before the parser finds nothing after the comma.
  // "sequence<long, 10>" gets as far as begin_seq(long), whereas a nested sequence fails at the
  // element type, before any call. The error goes back to the first token of the declaration.
  Case const cases[] = {
    {"enum E { };", "Enum.begin(E)",
     "x.idl:1: before 'enum': declaration expected\n"},
    {"enum E { A, };", "Enum.begin(E) Enum.enumerator(A)",
     "x.idl:1: before 'enum': declaration expected\n"},
    {"enum E { M::A };", "Enum.begin(E)",
     "x.idl:1: before 'enum': declaration expected\n"},
    {"enum E { A ;", "Enum.begin(E) Enum.enumerator(A)",
     "x.idl:1: before 'enum': declaration expected\n"},
    {"typedef sequence<long, 10> L;", "Typedef.begin_seq(long)",
     "x.idl:1: before 'typedef': declaration expected\n"},
    {"typedef sequence<sequence<long> > L;", "",
     "x.idl:1: before 'typedef': declaration expected\n"},
    {"union U switch (long) { };",
     "Union.begin_def(U) Union.type(long) Union.open_scope",
     "x.idl:1: before 'union': declaration expected\n"},
    {"union U switch (long) { case 1: long a, b; };",
     "Union.begin_def(U) Union.type(long) Union.open_scope "
     "Union.member_type(long) Union.member_name(a)",
     "x.idl:1: before 'union': declaration expected\n"},
  };

  check_cidl (cases);
}

// Unlike the rows above, these bodies have matched at least one member before the fault, so the
// error is reported on the spot and the scope is still closed and ended. The exception is the last
// row, whose body is empty.
TEST (TypeGrammar, StructAndUnionErrors)
{
  Case const cases[] = {
    {"struct S {\n long a;\n 1\n}; native N;",
     "Struct.begin_def(S) Struct.open_scope Member.type(long) "
     "Member.name(a) Member.end Struct.close_scope Struct.end "
     "Native.name(N) Native.end",
     "x.idl:3: before '1': member or '}' expected\n"},
    {"struct S { long a;\n}\nnative N;",
     "Struct.begin_def(S) Struct.open_scope Member.type(long) "
     "Member.name(a) Member.end Struct.close_scope Struct.end "
     "Native.name(N) Native.end",
     "x.idl:2: after '}': ';' is missing\n"},
    // The failed second case is given back whole; the skip stops after
    // its ";", leaving the union's own "};" to the top level (silent now).
    {"union U switch (long) { case 1: long a; case 2: long b, c; };",
     "Union.begin_def(U) Union.type(long) Union.open_scope "
     "Union.member_type(long) Union.member_name(a) Union.member_type(long) "
     "Union.member_name(b) Union.close_scope Union.end",
     "x.idl:1: before 'case': member or '}' expected\n"},
    {"union U switch (long) { default: long a; } native N;",
     "Union.begin_def(U) Union.type(long) Union.open_scope "
     "Union.member_type(long) Union.member_name(a) Union.close_scope "
     "Union.end Native.name(N) Native.end",
     "x.idl:1: after '}': ';' is missing\n"},
    // An empty struct body fails before the assertions: in a module the
    // module rule reports it.
    {"module M { native N; struct S { }; };",
     "Module.begin(M) Module.open_scope Native.name(N) Native.end "
     "Struct.begin_def(S) Struct.open_scope Module.close_scope Module.end",
     "x.idl:1: before 'struct': declaration or '}' expected\n"},
  };

  check_cidl (cases);
}
