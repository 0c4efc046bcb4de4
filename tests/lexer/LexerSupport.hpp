#ifndef PENDRIC_TESTS_LEXER_SUPPORT_HPP
#define PENDRIC_TESTS_LEXER_SUPPORT_HPP

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CaptureStream.hpp"
#include "Norvane/CompilerElements/PreprocessorToken.hpp"
#include "Norvane/CompilerElements/TokenStream.hpp"
#include "Norvane/IDL2/Token.hpp"

namespace LexerTest
{
  typedef Norvane::CompilerElements::CPP::Token CharToken;

  // Stands in for the preprocessor: the characters of a string, numbered
  // from line 1; a newline belongs to the line it ends. Counts its reads so
  // that tests can see how far a lexer has gone.
  class StringSource
      : public Norvane::CompilerElements::TokenStream<CharToken>
  {
  public:
    explicit
    StringSource (std::string const& text)
        : text_ (text), pos_ (0), line_ (1), reads_ (0)
    {
    }

    virtual CharToken
    next ()
    {
      ++reads_;
      if (pos_ >= text_.size ()) return CharToken::eos;

      char c (text_[pos_++]);
      CharToken t (c, line_);
      if (c == '\n') ++line_;
      return t;
    }

    std::size_t
    reads () const
    {
      return reads_;
    }

  private:
    std::string text_;
    std::size_t pos_;
    unsigned long line_;
    std::size_t reads_;
  };

  using Norvane::IDL2::TokenPtr;
  using Norvane::IDL2::TokenList;

  // The most derived kind of a token, by its dynamic class.
  inline std::string
  kind (TokenPtr const& t)
  {
    using namespace Norvane::IDL2;

    Token* p (t.in ());
    if (p == 0) return "null";
    if (dynamic_cast<Keyword*> (p)) return "Keyword";
    if (dynamic_cast<Punctuation*> (p)) return "Punctuation";
    if (dynamic_cast<Operator*> (p)) return "Operator";
    if (dynamic_cast<SimpleIdentifier*> (p)) return "SimpleIdentifier";
    if (dynamic_cast<ScopedIdentifier*> (p)) return "ScopedIdentifier";
    if (dynamic_cast<Identifier*> (p)) return "Identifier";
    if (dynamic_cast<EndOfStream*> (p)) return "EndOfStream";
    if (dynamic_cast<BooleanLiteral*> (p)) return "BooleanLiteral";
    if (dynamic_cast<CharacterLiteral*> (p)) return "CharacterLiteral";
    if (dynamic_cast<IntegerLiteral*> (p)) return "IntegerLiteral";
    if (dynamic_cast<StringLiteral*> (p)) return "StringLiteral";
    return "Token";
  }

  // "Kind lexeme @line", with "=value" for the literals that carry one
  // (character values as their code).
  inline std::string
  describe (TokenPtr const& t)
  {
    using namespace Norvane::IDL2;

    std::ostringstream os;
    os << kind (t) << " " << t->lexeme () << " @" << t->line ();

    if (CharacterLiteral* c = dynamic_cast<CharacterLiteral*> (t.in ()))
      os << " =" << static_cast<int> (static_cast<unsigned char> (c->value ()));
    else if (IntegerLiteral* i = dynamic_cast<IntegerLiteral*> (t.in ()))
      os << " =" << i->value ();
    else if (StringLiteral* s = dynamic_cast<StringLiteral*> (t.in ()))
      os << " =" << s->value ();

    return os.str ();
  }

  inline std::vector<std::string>
  describe (TokenList const& tokens)
  {
    std::vector<std::string> r;
    for (TokenList::const_iterator i (tokens.begin ()); i != tokens.end (); ++i)
      r.push_back (describe (*i));
    return r;
  }

  // What the driver does: every token up to and including the first
  // end-of-stream token. A few more calls check that the end stays the end.
  struct Result
  {
    TokenList tokens;
    std::string errors;   // text written on std::cerr
    bool stays_at_end;    // later calls all gave EndOfStream
  };

  template <typename Lexer>
  Result
  lex (std::string const& text, std::size_t max_tokens = 1000)
  {
    Result r;
    StringSource source (text);
    {
      CaptureStream capture (std::cerr);
      Lexer lexer (source);

      for (std::size_t n (0); n < max_tokens; ++n)
      {
        TokenPtr t (lexer.next ());
        r.tokens.push_back (t);
        if (kind (t) == "EndOfStream") break;
      }

      r.stays_at_end = true;
      for (int i (0); i < 3; ++i)
      {
        TokenPtr t (lexer.next ());
        if (kind (t) != "EndOfStream" || t->line () != 0) r.stays_at_end = false;
      }

      r.errors = capture.text ();
    }
    return r;
  }

  // The descriptions of all tokens but the final end-of-stream one.
  inline std::vector<std::string>
  body (Result const& r)
  {
    std::vector<std::string> d (describe (r.tokens));
    if (!d.empty () && d.back () == "EndOfStream <end-of-stream> @0")
      d.pop_back ();
    return d;
  }

  typedef std::vector<std::string> Lines;

  // An input that lexes without a word on standard error.
  struct Case
  {
    std::string text;
    Lines tokens;     // without the final end-of-stream token
  };

  template <typename Lexer>
  void
  check_clean (Case const& c)
  {
    Result r (lex<Lexer> (c.text));
    EXPECT_EQ (c.tokens, body (r)) << "input: " << c.text;
    EXPECT_EQ ("", r.errors) << "input: " << c.text;
    EXPECT_TRUE (r.stays_at_end) << "input: " << c.text;
  }
}

#endif
