/*
 * Runs Perl-style substitutions from a table and checks which expressions throw. The first
 * character of an expression is its delimiter, the pattern and the replacement follow, and the
 * replacement is applied to successive matches.
 */
#include <gtest/gtest.h>

#include <string>

#include <boost/regex.hpp>

#include "CodeGenerationKit/Regex.hpp"

namespace
{
  // The extension is optional, so "foo" matches as an empty string at its end and gains E.idl,
  // while "foo.cidl" has .cidl replaced.
  std::string const lem ("/(\\.(idl|cidl|cdl))?$/E.idl/");

  struct Case
  {
    std::string expr;
    std::string src;
    std::string result;
  };
}

TEST (PerlSubstitution, Table)
{
  Case const cases[] = {
    {"", "foo", "foo"},
    {lem, "foo.cidl", "fooE.idl"},
    {lem, "foo", "fooE.idl"},
    {lem, "foo.idl.idl", "foo.idlE.idl"},
    {lem, "foo.cdl", "fooE.idl"},
    {lem, "foo.CIDL", "foo.CIDLE.idl"},
    {lem, "", "E.idl"},
    {"#(\\.(idl|cidl|cdl))?$#E.idl#", "foo.cidl", "fooE.idl"},
    {"#(\\.(idl|cidl|cdl))?$#E.idl#", "foo", "fooE.idl"},
    {"/x/y/", "abc", "abc"},
    {"/o/0/", "foo", "f00"},
    {"/o/0/", "foox", "f00x"},
    {"/o/0", "foo", "f00"},
    {"/o", "foo", "f"},
    {"/o/0/ignored", "foo", "f00"},
    {"/(b)/[$1$&]/", "abc", "a[bb]c"},
    {"/(a)|b/(?1A:B)/", "abx", "ABx"},
    {"/^f/X/", "ff", "Xf"},
    {"/x*/-/", "abc", "-a-b-c-"},
    {"/x*/-/", "axb", "-a--b-"},
    {"/(|a)/-/", "ab", "---b-"},
  };

  for (Case const& c : cases)
  {
    EXPECT_EQ (c.result, regex::perl_s (c.src, c.expr))
      << c.expr << " on " << c.src;
  }
}

TEST (PerlSubstitution, BadPatternsThrowTheLibrarysException)
{
  EXPECT_THROW (regex::perl_s ("foo", "//x/"), boost::bad_expression);
  EXPECT_THROW (regex::perl_s ("foo", "/"), boost::bad_expression);
  EXPECT_THROW (regex::perl_s ("foo", "/(/x/"), boost::bad_expression);

  // No escapes: the backslash does not hide the delimiter, leaving "o\".
  EXPECT_THROW (regex::perl_s ("fo/", "/o\\/0/"), boost::bad_expression);
}
