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
            : buffer_ (16), data_ (buffer_.data ()), mask_ (15),
              head_ (0), size_ (0)
        {
        }

        Lookahead (Lookahead const&) = delete;
        Lookahead& operator= (Lookahead const&) = delete;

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
          return data_[head_];
        }

        CharToken const&
        operator[] (std::size_t i) const
        {
          return data_[(head_ + i) & mask_];
        }

        void
        pop_front ()
        {
          head_ = (head_ + 1) & mask_;
          --size_;
        }

        void
        push_back (CharToken const& t)
        {
          if (size_ > mask_) grow ();
          data_[(head_ + size_) & mask_] = t;
          ++size_;
        }

        void
        push_front (CharToken const& t)
        {
          if (size_ > mask_) grow ();
          head_ = (head_ + mask_) & mask_;
          data_[head_] = t;
          ++size_;
        }

      private:
        // Out of line: it almost never runs, and the operations above stay
        // small enough to be inlined where characters are read.
        void
        grow ();

        // The storage, a power of two long, with its start and its length
        // less one kept at hand.
        std::vector<CharToken> buffer_;
        CharToken* data_;
        std::size_t mask_;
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
      // The character access below runs for every character of the input.
      // No language level changes it, so it is final: the calls from this
      // class's own operations are then direct and short.
      virtual CharToken
      skip_space (CharToken c) final;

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
      get () final;

      virtual CharToken
      peek () final;

      virtual CharToken
      peek_more () final;

      virtual void
      ret (CharToken const& t) final;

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
