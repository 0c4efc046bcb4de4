#ifndef NORVANE_IDL2_TOKEN_HPP
#define NORVANE_IDL2_TOKEN_HPP

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Utility/ReferenceCounting/ReferenceCounting.hpp"

namespace Norvane
{
  namespace IDL2
  {
    // Immutable, reference-counted; the kind of a token is its dynamic class.
    class Token : public Utility::ReferenceCounting::DefaultImpl<>
    {
    protected:
      Token (std::string lexeme, unsigned long line)
          : lexeme_ (lexeme), line_ (line)
      {
      }

    public:
      virtual ~Token () noexcept {}

      std::string
      lexeme () const
      {
        return lexeme_;
      }

      unsigned long
      line () const
      {
        return line_;
      }

      virtual void
      print (std::ostream& o) const
      {
        o << lexeme_;
      }

    private:
      std::string lexeme_;
      unsigned long line_;
    };

    typedef Utility::ReferenceCounting::StrictPtr<Token> TokenPtr;
    typedef std::vector<TokenPtr> TokenList;

    inline std::ostream&
    operator<< (std::ostream& o, Token const* t)
    {
      if (t != 0) t->print (o);
      return o;
    }

    inline std::ostream&
    operator<< (std::ostream& o, TokenPtr const& t)
    {
      return o << t.in ();
    }

    class EndOfStream : public Token
    {
    public:
      EndOfStream ()
          : Token ("<end-of-stream>", 0)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<EndOfStream> EndOfStreamPtr;

    class Keyword : public Token
    {
    public:
      Keyword (std::string lexeme, unsigned long line)
          : Token (lexeme, line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<Keyword> KeywordPtr;

    class Punctuation : public Token
    {
    public:
      Punctuation (std::string lexeme, unsigned long line)
          : Token (lexeme, line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<Punctuation> PunctuationPtr;

    class Operator : public Token
    {
    public:
      Operator (std::string lexeme, unsigned long line)
          : Token (lexeme, line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<Operator> OperatorPtr;

    // A name with "::" inside that does not begin with "::".
    class Identifier : public Token
    {
    public:
      Identifier (std::string lexeme, unsigned long line)
          : Token (lexeme, line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<Identifier> IdentifierPtr;

    class SimpleIdentifier : public Identifier
    {
    public:
      SimpleIdentifier (std::string lexeme, unsigned long line)
          : Identifier (lexeme, line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<SimpleIdentifier>
    SimpleIdentifierPtr;

    class ScopedIdentifier : public Identifier
    {
    public:
      ScopedIdentifier (std::string lexeme, unsigned long line)
          : Identifier (lexeme, line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<ScopedIdentifier>
    ScopedIdentifierPtr;

    class Literal : public Token
    {
    protected:
      Literal (std::string lexeme, unsigned long line)
          : Token (lexeme, line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<Literal> LiteralPtr;

    class BooleanLiteral : public Literal
    {
    public:
      BooleanLiteral (std::string lexeme, unsigned long line)
          : Literal (lexeme, line)
      {
      }

      virtual void
      print (std::ostream& o) const
      {
        Token::print (o);
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<BooleanLiteral>
    BooleanLiteralPtr;

    class CharacterLiteral : public Literal
    {
    public:
      CharacterLiteral (char value, std::string lexeme, unsigned long line)
          : Literal (lexeme, line), value_ (value)
      {
      }

      char
      value () const
      {
        return value_;
      }

      virtual void
      print (std::ostream& o) const
      {
        Token::print (o);
      }

    private:
      char value_;
    };

    typedef Utility::ReferenceCounting::StrictPtr<CharacterLiteral>
    CharacterLiteralPtr;

    class IntegerLiteral : public Literal
    {
    public:
      IntegerLiteral (std::uint64_t value,
                      std::string lexeme,
                      unsigned long line)
          : Literal (lexeme, line), value_ (value)
      {
      }

      std::uint64_t
      value () const
      {
        return value_;
      }

      virtual void
      print (std::ostream& o) const
      {
        Token::print (o);
      }

    private:
      std::uint64_t value_;
    };

    typedef Utility::ReferenceCounting::StrictPtr<IntegerLiteral>
    IntegerLiteralPtr;

    class StringLiteral : public Literal
    {
    public:
      StringLiteral (std::string value, std::string lexeme, unsigned long line)
          : Literal (lexeme, line), value_ (value)
      {
      }

      std::string
      value () const
      {
        return value_;
      }

      virtual void
      print (std::ostream& o) const
      {
        Token::print (o);
      }

    private:
      std::string value_;
    };

    typedef Utility::ReferenceCounting::StrictPtr<StringLiteral>
    StringLiteralPtr;
  }
}

#endif
