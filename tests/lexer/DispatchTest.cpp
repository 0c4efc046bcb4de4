/*
 * Checks how the IDL2 lexer picks a token from its first characters, and how it recovers when no
 * token can begin there. Most tests lex a whole text and compare the described tokens, each with
 * its line after the @, and the error text. The others drive a Probe by hand over a StringSource,
 * whose count of reads shows when the lexer really goes to its input. Each test builds its own
 * source and lexer, so their order does not matter.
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

  // Exposes the character access for tests.
  class Probe : public IDL2Lexer
  {
  public:
    // The caller keeps the stream and can still ask it for its read count afterwards. The using
    // declarations below only widen access; they override nothing.
    explicit
    Probe (CharStream& s)
        : IDL2Lexer (s)
    {
    }

    using IDL2Lexer::get;
    using IDL2Lexer::peek;
    using IDL2Lexer::peek_more;
    using IDL2Lexer::ret;
    using IDL2Lexer::identifier;
  };

  // Lets a token be compared with a character literal. The end of the stream is compared as a
  // token instead, with CharToken::eos.
  char
  ch (CharToken const& t)
  {
    return static_cast<char> (t);
  }
}

TEST (Dispatch, WhiteSpaceOnlyGivesEndOfStreamForever)
{
  Result r (lex<IDL2Lexer> (" \t\n\v\f\r \n"));
  EXPECT_EQ (Lines ({"EndOfStream <end-of-stream> @0"}), describe (r.tokens));
  EXPECT_EQ ("", r.errors);
  EXPECT_TRUE (r.stays_at_end);

  Result empty (lex<IDL2Lexer> (""));
  EXPECT_EQ (Lines ({"EndOfStream <end-of-stream> @0"}), describe (empty.tokens));
  EXPECT_TRUE (empty.stays_at_end);
}

TEST (Dispatch, PunctuationAndOperators)
{
  // Two equal angle brackets make an operator only when they touch: >>> gives >> and then >, while
  // a space or line end between them leaves two punctuation tokens. A minus sign is never part of
  // the literal, so -1 is two tokens.
  Case const cases[] = {
    {":,{}()<>;",
     {"Punctuation : @1", "Punctuation , @1", "Punctuation { @1",
      "Punctuation } @1", "Punctuation ( @1", "Punctuation ) @1",
      "Punctuation < @1", "Punctuation > @1", "Punctuation ; @1"}},
    {"+&~/=\n<<*|%\n->>^",
     {"Operator + @1", "Operator & @1", "Operator ~ @1", "Operator / @1",
      "Operator = @1", "Operator << @2", "Operator * @2", "Operator | @2",
      "Operator % @2", "Operator - @3", "Operator >> @3", "Operator ^ @3"}},
    {"< <", {"Punctuation < @1", "Punctuation < @1"}},
    {">>>", {"Operator >> @1", "Punctuation > @1"}},
    {"<<<<", {"Operator << @1", "Operator << @1"}},
    {"<", {"Punctuation < @1"}},
    {"<\n<", {"Punctuation < @1", "Punctuation < @2"}},
    {": :", {"Punctuation : @1", "Punctuation : @1"}},
    {":a\n", {"Punctuation : @1", "SimpleIdentifier a @1"}},
    {":", {"Punctuation : @1"}},
    {"-1", {"Operator - @1", "IntegerLiteral 1 @1 =1"}},
    {"\n\n  x\n\t\n;",
     {"SimpleIdentifier x @3", "Punctuation ; @5"}},
  };

  for (Case const& c : cases) check (c);
}

TEST (Dispatch, CharacterThatBeginsNoTokenIsReportedAndSkippedThroughSemicolon)
{
  // Where char is signed, '\xff' is -1, the usual end-of-file value; it must still be reported
  // like the others and not end the input.
  char const offending[] = {
    '@', '!', '#', '$', '.', '?', '[', ']', '`', '\\', '\x01', '\x7f',
    '\x80', '\xe9', '\xff'
  };

  for (char o : offending)
  {
    std::string text ("a\n\n\n\n\n\n");
    text += o;
    text += " b } c\nd;e\n";

    Result r (lex<IDL2Lexer> (text));

    // The std::string on the left makes + o append a character. The cast through unsigned char
    // prints '\x80' as 128, not as a negative number, when the check fails.
    EXPECT_EQ (std::string ("7: error: unable to derive any token from '") +
               o + "'\n",
               r.errors) << static_cast<int> (static_cast<unsigned char> (o));
    EXPECT_EQ (Lines ({"SimpleIdentifier a @1", "SimpleIdentifier e @8"}),
               body (r)) << static_cast<int> (static_cast<unsigned char> (o));
    EXPECT_TRUE (r.stays_at_end);
  }
}

TEST (Dispatch, OffendingCharacterWithoutSemicolonEndsTheInput)
{
  // With no semicolon to stop at, the skip takes y, z and the brace as well, leaving one error and
  // the token before it.
  Result r (lex<IDL2Lexer> ("x @ y z }\n"));
  EXPECT_EQ ("1: error: unable to derive any token from '@'\n", r.errors);
  EXPECT_EQ (Lines ({"SimpleIdentifier x @1"}), body (r));
  EXPECT_TRUE (r.stays_at_end);
}

TEST (Dispatch, EachOffenceIsReportedAfterResynchronisation)
{
  Result r (lex<IDL2Lexer> ("# pragma x\nmodule M {\n};\n[;]\n;x;\n"));
  EXPECT_EQ ("1: error: unable to derive any token from '#'\n"
             "4: error: unable to derive any token from '['\n"
             "4: error: unable to derive any token from ']'\n",
             r.errors);
  EXPECT_EQ (Lines ({"SimpleIdentifier x @5", "Punctuation ; @5"}), body (r));
  EXPECT_TRUE (r.stays_at_end);
}

TEST (Dispatch, GivenBackCharactersComeFirstInReverseOrder)
{
  StringSource s ("abc");
  Probe p (s);

  p.ret (CharToken ('x', 9));
  p.ret (CharToken ('y', 8));
  EXPECT_EQ ('y', ch (p.get ()));
  CharToken x (p.get ());
  EXPECT_EQ ('x', ch (x));
  EXPECT_EQ (9u, x.line ());
  EXPECT_EQ ('a', ch (p.get ()));
  // Only 'a' came from the stream; the two characters given back were served without a read.
  EXPECT_EQ (1u, s.reads ());
}

TEST (Dispatch, PeekMoreReadsTwoAndConsumesNothing)
{
  StringSource s ("ab");
  Probe p (s);

  // Looks past 'a' to the second character, so both are read at once and kept for the calls below.
  EXPECT_EQ ('b', ch (p.peek_more ()));
  EXPECT_EQ (2u, s.reads ());
  EXPECT_EQ ('a', ch (p.peek ()));
  EXPECT_EQ ('a', ch (p.get ()));
  EXPECT_EQ ('b', ch (p.get ()));
  EXPECT_TRUE (p.peek_more () == CharToken::eos);
  EXPECT_TRUE (p.get () == CharToken::eos);
  EXPECT_TRUE (p.get () == CharToken::eos);
}

TEST (Dispatch, ConstructionReadsNothing)
{
  StringSource s ("module");
  IDL2Lexer l (s);
  EXPECT_EQ (0u, s.reads ());
}

TEST (Dispatch, IdentifierGivenASingleColon)
{
  // next never does this; the message names the line of the character
  // that should have been the second colon.
  {
    StringSource s ("\n:\na");
    Probe p (s);
    CaptureStream capture (std::cerr);
    p.get ();
    TokenPtr t (p.identifier (p.get ()));
    EXPECT_EQ ("EndOfStream", kind (t));
    EXPECT_EQ ("error: 2: ':' expected.\n", capture.text ());
  }
  {
    StringSource s ("\n:");
    Probe p (s);
    CaptureStream capture (std::cerr);
    p.get ();
    TokenPtr t (p.identifier (p.get ()));
    EXPECT_EQ ("EndOfStream", kind (t));
    EXPECT_EQ ("error: 2: ':' expected.\n", capture.text ());
  }
}
