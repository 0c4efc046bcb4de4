/*
 * Checks how the end of input is kept apart from data, both in the stream adapter, which returns
 * -1 there, and in the token, which has a separate end state.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Norvane/CompilerElements/PreprocessorToken.hpp"
#include "Norvane/CompilerElements/TokenStream.hpp"

using Norvane::CompilerElements::InputStreamAdapter;
using Norvane::CompilerElements::CPP::Token;

TEST (PreprocessorToken, ComparesCharactersOnly)
{
  EXPECT_TRUE (Token ('a', 1) == Token ('a', 7));
  EXPECT_TRUE (Token ('a', 1) != Token ('b', 1));
  EXPECT_EQ (7u, Token ('a', 7).line ());
}

TEST (PreprocessorToken, ByteFFIsNotTheEnd)
{
  // Where char is signed, this character has the value -1, so the end cannot be recognized by the
  // character's value.
  Token t (static_cast<char> (0xFF), 3);
  EXPECT_TRUE (t != Token::eos);
  EXPECT_EQ (static_cast<char> (0xFF), static_cast<char> (t));
}

TEST (PreprocessorToken, EndOfStreamThrowsOnAccess)
{
  EXPECT_THROW (static_cast<void> (static_cast<char> (Token::eos)), Token::EOS);
  EXPECT_THROW (Token ().line (), Token::EOS);
  EXPECT_NO_THROW (static_cast<void> (Token () == Token::eos));
  EXPECT_TRUE (Token () == Token::eos);
}

TEST (InputStreamAdapter, BytesThenMinusOneForever)
{
  std::istringstream empty ("");
  InputStreamAdapter a (empty);
  EXPECT_EQ (-1, a.next ());
  EXPECT_EQ (-1, a.next ());

  // The literal is split because a hex escape takes in all hex digits after it, and a is one.
  std::istringstream ff (std::string ("\xff" "a"));
  InputStreamAdapter b (ff);
  EXPECT_EQ (255, b.next ());
  EXPECT_EQ ('a', b.next ());
  EXPECT_EQ (-1, b.next ());
}
