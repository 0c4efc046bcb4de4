/*
 * Checks how the IDL2 lexer reads integer, character and string literals: where each one ends,
 * what value it gets and how lexing resumes after a malformed one. Rows that must lex silently are
 * Case objects, and rows that must produce messages are ErrorCase objects; overloading picks the
 * matching check. A malformed literal yields no token: the lexer writes a specific error and then
 * a general one, and drops input through the next semicolon. The error rows therefore mostly place
 * a y after a semicolon to show where lexing picks up again.
 */
#include <gtest/gtest.h>

#include "LexerSupport.hpp"
#include "Norvane/IDL2/LexicalAnalyzer.hpp"

using namespace LexerTest;
typedef Norvane::IDL2::LexicalAnalyzer IDL2Lexer;

namespace
{
  void
  check (Case const& c)
  {
    check_clean<IDL2Lexer> (c);
  }

  // An input together with the exact messages it must cause, so a missing, repeated or reordered
  // message fails the row.
  struct ErrorCase
  {
    std::string text;
    std::string errors;
    Lines tokens;     // without the final end-of-stream token
  };

  // The end of stream must also stay the end after an error.
  void
  check (ErrorCase const& c)
  {
    Result r (lex<IDL2Lexer> (c.text));
    EXPECT_EQ (c.errors, r.errors) << "input: " << c.text;
    EXPECT_EQ (c.tokens, body (r)) << "input: " << c.text;
    EXPECT_TRUE (r.stays_at_end) << "input: " << c.text;
  }

  // Stops just after an opening quote. Each user appends the first character of the refused
  // literal, then a closing quote and a newline, so "0x; y" gives the ending "0'\n".
  std::string const next_error ("1: error: unable to derive any token from '");
}

TEST (IntegerLiteral, BasesPrefixesAndEnds)
{
  // An octal literal stops at the first digit above 7, so 0189 splits into 01 with value 1 and the
  // decimal 89. There are no suffixes or signs: the L in 10L is a name and the minus in -5 an
  // operator. Hex digits may mix case, as in 0xaBc = 10*256 + 11*16 + 12 = 2748. The largest value
  // accepted is 2^64 - 1, shown in all three bases. Unlike a name, a number may touch the end of
  // the input without a warning.
  Case const cases[] = {
    {"0", {"IntegerLiteral 0 @1 =0"}},
    {"0 0;0)", {"IntegerLiteral 0 @1 =0", "IntegerLiteral 0 @1 =0",
                "Punctuation ; @1", "IntegerLiteral 0 @1 =0",
                "Punctuation ) @1"}},
    {"017 0x1F 0X1f 0xaBc",
     {"IntegerLiteral 017 @1 =15", "IntegerLiteral 0x1F @1 =31",
      "IntegerLiteral 0X1f @1 =31", "IntegerLiteral 0xaBc @1 =2748"}},
    {"08", {"IntegerLiteral 0 @1 =0", "IntegerLiteral 8 @1 =8"}},
    {"09", {"IntegerLiteral 0 @1 =0", "IntegerLiteral 9 @1 =9"}},
    {"0189", {"IntegerLiteral 01 @1 =1", "IntegerLiteral 89 @1 =89"}},
    {"10L;", {"IntegerLiteral 10 @1 =10", "SimpleIdentifier L @1",
              "Punctuation ; @1"}},
    {"0x1g;", {"IntegerLiteral 0x1 @1 =1", "SimpleIdentifier g @1",
               "Punctuation ; @1"}},
    {"-5", {"Operator - @1", "IntegerLiteral 5 @1 =5"}},
    {"\n\n 42", {"IntegerLiteral 42 @3 =42"}},
    {"18446744073709551615",
     {"IntegerLiteral 18446744073709551615 @1 =18446744073709551615"}},
    {"0xFFFFFFFFFFFFFFFF",
     {"IntegerLiteral 0xFFFFFFFFFFFFFFFF @1 =18446744073709551615"}},
    {"01777777777777777777777",
     {"IntegerLiteral 01777777777777777777777 @1 =18446744073709551615"}},
    // Leading zeros do not count against the limit.
    {"0x000000000000000000001",
     {"IntegerLiteral 0x000000000000000000001 @1 =1"}},
    {"0000000000000000000000000017",
     {"IntegerLiteral 0000000000000000000000000017 @1 =15"}},
    {"0000000000000000000001777777777777777777777",
     {"IntegerLiteral 0000000000000000000001777777777777777777777 @1 "
      "=18446744073709551615"}},
  };

  for (Case const& c : cases) check (c);
}

TEST (IntegerLiteral, TooBigIsRefusedWithoutWrapping)
{
  // The decimal values just above the largest one would wrap round in an
  // overflow check made after the multiply-add.
  char const* const too_big[] = {
    "18446744073709551616", "18446744073709551619", "18446744073709551620",
    "99999999999999999999", "0x10000000000000000", "0X1FFFFFFFFFFFFFFFF",
    "02000000000000000000000", "184467440737095516150",
  };

  // For example, 18446744073709551619 is 2^64 + 3 and would come out as 3 if the arithmetic were
  // allowed to wrap.
  for (char const* t : too_big)
  {
    // The std::string conversion is needed because two character pointers cannot be added. The
    // general message quotes only t[0], the literal's first character, and x vanishes because
    // skipping runs through the semicolon.
    ErrorCase c = {
      std::string (t) + " x; y\n",
      "error: integer literal is too big\n" + next_error + t[0] + "'\n",
      {"SimpleIdentifier y @1"}};
    check (c);
  }
}

TEST (IntegerLiteral, HexPrefixWithoutDigits)
{
  // The message quotes the 0 and not the x. In the second row g and h are skipped too, and in the
  // last there is no semicolon, so skipping runs to the end and leaves no tokens.
  ErrorCase const cases[] = {
    {"0x; y\n",
     "error: invalid integer literal format\n" + next_error + "0'\n",
     {"SimpleIdentifier y @1"}},
    {"0Xg h; y\n",
     "error: invalid integer literal format\n" + next_error + "0'\n",
     {"SimpleIdentifier y @1"}},
    {"0x",
     "error: invalid integer literal format\n" + next_error + "0'\n",
     {}},
  };

  for (ErrorCase const& c : cases) check (c);
}

TEST (CharacterLiteral, ValuesAndEscapes)
{
  // The lexeme is the source text between the quotes with its escape left as written, while the
  // value is the decoded character. Octal \101 is 64 + 1 = 65 and \377 is 3*64 + 7*8 + 7 = 255,
  // which describe prints as 255 because it converts through unsigned char. A raw newline is
  // accepted, and the token keeps the line of its opening quote.
  Case const cases[] = {
    {"'a'", {"CharacterLiteral a @1 =97"}},
    {"'\\n'", {"CharacterLiteral \\n @1 =10"}},
    {"'\\''", {"CharacterLiteral \\' @1 =39"}},
    {"'\\\\'", {"CharacterLiteral \\\\ @1 =92"}},
    {"'\\\\';", {"CharacterLiteral \\\\ @1 =92", "Punctuation ; @1"}},
    {"'\\\"' '\"' '\\?' '\\a' '\\b' '\\f' '\\r' '\\t' '\\v'",
     {"CharacterLiteral \\\" @1 =34", "CharacterLiteral \" @1 =34",
      "CharacterLiteral \\? @1 =63", "CharacterLiteral \\a @1 =7",
      "CharacterLiteral \\b @1 =8", "CharacterLiteral \\f @1 =12",
      "CharacterLiteral \\r @1 =13", "CharacterLiteral \\t @1 =9",
      "CharacterLiteral \\v @1 =11"}},
    {"'\\0' '\\x41' '\\377' '\\7' '\\101' '\\x7' '\\xfF' '\\x00'",
     {"CharacterLiteral \\0 @1 =0", "CharacterLiteral \\x41 @1 =65",
      "CharacterLiteral \\377 @1 =255", "CharacterLiteral \\7 @1 =7",
      "CharacterLiteral \\101 @1 =65", "CharacterLiteral \\x7 @1 =7",
      "CharacterLiteral \\xfF @1 =255", "CharacterLiteral \\x00 @1 =0"}},
    {"' ' '\"' ';'",
     {"CharacterLiteral   @1 =32", "CharacterLiteral \" @1 =34",
      "CharacterLiteral ; @1 =59"}},
    {"\n'\n'", {"CharacterLiteral \n @2 =10"}},
    {std::string ("'\xe9'"), {"CharacterLiteral \xe9 @1 =233"}},
  };

  for (Case const& c : cases) check (c);
}

TEST (CharacterLiteral, FormatErrorsSkipThroughSemicolon)
{
  // Refused are: no character or more than one, an octal value above 255 (\400 is 256), an escape
  // that is not known, \x without a digit, and more than two hex or three octal digits. The x of a
  // hex escape must be lower case.
  char const* const bad[] = {
    "''", "'ab'", "'\\400'", "'\\8'", "'\\u0041'", "'\\x'", "'\\xg'",
    "'\\x414'", "'\\0000'", "'\\e'", "'\\ '", "'\\X41'",
  };

  for (char const* b : bad)
  {
    // The doubled quote is the literal's opening quote followed by the message's own closing one.
    ErrorCase c = {
      std::string (b) + " z; y\n",
      "error: invalid character literal format\n" + next_error + "''\n",
      {"SimpleIdentifier y @1"}};
    check (c);
  }

  // The closing quote is consumed with the literal, so a ';' inside the
  // literal does not end the skipping.
  ErrorCase semicolon = {
    "';;' z; y\n",
    "error: invalid character literal format\n" + next_error + "''\n",
    {"SimpleIdentifier y @1"}};
  check (semicolon);
}

TEST (CharacterLiteral, EndOfFile)
{
  // An input that ends inside the literal always gets the end-of-file message. Whether a token
  // follows depends on what was read: exactly one complete character gives one, while nothing, a
  // lone backslash or two characters add the format error.
  ErrorCase const cases[] = {
    {"'",
     "error: end of file while reading character literal\n"
     "error: invalid character literal format\n" + next_error + "''\n",
     {}},
    {"x '\\",
     "error: end of file while reading character literal\n"
     "error: invalid character literal format\n" + next_error + "''\n",
     {"SimpleIdentifier x @1"}},
    {"'ab",
     "error: end of file while reading character literal\n"
     "error: invalid character literal format\n" + next_error + "''\n",
     {}},
    // One character before the end still makes a token.
    {"'a",
     "error: end of file while reading character literal\n",
     {"CharacterLiteral a @1 =97"}},
    {"'\\n",
     "error: end of file while reading character literal\n",
     {"CharacterLiteral \\n @1 =10"}},
  };

  for (ErrorCase const& c : cases) check (c);
}

TEST (StringLiteral, ValuesEscapesAndJoining)
{
  Case const cases[] = {
    {"\"\"", {"StringLiteral \"\" @1 ="}},
    {"\"a\\\"b\"", {"StringLiteral \"a\\\"b\" @1 =a\"b"}},
    {"\"ab\\\\\";", {"StringLiteral \"ab\\\\\" @1 =ab\\", "Punctuation ; @1"}},
    {"\"\\x41\\101\\t'\\?\"",
     {"StringLiteral \"\\x41\\101\\t'\\?\" @1 =AA\t'?"}},
    {"\"a;b\"", {"StringLiteral \"a;b\" @1 =a;b"}},
    {"\"ab\"\n   \"cd\";",
     {"StringLiteral \"ab\" \"cd\" @1 =abcd", "Punctuation ; @2"}},
    {"\"ab\"\"cd\"", {"StringLiteral \"ab\" \"cd\" @1 =abcd"}},
    {"\n\"a\" \t\n\n \"\"  \"b\" x\n",
     {"StringLiteral \"a\" \"\" \"b\" @2 =ab", "SimpleIdentifier x @4"}},
    {"\"a\nb\" x\n",
     {"StringLiteral \"a\nb\" @1 =a\nb", "SimpleIdentifier x @2"}},
    {"\"s\"", {"StringLiteral \"s\" @1 =s"}},
    {"\"s\"  \n\t ", {"StringLiteral \"s\" @1 =s"}},
    {"\"s\" 's'", {"StringLiteral \"s\" @1 =s", "CharacterLiteral s @1 =115"}},
    {"\"a\" <", {"StringLiteral \"a\" @1 =a", "Punctuation < @1"}},
  };

  for (Case const& c : cases) check (c);
}

TEST (StringLiteral, FormatErrorsSkipThroughSemicolon)
{
  // A zero character is refused in a string however it is written, though '\0' is a valid
  // character literal. In the last row the second segment fails and the good first one is lost
  // with it.
  char const* const bad[] = {
    "\"\\0\"", "\"\\x00\"", "\"a\\000b\"", "\"\\q\"", "\"\\x\"", "\"\\400\"",
    "\"ok\" \"\\0\"",
  };

  for (char const* b : bad)
  {
    ErrorCase c = {
      std::string (b) + " z; y\n",
      "error: invalid string literal format\n" + next_error + "\"'\n",
      {"SimpleIdentifier y @1"}};
    check (c);
  }

  // Segments after the failing one are not read as part of the literal.
  ErrorCase rest = {
    "\"\\0\" \"a;b\" y\n",
    "error: invalid string literal format\n" + next_error + "\"'\n"
    "error: end of file while reading string literal\n",
    {"SimpleIdentifier b @1", "StringLiteral \" y\n\" @1 = y\n"}};
  // Skipping pays no heed to quotes, so it stops at the semicolon inside "a;b". Lexing resumes at
  // b, and the quote after b opens a new string that takes in the rest of the input.
  check (rest);
}

TEST (StringLiteral, EndOfFile)
{
  // An unterminated string still gives a token, and its lexeme gains the missing closing quote.
  // Only an escape cut off by the end of the input, as in the last row, turns it into a format
  // error.
  ErrorCase const cases[] = {
    {"\"ab",
     "error: end of file while reading string literal\n",
     {"StringLiteral \"ab\" @1 =ab"}},
    {"\"ab\" \"cd",
     "error: end of file while reading string literal\n",
     {"StringLiteral \"ab\" \"cd\" @1 =abcd"}},
    {"\"",
     "error: end of file while reading string literal\n",
     {"StringLiteral \"\" @1 ="}},
    {"\"ab\\",
     "error: end of file while reading string literal\n"
     "error: invalid string literal format\n" + next_error + "\"'\n",
     {}},
  };

  for (ErrorCase const& c : cases) check (c);
}
