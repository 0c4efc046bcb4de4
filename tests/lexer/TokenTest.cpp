/*
 * Checks the token objects themselves: what they print, which class they have, how they are
 * counted and what a null pointer does. Most tokens come from lexing a short text, and strict_cast
 * then serves both to reach a kind's value and to test for the kind, since it gives a null pointer
 * when the token is of another class.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "LexerSupport.hpp"
#include "Norvane/IDL2/LexicalAnalyzer.hpp"

using namespace Norvane::IDL2;
using Utility::ReferenceCounting::strict_cast;
using LexerTest::lex;

namespace
{
  // Inserts the pointer, not the token, so the pointer's own output operator is what gets tested.
  std::string
  printed (TokenPtr const& t)
  {
    std::ostringstream os;
    os << t;
    return os.str ();
  }

  // The list includes the final end-of-stream token, so its size is one more than the tokens
  // written in the text. Captured error messages are dropped.
  TokenList
  tokens (std::string const& text)
  {
    return lex<LexicalAnalyzer> (text).tokens;
  }
}

TEST (Token, EndOfStreamPrintsItsFixedLexemeOnLineZero)
{
  TokenPtr t (new EndOfStream);
  EXPECT_EQ ("<end-of-stream>", printed (t));
  EXPECT_EQ ("<end-of-stream>", t->lexeme ());
  EXPECT_EQ (0u, t->line ());
}

TEST (Token, NullPointerPrintsNothing)
{
  // Both a base and a derived pointer are tried; printing must check for null first, since
  // dereferencing a null pointer throws.
  std::ostringstream os;
  os << "[" << TokenPtr () << StringLiteralPtr () << "]";
  EXPECT_EQ ("[]", os.str ());
}

TEST (Token, LiteralsPrintTheirSourceTextNotTheirValue)
{
  TokenList t (tokens ("0x1F 017 '\\n' \"ab\"\n \"cd\" TRUE\n"));
  // Five literals and the end of stream, because the two strings join. The check is fatal as the
  // lines below index the list.
  ASSERT_EQ (6u, t.size ());

  EXPECT_EQ ("0x1F", printed (t[0]));
  EXPECT_EQ (31u, strict_cast<IntegerLiteral> (t[0])->value ());
  EXPECT_EQ ("017", printed (t[1]));
  EXPECT_EQ (15u, strict_cast<IntegerLiteral> (t[1])->value ());
  EXPECT_EQ ("\\n", printed (t[2]));
  EXPECT_EQ ('\n', strict_cast<CharacterLiteral> (t[2])->value ());
  EXPECT_EQ ("\"ab\" \"cd\"", printed (t[3]));
  EXPECT_EQ ("abcd", strict_cast<StringLiteral> (t[3])->value ());
  EXPECT_EQ (1u, t[3]->line ());
  EXPECT_EQ ("TRUE", printed (t[4]));

  // A kind's own pointer prints through the token pointer's output.
  std::ostringstream os;
  os << strict_cast<StringLiteral> (t[3]);
  EXPECT_EQ ("\"ab\" \"cd\"", os.str ());
}

TEST (Token, KindsAreDynamicClasses)
{
  TokenList t (tokens ("a A::B ::A 'c' \"s\" 1 FALSE\n"));
  ASSERT_EQ (8u, t.size ());

  TokenPtr simple (t[0]), relative (t[1]), scoped (t[2]);

  EXPECT_TRUE (strict_cast<SimpleIdentifier> (simple) != 0);
  EXPECT_TRUE (strict_cast<SimpleIdentifier> (relative) == 0);
  EXPECT_TRUE (strict_cast<SimpleIdentifier> (scoped) == 0);
  EXPECT_TRUE (strict_cast<ScopedIdentifier> (relative) == 0);
  EXPECT_TRUE (strict_cast<ScopedIdentifier> (scoped) != 0);

  // The cast must give the same object, not a copy, and must accept classes derived from
  // Identifier.
  for (int i (0); i < 3; ++i)
    EXPECT_EQ (t[i].in (), strict_cast<Identifier> (t[i]).in ()) << i;

  // Positions 3 to 6 are the four literals; 7 is the end of stream, which is no literal.
  for (int i (3); i < 7; ++i)
  {
    EXPECT_TRUE (strict_cast<Literal> (t[i]) != 0) << i;
    EXPECT_TRUE (strict_cast<Identifier> (t[i]) == 0) << i;
  }

  EXPECT_TRUE (strict_cast<StringLiteral> (t[3]) == 0);
  EXPECT_TRUE (strict_cast<CharacterLiteral> (t[3]) != 0);
  EXPECT_TRUE (strict_cast<BooleanLiteral> (t[6]) != 0);
  EXPECT_TRUE (strict_cast<Literal> (t[7]) == 0);
  EXPECT_TRUE (strict_cast<EndOfStream> (t[7]) != 0);
  EXPECT_TRUE (strict_cast<Keyword> (TokenPtr ()) == 0);
}

TEST (Token, EmptyStringLiteral)
{
  TokenList t (tokens ("\"\";"));
  StringLiteralPtr s (strict_cast<StringLiteral> (t[0]));
  ASSERT_TRUE (s != 0);
  EXPECT_EQ ("\"\"", s->lexeme ());
  EXPECT_EQ ("", s->value ());
}

TEST (Token, CallerHoldsTheOnlyReference)
{
  LexerTest::StringSource source ("module M { const long x = 0x10; };\n");
  LexicalAnalyzer lexer (source);

  for (TokenPtr t (lexer.next ()); ; t = lexer.next ())
  {
    // A count of one shows that the lexer keeps no reference to a token it has handed out.
    EXPECT_EQ (1u, t->refcount_value ()) << t->lexeme ();
    // The loop has no other exit, so it relies on the lexer reaching its end of stream.
    if (strict_cast<EndOfStream> (t) != 0) break;
  }
}

TEST (Token, NullTokenPointerThrowsOnDereference)
{
  TokenPtr t;
  EXPECT_THROW (t->lexeme (), TokenPtr::NotInitialized);
}
