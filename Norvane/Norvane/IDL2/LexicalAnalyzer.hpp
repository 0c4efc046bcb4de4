#ifndef NORVANE_IDL2_LEXICAL_ANALYZER_HPP
#define NORVANE_IDL2_LEXICAL_ANALYZER_HPP

#include <cstddef>
#include <cstdint>
#include <deque>
#include <locale>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "Norvane/CompilerElements/PreprocessorToken.hpp"
#include "Norvane/CompilerElements/TokenStream.hpp"
#include "Norvane/IDL2/Token.hpp"

namespace Norvane
{
  namespace IDL2
  {
    // Turns the preprocessor's characters into IDL2 tokens. Higher language
    // levels derive from this class and only add keywords.
    class LexicalAnalyzer
        : public CompilerElements::TokenStream<TokenPtr>
    {
    public:
      typedef CompilerElements::CPP::Token CharToken;
      typedef CompilerElements::TokenStream<CharToken> CharStream;

      // Malformed literal / integer value that does not fit.
      class Format {};
      class Boundary {};

      // A node of the tree of built-in type names. A node without children
      // ends a name; an inner node ends one only when it has a child under
      // the empty word.
      class IdentifierTreeNode
      {
      public:
        IdentifierTreeNode&
        operator[] (char const* word)
        {
          return children_[word];
        }

        std::map<std::string, IdentifierTreeNode> children_;
      };

    public:
      // Reads nothing yet; the source must outlive the lexer.
      explicit
      LexicalAnalyzer (CharStream& is);

      // Never null; an EndOfStream token once the input is used up.
      virtual TokenPtr
      next ();

      virtual ~LexicalAnalyzer ();

    protected:
      virtual CharToken
      skip_space (CharToken c);

      virtual TokenPtr
      identifier (CharToken c);

      virtual bool
      punctuation (CharToken c, TokenPtr& token);

      virtual bool
      operator_ (CharToken c, TokenPtr& token);

      virtual bool
      character_literal (CharToken c, TokenPtr& token);

      virtual bool
      string_literal (CharToken c, TokenPtr& token);

      virtual std::string
      string_literal_trailer ();

      virtual bool
      integer_literal (CharToken c, TokenPtr& token);

      virtual CharToken
      get ();

      virtual CharToken
      peek ();

      virtual CharToken
      peek_more ();

      virtual void
      ret (CharToken const& t);

    protected:
      bool
      read_simple_identifier (std::string& text,
                              std::deque<CharToken>& consumed);

      bool
      traverse_identifier_tree (std::string& name,
                                IdentifierTreeNode const& node);

      // The decoded character and the number of source characters used.
      std::pair<char, std::size_t>
      scan_char (char const* s);

      std::string
      scan_string (std::string const& body);

      std::uint64_t
      scan_integer (std::string const& digits, unsigned short base);

    private:
      // Reads up to the closing quote, which is consumed; true when the
      // input ended first.
      bool
      read_quoted_body (char quote, std::string& body);

      // The walk shared by operator_ and punctuation: the first entry in
      // ascending order that matches wins.
      std::string const*
      match_table (CharToken const& c, std::set<std::string> const& set);

      bool is_space (CharToken const& c) const;
      bool is_alpha (CharToken const& c) const;
      bool is_digit (CharToken const& c) const;
      bool is_xdigit (CharToken const& c) const;
      bool is_name_char (CharToken const& c) const;

    public:
      LexicalAnalyzer (LexicalAnalyzer const&) = delete;
      LexicalAnalyzer& operator= (LexicalAnalyzer const&) = delete;

    protected:
      std::locale locale_;
      CharStream& source_;
      std::deque<CharToken> lookahead_;
      std::set<std::string> keyword_set_;
      IdentifierTreeNode identifier_tree_;
      std::set<std::string> punctuation_set_;
      std::set<std::string> operator_set_;
    };
  }
}

#endif
