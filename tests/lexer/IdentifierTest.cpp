/*
 * Feeds the IDL2 lexer short inputs made of names and compares each token's kind, spelling, line
 * and literal value with an expected list. The table tests pass their rows to check, which also
 * requires silence on standard error and an end of stream that stays the end. The last two tests
 * work outside check because some of their inputs make the lexer write messages. Each input gets a
 * fresh source and lexer, so nothing carries over from one row to the next.
 */
#include <gtest/gtest.h>

#include "LexerSupport.hpp"
#include "Norvane/IDL2/LexicalAnalyzer.hpp"

using namespace LexerTest;
typedef Norvane::IDL2::LexicalAnalyzer IDL2Lexer;

namespace
{
  // Fixes the lexer type for the table loops. A mismatch is a non-fatal EXPECT failure that prints
  // the input, so the remaining rows still run.
  void
  check (Case const& c)
  {
    check_clean<IDL2Lexer> (c);
  }
}

TEST (Identifier, WordsKeywordsAndBooleans)
{
  // Matching is by exact case: module is a keyword but Module is a plain name, and TRUE is a
  // boolean but True is not. A name that touches the end of the input draws a warning, which check
  // would report, so every row has a newline or punctuation after its last name.
  Case const cases[] = {
    {"module Module MODULE\n",
     {"Keyword module @1", "SimpleIdentifier Module @1",
      "SimpleIdentifier MODULE @1"}},
    {"TRUE FALSE true True False\n",
     {"BooleanLiteral TRUE @1", "BooleanLiteral FALSE @1",
      "SimpleIdentifier true @1", "SimpleIdentifier True @1",
      "SimpleIdentifier False @1"}},
    {"_a_b __qinclude __binclude a1_2;",
     {"SimpleIdentifier _a_b @1", "Keyword __qinclude @1",
      "Keyword __binclude @1", "SimpleIdentifier a1_2 @1",
      "Punctuation ; @1"}},
    {"sequence<long>;",
     {"Keyword sequence @1", "Punctuation < @1", "SimpleIdentifier long @1",
      "Punctuation > @1", "Punctuation ; @1"}},
  };

  for (Case const& c : cases) check (c);
}

TEST (Identifier, BuiltInTypeNamesWithReadAheadAndGiveBack)
{
  // The longest run of words that forms a type name becomes one token. Its lexeme joins the words
  // with single spaces, whatever white space separated them, and its line is that of the first
  // word. In "unsigned long double;" the word double cannot extend "unsigned long", so it is given
  // back and comes out as the next token.
  Case const cases[] = {
    {"unsigned long long x;",
     {"SimpleIdentifier unsigned long long @1", "SimpleIdentifier x @1",
      "Punctuation ; @1"}},
    {"unsigned\n  long\n",
     {"SimpleIdentifier unsigned long @1"}},
    {"unsigned \t\n long \n\n long\n",
     {"SimpleIdentifier unsigned long long @1"}},
    {"unsigned short short;",
     {"SimpleIdentifier unsigned short @1", "SimpleIdentifier short @1",
      "Punctuation ; @1"}},
    {"unsigned x;",
     {"SimpleIdentifier unsigned @1", "SimpleIdentifier x @1",
      "Punctuation ; @1"}},
    {"unsigned;",
     {"SimpleIdentifier unsigned @1", "Punctuation ; @1"}},
    {"unsigned long double;",
     {"SimpleIdentifier unsigned long @1", "SimpleIdentifier double @1",
      "Punctuation ; @1"}},
    {"long long long;",
     {"SimpleIdentifier long long @1", "SimpleIdentifier long @1",
      "Punctuation ; @1"}},
    {"long double x;",
     {"SimpleIdentifier long double @1", "SimpleIdentifier x @1",
      "Punctuation ; @1"}},
    // Words given back keep their own lines and their kinds.
    {"long\n\nmodule\n",
     {"SimpleIdentifier long @1", "Keyword module @3"}},
    {"unsigned\nlongx\n",
     {"SimpleIdentifier unsigned @1", "SimpleIdentifier longx @2"}},
    // A word given back that is longer than the read-ahead usually holds.
    {"unsigned long\nabcdefghijklmnopqrstuvwxyz_0123456789_abcdefghijklmno;",
     {"SimpleIdentifier unsigned long @1",
      "SimpleIdentifier abcdefghijklmnopqrstuvwxyz_0123456789_abcdefghijklmno @2",
      "Punctuation ; @2"}},
    {"long 'a' long\n\"s\" long 7 long ::A\n",
     {"SimpleIdentifier long @1", "CharacterLiteral a @1 =97",
      "SimpleIdentifier long @1", "StringLiteral \"s\" @2 =s",
      "SimpleIdentifier long @2", "IntegerLiteral 7 @2 =7",
      "SimpleIdentifier long @2", "ScopedIdentifier ::A @2"}},
    {"unsigned long A::B\n",
     {"SimpleIdentifier unsigned long @1", "Identifier A::B @1"}},
    {"Object ValueBase object any boolean char double float octet short "
     "void wchar;",
     {"SimpleIdentifier Object @1", "SimpleIdentifier ValueBase @1",
      "SimpleIdentifier object @1", "SimpleIdentifier any @1",
      "SimpleIdentifier boolean @1", "SimpleIdentifier char @1",
      "SimpleIdentifier double @1", "SimpleIdentifier float @1",
      "SimpleIdentifier octet @1", "SimpleIdentifier short @1",
      "SimpleIdentifier void @1", "SimpleIdentifier wchar @1",
      "Punctuation ; @1"}},
    // Only a name's first word starts a tree walk.
    {"double long;",
     {"SimpleIdentifier double @1", "SimpleIdentifier long @1",
      "Punctuation ; @1"}},
  };

  for (Case const& c : cases) check (c);
}

TEST (Identifier, StringAndWstringAreKeywordsOnlyBeforeAngle)
{
  Case const cases[] = {
    {"string<10>",
     {"Keyword string @1", "Punctuation < @1", "IntegerLiteral 10 @1 =10",
      "Punctuation > @1"}},
    {"wstring \n\t <",
     {"Keyword wstring @1", "Punctuation < @2"}},
    {"string<<",
     {"Keyword string @1", "Operator << @1"}},
    {"string s;",
     {"SimpleIdentifier string @1", "SimpleIdentifier s @1",
      "Punctuation ; @1"}},
    {"wstring w;",
     {"SimpleIdentifier wstring @1", "SimpleIdentifier w @1",
      "Punctuation ; @1"}},
    {"string  \n", {"SimpleIdentifier string @1"}},
    {"String<", {"SimpleIdentifier String @1", "Punctuation < @1"}},
  };

  for (Case const& c : cases) check (c);
}

TEST (Identifier, ScopedNames)
{
  // The kind follows from where "::" stands: in front gives ScopedIdentifier, only further on
  // gives Identifier, nowhere gives SimpleIdentifier. The two colons must touch each other and the
  // name before them. In "A:::B" the first two go to the name and the third is left as
  // punctuation. A digit may follow "::", as in A::1B.
  Case const cases[] = {
    {"::A::B\n", {"ScopedIdentifier ::A::B @1"}},
    {"A::B\n", {"Identifier A::B @1"}},
    {"A::;", {"Identifier A:: @1", "Punctuation ; @1"}},
    {"A::1B\n", {"Identifier A::1B @1"}},
    {"A ::B\n", {"SimpleIdentifier A @1", "ScopedIdentifier ::B @1"}},
    {"A:B\n",
     {"SimpleIdentifier A @1", "Punctuation : @1", "SimpleIdentifier B @1"}},
    {"A: :B\n",
     {"SimpleIdentifier A @1", "Punctuation : @1", "Punctuation : @1",
      "SimpleIdentifier B @1"}},
    {"A:::B\n",
     {"Identifier A:: @1", "Punctuation : @1", "SimpleIdentifier B @1"}},
    {"\n  ::_x::y::z;",
     {"ScopedIdentifier ::_x::y::z @2", "Punctuation ; @2"}},
    // Names with "::" are never keywords, booleans or type names.
    {"::module M::TRUE unsigned::long string::x\n",
     {"ScopedIdentifier ::module @1", "Identifier M::TRUE @1",
      "Identifier unsigned::long @1", "Identifier string::x @1"}},
  };

  for (Case const& c : cases) check (c);
}

TEST (Identifier, NameAtTheEndOfTheInputWarns)
{
  // Only ab touches the end, since a space ends x, so exactly one warning is expected.
  Result r (lex<IDL2Lexer> ("x ab"));
  EXPECT_EQ ("warning: no new line at the end of file\n", r.errors);
  EXPECT_EQ (Lines ({"SimpleIdentifier x @1", "SimpleIdentifier ab @1"}),
             body (r));
  EXPECT_TRUE (r.stays_at_end);

  Result scoped (lex<IDL2Lexer> ("A::"));
  EXPECT_EQ ("warning: no new line at the end of file\n", scoped.errors);
  EXPECT_EQ (Lines ({"Identifier A:: @1"}), body (scoped));

  // Once while the type-name walk reads x ahead, once for x itself.
  Result ahead (lex<IDL2Lexer> ("long x"));
  EXPECT_EQ ("warning: no new line at the end of file\n"
             "warning: no new line at the end of file\n",
             ahead.errors);
  EXPECT_EQ (Lines ({"SimpleIdentifier long @1", "SimpleIdentifier x @1"}),
             body (ahead));
  EXPECT_TRUE (ahead.stays_at_end);

  // Here long extends the name instead of being given back, so it is read once and warns once,
  // unlike x above.
  Result full (lex<IDL2Lexer> ("unsigned long"));
  EXPECT_EQ ("warning: no new line at the end of file\n", full.errors);
  EXPECT_EQ (Lines ({"SimpleIdentifier unsigned long @1"}), body (full));

  // A single ':' before the end is not part of the name.
  Result colon (lex<IDL2Lexer> ("A:"));
  // No warning, because the name ended at the colon and not at the end of the input.
  EXPECT_EQ ("", colon.errors);
  EXPECT_EQ (Lines ({"SimpleIdentifier A @1", "Punctuation : @1"}),
             body (colon));
}

TEST (Identifier, InvalidNameAfterLeadingColonsEndsTheTokens)
{
  // Each text starts with a valid x, so the failure falls on the second token. The lexer consumes
  // one character after the colons whatever it is: in "x ::1;" the 1 is lost and ';' comes next,
  // while in "x ::::A;" the third colon is lost and the fourth comes next.
  struct
  {
    char const* text;
    char const* after;   // what a further call yields
  } const cases[] = {
    {"x ::", "EndOfStream <end-of-stream> @0"},
    {"x :: y;", "SimpleIdentifier y @1"},
    {"x ::1;", "Punctuation ; @1"},
    {"x ::\nmodule", "Keyword module @2"},
    {"x ::::A;", "Punctuation : @1"},
  };

  for (auto const& c : cases)
  {
    // The lexer is driven by hand because lex stops collecting at the first end-of-stream token
    // and discards what later calls return, which is what this test has to see.
    StringSource source (c.text);
    CaptureStream capture (std::cerr);
    IDL2Lexer lexer (source);

    EXPECT_EQ ("SimpleIdentifier x @1", describe (lexer.next ())) << c.text;
    EXPECT_EQ ("EndOfStream <end-of-stream> @0", describe (lexer.next ()))
      << c.text;
    // Copied before the further call, so that anything that call writes stays out of the
    // comparison.
    std::string errors (capture.text ());
    EXPECT_EQ ("error: invalid identifier\n", errors) << c.text;

    // The character after the colons is consumed with them; lexing could go
    // on, but the driver stops at the first end-of-stream token.
    EXPECT_EQ (c.after, describe (lexer.next ())) << c.text;
  }
}
