#ifndef NORVANE_IDL2_LEXICAL_ANALYZER_HPP
#define NORVANE_IDL2_LEXICAL_ANALYZER_HPP

#include <cstddef>
#include <cstdint>
#include <deque>
#include <locale>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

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

      // The characters read ahead or given back, front first: a ring that
      // grows when full. It holds one or two characters nearly always and
      // is used for every character of the input.
      class Lookahead
      {
      public:
        Lookahead ()
            : buffer_ (16), head_ (0), size_ (0)
        {
        }

        bool
        empty () const
        {
          return size_ == 0;
        }

        std::size_t
        size () const
        {
          return size_;
        }

        CharToken const&
        front () const
        {
          return buffer_[head_];
        }

        CharToken const&
        operator[] (std::size_t i) const
        {
          return buffer_[(head_ + i) & (buffer_.size () - 1)];
        }

        void
        pop_front ()
        {
          head_ = (head_ + 1) & (buffer_.size () - 1);
          --size_;
        }

        void
        push_back (CharToken const& t)
        {
          if (size_ == buffer_.size ()) grow ();
          buffer_[(head_ + size_) & (buffer_.size () - 1)] = t;
          ++size_;
        }

        void
        push_front (CharToken const& t)
        {
          if (size_ == buffer_.size ()) grow ();
          head_ = (head_ + buffer_.size () - 1) & (buffer_.size () - 1);
          buffer_[head_] = t;
          ++size_;
        }

      private:
        void
        grow ()
        {
          std::vector<CharToken> b (buffer_.size () * 2);

          for (std::size_t i (0); i < size_; ++i) b[i] = (*this)[i];

          buffer_.swap (b);
          head_ = 0;
        }

        std::vector<CharToken> buffer_; // a power of two long
        std::size_t head_;
        std::size_t size_;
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
      // A quick "certainly not" for membership of a word in a set of
      // words, by its first character and its length. The tables it
      // stands for only grow, and only while the lexers are constructed;
      // it is rebuilt whenever the table's size has changed.
      struct WordFilter
      {
        WordFilter ()
            : indexed_ (std::size_t (-1))
        {
        }

        void
        update (std::set<std::string> const& words);

        void
        update (std::map<std::string, IdentifierTreeNode> const& words);

        void
        add (std::string const& w)
        {
          lengths_[static_cast<unsigned char> (w[0])] |=
            std::uint32_t (1) << (w.size () < 31 ? w.size () : 31);
        }

        bool
        may_hold (std::string const& w) const
        {
          return (lengths_[static_cast<unsigned char> (w[0])] >>
                  (w.size () < 31 ? w.size () : 31)) & 1;
        }

        std::size_t indexed_;
        std::uint32_t lengths_[256]; // bit n: a word of length n (31: longer)

        // The words of a set, for membership by hash; empty for a map.
        std::unordered_set<std::string> words_;
      };

      // The entries of an operator or punctuation set by first character,
      // each list in the set's order; rebuilt like the filters.
      struct TableIndex
      {
        TableIndex ()
            : indexed_ (std::size_t (-1))
        {
        }

        void
        update (std::set<std::string> const& set);

        std::size_t indexed_;
        std::vector<std::string const*> by_char_[256];
      };

      // Reads up to the closing quote, which is consumed; true when the
      // input ended first.
      bool
      read_quoted_body (char quote, std::string& body);

      // The walk shared by operator_ and punctuation: the first entry in
      // ascending order that matches wins.
      std::string const*
      match_table (CharToken const& c,
                   std::set<std::string> const& set,
                   TableIndex& index);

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

      // The character classes of locale_, looked up once: every character
      // is classified, often more than once.
      std::ctype<char> const& ctype_;

      CharStream& source_;
      Lookahead lookahead_;
      std::set<std::string> keyword_set_;
      IdentifierTreeNode identifier_tree_;
      std::set<std::string> punctuation_set_;
      std::set<std::string> operator_set_;

    private:
      WordFilter keyword_filter_;
      WordFilter type_name_filter_;
      TableIndex punctuation_index_;
      TableIndex operator_index_;
    };
  }
}

#endif
