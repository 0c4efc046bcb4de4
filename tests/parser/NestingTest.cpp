// Nesting that the input controls is bounded, so that deep input ends in
// a report instead of a stack overflow; long flat input parses in turn.

#include <gtest/gtest.h>

#include <algorithm>

#include "ParserSupport.hpp"

using namespace ParserTest;

namespace
{
  std::string
  parens (std::size_t n)
  {
    return "const long X = " + std::string (n, '(') + "1" +
      std::string (n, ')') + ";\n";
  }

  // Module k opens on line k, so the line number in a report gives the depth reached. The
  // innermost module holds a native because an empty module body is itself an error.
  std::string
  modules (std::size_t n)
  {
    std::string s;
    for (std::size_t i (0); i < n; ++i) s += "module M {\n";
    s += "native N;\n";
    for (std::size_t i (0); i < n; ++i) s += "};\n";
    return s;
  }

  long
  count (Lines const& calls, std::string const& call)
  {
    return std::count (calls.begin (), calls.end (), call);
  }
}

TEST (Nesting, WithinTheLimit)
{
  Result p (cidl (parens (256)));
  EXPECT_TRUE (p.hit);
  EXPECT_EQ ("", p.errors);

  Result m (cidl (modules (256)));
  EXPECT_TRUE (m.hit);
  EXPECT_EQ ("", m.errors);
}

TEST (Nesting, TooDeepParentheses)
{
  Result r (cidl (parens (10000)));
  EXPECT_FALSE (r.hit);
  EXPECT_EQ ("x.idl:1: before '(': nesting too deep\n"
             "x.idl:1: before '(': "
             "unable to recover from previous error: bailing out\n",
             r.errors);
  // The nesting report and the bail-out report count as one error apiece.
  EXPECT_EQ (2u, r.error_count);
}

// Every module begun is closed and ended once.
TEST (Nesting, TooDeepModules)
{
  Result r (cidl (modules (10000)));
  EXPECT_FALSE (r.hit);
  EXPECT_EQ ("x.idl:258: before 'module': nesting too deep\n"
             "x.idl:258: before 'module': "
             "unable to recover from previous error: bailing out\n",
             r.errors);
  EXPECT_EQ (257, count (r.calls, "Module.begin(M)"));
  EXPECT_EQ (257, count (r.calls, "Module.open_scope"));
  EXPECT_EQ (257, count (r.calls, "Module.close_scope"));
  EXPECT_EQ (257, count (r.calls, "Module.end"));
  // 257 modules times 4 calls, so nothing else was logged; the native is never reached.
  EXPECT_EQ (1028u, r.calls.size ());
}

TEST (Nesting, LongFlatInput)
{
  std::string s ("interface I {\n");
  for (int i (0); i < 5000; ++i) s += "  void f (in long a, in long b);\n";
  s += "};\n";
  for (int i (0); i < 5000; ++i) s += "struct S { long a; };\n";

  Result r (cidl (s));
  EXPECT_TRUE (r.hit);
  EXPECT_EQ ("", r.errors);
  // The interface itself makes 4 calls. An operation makes 5: two_way, type, name and two
  // parameters. A struct makes 7: begin_def, open_scope, three for its member, close_scope and
  // end. That is 4 + 25000 + 35000 = 60004.
  EXPECT_EQ (4u + 5000 * 5 + 5000 * 7, r.calls.size ());
}
