/*
 * Defines the tokens that pass from the scanning of the input to the parsers. Token keeps the text
 * and the line number; the derived classes mostly add a kind, which code tells apart by dynamic
 * type, and the character, integer and string literals also carry a decoded value. Tokens are
 * shared through counted pointers, one typedef for each kind, and have no setters, so one token
 * can sit in several places at once. Printing goes through the virtual print method, which the
 * stream operators call.
 */
#ifndef NORVANE_IDL2_TOKEN_HPP
#define NORVANE_IDL2_TOKEN_HPP

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Utility/ReferenceCounting/ReferenceCounting.hpp"

#include "Norvane/CompilerElements/Pool.hpp"

namespace Norvane
{
  namespace IDL2
  {
    // Immutable, reference-counted; the kind of a token is its dynamic class.
    // Tokens live in the memory kept for small objects: an input makes one
    // per word and sign, and all of them stay to the end of the run.
    class Token : public Utility::ReferenceCounting::DefaultImpl<>,
                  public CompilerElements::SmallObject
    {
    protected:
      // A copy or, from a temporary, the text itself: each kind passes its
      // lexeme down to here without a copy on every level.
      Token (std::string const& lexeme, unsigned long line)
          : lexeme_ (lexeme), line_ (line)
      {
      }

      // A named rvalue reference is itself an lvalue, so std::move is needed here; without it the
      // text would be copied after all.
      Token (std::string&& lexeme, unsigned long line)
          : lexeme_ (std::move (lexeme)), line_ (line)
      {
      }

    public:
      // Virtual because a TokenPtr may hold a derived kind: destroying a StringLiteral through the
      // base must also free its value string.
      virtual ~Token () noexcept {}

      // By reference: the parsers compare the lexemes of every token with
      // many texts, and a token never changes. Copy it to keep it beyond
      // the token.
      std::string const&
      lexeme () const
      {
        return lexeme_;
      }

      unsigned long
      line () const
      {
        return line_;
      }

      // The base version writes the lexeme as it stands, without quotes or line number. A kind
      // that should look different in messages overrides this, and both stream operators pick it
      // up.
      virtual void
      print (std::ostream& o) const
      {
        o << lexeme_;
      }

    private:
      std::string lexeme_;
      // Set at construction and not checked; EndOfStream uses 0, so 0 does not point to a place in
      // the input.
      unsigned long line_;
    };

    typedef Utility::ReferenceCounting::StrictPtr<Token> TokenPtr;
    typedef std::vector<TokenPtr> TokenList;

    // A null pointer writes nothing and leaves the stream as it was, so callers may print a token
    // that is absent. Without this overload the stream would print the address.
    inline std::ostream&
    operator<< (std::ostream& o, Token const* t)
    {
      if (t != 0) t->print (o);
      return o;
    }

    inline std::ostream&
    operator<< (std::ostream& o, TokenPtr const& t)
    {
      // Goes on to the pointer overload above, which keeps the null check in one place.
      return o << t.in ();
    }

    // Final: the driver and the parsers test every token for it.
    class EndOfStream final : public Token
    {
    public:
      // The text is a fixed marker for messages, not input. The character array becomes a
      // temporary string, so the rvalue constructor of Token is chosen.
      EndOfStream ()
          : Token ("<end-of-stream>", 0)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<EndOfStream> EndOfStreamPtr;

    class Keyword : public Token
    {
    public:
      Keyword (std::string const& lexeme, unsigned long line)
          : Token (lexeme, line)
      {
      }

      // Without std::move the call would pick the const reference constructor of Token and copy
      // the text. The other kinds with this pair of constructors depend on it in the same way.
      Keyword (std::string&& lexeme, unsigned long line)
          : Token (std::move (lexeme), line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<Keyword> KeywordPtr;

    class Punctuation : public Token
    {
    public:
      Punctuation (std::string const& lexeme, unsigned long line)
          : Token (lexeme, line)
      {
      }

      Punctuation (std::string&& lexeme, unsigned long line)
          : Token (std::move (lexeme), line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<Punctuation> PunctuationPtr;

    class Operator : public Token
    {
    public:
      Operator (std::string const& lexeme, unsigned long line)
          : Token (lexeme, line)
      {
      }

      Operator (std::string&& lexeme, unsigned long line)
          : Token (std::move (lexeme), line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<Operator> OperatorPtr;

    // A name with "::" inside that does not begin with "::".
    class Identifier : public Token
    {
    public:
      Identifier (std::string const& lexeme, unsigned long line)
          : Token (lexeme, line)
      {
      }

      Identifier (std::string&& lexeme, unsigned long line)
          : Token (std::move (lexeme), line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<Identifier> IdentifierPtr;

    // A dynamic_cast to Identifier also succeeds for this class and for ScopedIdentifier, so code
    // that treats them differently has to test for the derived kinds first.
    class SimpleIdentifier : public Identifier
    {
    public:
      SimpleIdentifier (std::string const& lexeme, unsigned long line)
          : Identifier (lexeme, line)
      {
      }

      SimpleIdentifier (std::string&& lexeme, unsigned long line)
          : Identifier (std::move (lexeme), line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<SimpleIdentifier>
    SimpleIdentifierPtr;

    class ScopedIdentifier : public Identifier
    {
    public:
      ScopedIdentifier (std::string const& lexeme, unsigned long line)
          : Identifier (lexeme, line)
      {
      }

      ScopedIdentifier (std::string&& lexeme, unsigned long line)
          : Identifier (std::move (lexeme), line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<ScopedIdentifier>
    ScopedIdentifierPtr;

    class Literal : public Token
    {
    protected:
      // Protected, so a literal is created as one of the derived kinds, while a LiteralPtr can
      // still refer to any of them.
      Literal (std::string const& lexeme, unsigned long line)
          : Token (lexeme, line)
      {
      }

      Literal (std::string&& lexeme, unsigned long line)
          : Token (std::move (lexeme), line)
      {
      }
    };

    typedef Utility::ReferenceCounting::StrictPtr<Literal> LiteralPtr;

    class BooleanLiteral : public Literal
    {
    public:
      BooleanLiteral (std::string const& lexeme, unsigned long line)
          : Literal (lexeme, line)
      {
      }

      BooleanLiteral (std::string&& lexeme, unsigned long line)
          : Literal (std::move (lexeme), line)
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
      // The lexeme is taken by value and moved on, so one constructor serves both copies and
      // temporaries. Value and lexeme are stored as given, and nothing here checks that they
      // agree.
      CharacterLiteral (char value, std::string lexeme, unsigned long line)
          : Literal (std::move (lexeme), line), value_ (value)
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
      // The value is unsigned, so it can't hold a negative number. With value 16 and lexeme
      // "0x10", value gives 16 while print writes 0x10, the spelling passed in.
      IntegerLiteral (std::uint64_t value,
                      std::string lexeme,
                      unsigned long line)
          : Literal (std::move (lexeme), line), value_ (value)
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
      // Two strings are kept: the value for use as data and the lexeme for messages. Each is moved
      // into its place, so a caller that passes temporaries pays for no copy.
      StringLiteral (std::string value, std::string lexeme, unsigned long line)
          : Literal (std::move (lexeme), line), value_ (std::move (value))
      {
      }

      // Returns a copy, unlike lexeme, so the result may outlive the token.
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
