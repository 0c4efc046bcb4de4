/*
 * Splits a stream of line-numbered characters into language tokens, one per call of next. It skips
 * white space and offers the first character to the literal readers, then to the name reader, the
 * operators and the punctuation, in that order. These share one lookahead buffer, which is drained
 * before the source is read again, so characters given back come round first. Names are sorted by
 * tables that the constructor fills and derived classes can extend. Errors go to std::cerr, and
 * text that yields no token is dropped up to a ';'.
 */
#include "Norvane/IDL2/LexicalAnalyzer.hpp"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <limits>

namespace Norvane
{
  namespace IDL2
  {
    namespace
    {
      typedef LexicalAnalyzer::CharToken CharToken;

      CharToken const&
      eos ()
      {
        return CharToken::eos;
      }

      // Tests a character token against a character without ever touching
      // the end token's character.
      bool
      is (CharToken const& c, char ch)
      {
        return c != eos () && static_cast<char> (c) == ch;
      }

      // The whole text against a literal, without measuring the literal.
      template <std::size_t N>
      bool
      equals (std::string const& s, char const (&literal)[N])
      {
        // N counts the terminating NUL, so "TRUE" has N equal to 5 and four characters are
        // compared. The size test comes first and keeps memcmp inside the text.
        return s.size () == N - 1 &&
          std::memcmp (s.data (), literal, N - 1) == 0;
      }

      bool
      is_octal (char ch)
      {
        return ch >= '0' && ch <= '7';
      }

      TokenPtr
      end_of_stream ()
      {
        return TokenPtr (new EndOfStream);
      }
    }

    // locale_ is declared before ctype_ and so is built first. The facet reference stays valid
    // because locale_ lives as long as the lexer; swapping the two members would take the facet
    // from an unbuilt locale.
    LexicalAnalyzer::
    LexicalAnalyzer (CharStream& is)
        : locale_ ("C"),
          ctype_ (std::use_facet<std::ctype<char> > (locale_)),
          source_ (is)
    {
      // "string", "wstring", "TRUE" and "FALSE" are left out on purpose of lookup: identifier
      // decides about them after the keyword test, the first two by what follows them.
      char const* const keywords[] = {
        "abstract", "attribute", "__binclude", "case", "const", "custom",
        "default", "exception", "enum", "factory", "getraises", "in",
        "inout", "interface", "__qinclude", "local", "module", "native",
        "oneway", "out", "private", "public", "raises", "readonly",
        "sequence", "setraises", "struct", "supports", "switch",
        "truncatable", "typedef", "typeid", "typeprefix", "union",
        "valuetype"
      };

      for (char const* k : keywords) keyword_set_.insert (k);

      // Built-in type names. Inner nodes are built apart and copied in with
      // their subtrees.
      identifier_tree_["Object"];
      identifier_tree_["ValueBase"];
      identifier_tree_["any"];
      identifier_tree_["boolean"];
      identifier_tree_["char"];
      identifier_tree_["double"];
      identifier_tree_["float"];

      {
        IdentifierTreeNode long_;
        // The empty word lets "long" stand alone as well as before "double" or "long".
        long_[""];
        long_["double"];
        long_["long"];
        identifier_tree_["long"] = long_;
      }

      identifier_tree_["octet"];
      identifier_tree_["short"];
      identifier_tree_["string"];

      {
        IdentifierTreeNode unsigned_long;
        unsigned_long[""];
        unsigned_long["long"];

        // There is no empty word at this level, so "unsigned" alone is not a complete name, while
        // "unsigned short", "unsigned long" and "unsigned long long" are.
        IdentifierTreeNode unsigned_;
        unsigned_["long"] = unsigned_long;
        unsigned_["short"];

        identifier_tree_["unsigned"] = unsigned_;
      }

      identifier_tree_["void"];
      identifier_tree_["wchar"];
      identifier_tree_["wstring"];

      // Only the single colon is listed; next hands "::" to identifier before this table is
      // consulted.
      char const* const punctuation[] = {
        ":", ",", "{", "}", "(", ")", "<", ">", ";"
      };

      for (char const* p : punctuation) punctuation_set_.insert (p);

      // "<<" and ">>" are here while "<" and ">" are punctuation. As next tries operators first,
      // ">>" comes out as one operator and "> >" as two punctuation tokens.
      char const* const operators[] = {
        "+", "&", "~", "/", "=", "<<", "*", "|", "%", "-", ">>", "^"
      };

      for (char const* o : operators) operator_set_.insert (o);
    }

    LexicalAnalyzer::
    ~LexicalAnalyzer ()
    {
    }

    // Character classes. Only the "C" classes count, so no byte of 0x80 or
    // above is a letter, digit or white space.

    inline bool LexicalAnalyzer::
    is_space (CharToken const& c) const
    {
      // The end test must come first, since converting the end token to char throws. The three
      // tests below rely on the same order.
      return c != eos () &&
        ctype_.is (std::ctype_base::space, static_cast<char> (c));
    }

    inline bool LexicalAnalyzer::
    is_alpha (CharToken const& c) const
    {
      return c != eos () &&
        ctype_.is (std::ctype_base::alpha, static_cast<char> (c));
    }

    inline bool LexicalAnalyzer::
    is_digit (CharToken const& c) const
    {
      return c != eos () &&
        ctype_.is (std::ctype_base::digit, static_cast<char> (c));
    }

    inline bool LexicalAnalyzer::
    is_xdigit (CharToken const& c) const
    {
      return c != eos () &&
        ctype_.is (std::ctype_base::xdigit, static_cast<char> (c));
    }

    inline bool LexicalAnalyzer::
    is_name_char (CharToken const& c) const
    {
      return is_alpha (c) || is_digit (c) || is (c, '_');
    }

    // Lookup aids.

    void LexicalAnalyzer::WordFilter::
    update (std::set<std::string> const& words)
    {
      // The size stands in for a version number. It starts at the largest size_t, so the first
      // call builds the tables; later, a word added by a derived constructor changes the size and
      // forces a rebuild. Exchanging one word for another would keep the size and go unnoticed.
      if (indexed_ == words.size ()) return;

      std::fill (lengths_, lengths_ + 256, 0);
      words_.clear ();

      for (std::set<std::string>::const_iterator i (words.begin ());
           i != words.end ();
           ++i)
      {
        add (*i);
        words_.insert (*i);
      }

      indexed_ = words.size ();
    }

    void LexicalAnalyzer::WordFilter::
    update (std::map<std::string, IdentifierTreeNode> const& words)
    {
      // Works like the set version but indexes only the first words of the names, and leaves
      // words_ alone because the caller searches the map itself.
      if (indexed_ == words.size ()) return;

      std::fill (lengths_, lengths_ + 256, 0);

      for (std::map<std::string, IdentifierTreeNode>::const_iterator
             i (words.begin ());
           i != words.end ();
           ++i)
        add (i->first);

      indexed_ = words.size ();
    }

    void LexicalAnalyzer::TableIndex::
    update (std::set<std::string> const& set)
    {
      // The index stores pointers into the set. Insertion leaves std::set elements where they are,
      // so the pointers survive growth, but erasing an entry would leave one dangling until the
      // next rebuild.
      if (indexed_ == set.size ()) return;

      for (std::size_t c (0); c < 256; ++c) by_char_[c].clear ();

      // An empty entry would match no character.
      for (std::set<std::string>::const_iterator i (set.begin ());
           i != set.end ();
           ++i)
      {
        if (!i->empty ())
          by_char_[static_cast<unsigned char> ((*i)[0])].push_back (&*i);
      }

      indexed_ = set.size ();
    }

    // Doubles the ring and unrolls it so that the front lands in slot 0. With 16 slots and head_
    // at 5, element 11 comes from old slot (5 + 11) & 15 = 0 and goes to new slot 11.
    void LexicalAnalyzer::Lookahead::
    grow ()
    {
      std::vector<CharToken> b (buffer_.size () * 2);

      for (std::size_t i (0); i < size_; ++i) b[i] = (*this)[i];

      // The copy above still reads through the old data_, head_ and mask_, so these change only
      // now, and together. The mask works as a modulus only while the size is a power of two: 32
      // slots give mask 31.
      buffer_.swap (b);
      data_ = buffer_.data ();
      mask_ = buffer_.size () - 1;
      head_ = 0;
    }

    // Character access.

    LexicalAnalyzer::CharToken LexicalAnalyzer::
    get ()
    {
      // Characters already read ahead or given back precede what the source still holds, so the
      // source is asked only when the buffer is empty.
      if (lookahead_.empty ()) return source_.next ();

      CharToken c (lookahead_.front ());
      lookahead_.pop_front ();
      return c;
    }

    LexicalAnalyzer::CharToken LexicalAnalyzer::
    peek ()
    {
      // Reads at most one character, which stays buffered for the following get. The end token is
      // buffered like a character.
      if (lookahead_.empty ()) lookahead_.push_back (source_.next ());
      return lookahead_.front ();
    }

    LexicalAnalyzer::CharToken LexicalAnalyzer::
    peek_more ()
    {
      while (lookahead_.size () < 2) lookahead_.push_back (source_.next ());
      // Index 1 is the character after the one peek shows; neither is consumed.
      return lookahead_[1];
    }

    void LexicalAnalyzer::
    ret (CharToken const& t)
    {
      // Goes to the front, so several characters must be given back last one first to be read
      // again in their old order.
      lookahead_.push_front (t);
    }

    LexicalAnalyzer::CharToken LexicalAnalyzer::
    skip_space (CharToken c)
    {
      while (is_space (c)) c = get ();
      // The returned character is already consumed: the caller has to use it or hand it to ret.
      // The skipped white space is gone for good.
      return c;
    }

    // Dispatch.

    TokenPtr LexicalAnalyzer::
    next ()
    {
      for (;;)
      {
        CharToken c (skip_space (get ()));

        if (c == eos ()) return end_of_stream ();

        TokenPtr token;

        // A literal reader that fails has printed its message and used up input, yet leaves c as
        // it was. The later tests do not match a quote or a digit, so c falls through to the error
        // below and the rest of the statement is skipped.
        if (character_literal (c, token)) return token;
        if (string_literal (c, token)) return token;
        if (integer_literal (c, token)) return token;

        if (is_alpha (c) || is (c, '_')) return identifier (c);

        // The peeked character stays unread when it is not a second colon.
        if (is (c, ':') && is (peek (), ':')) return identifier (c);

        // Operators go before punctuation so that "<<" is seen whole. For a single '<' the
        // operator test only peeks at the next character, fails, and leaves "<" to the punctuation
        // table.
        if (operator_ (c, token)) return token;
        if (punctuation (c, token)) return token;

        std::cerr << c.line () << ": error: unable to derive any token "
                  << "from '" << static_cast<char> (c) << "'" << std::endl;

        // Resynchronise after the next ';'.
        while (!is (c, ';'))
        {
          c = skip_space (get ());
          if (c == eos ()) return end_of_stream ();
        }
      }
    }

    // Returns a pointer into the set, or null when no entry fits. The caller must have ruled out
    // the end token, since c is converted to char at once.
    std::string const* LexicalAnalyzer::
    match_table (CharToken const& c,
                 std::set<std::string> const& set,
                 TableIndex& index)
    {
      char const ch (static_cast<char> (c));

      // The entries whose first character is ch, in the set's order.
      index.update (set);

      std::vector<std::string const*> const& entries (
        index.by_char_[static_cast<unsigned char> (ch)]);

      for (std::vector<std::string const*>::const_iterator i (entries.begin ());
           i != entries.end ();
           ++i)
      {
        std::string const& e (**i);

        // A one-character entry matches without looking further. In a set holding both "<" and
        // "<<", the shorter sorts first and would win, which is why the two lengths live in
        // separate sets.
        if (e.size () != 2) return &e;

        // The second character is consumed only on a match; otherwise it stays buffered for the
        // next entry or the next token.
        if (is (peek (), e[1]))
        {
          get ();
          return &e;
        }
      }

      return 0;
    }

    bool LexicalAnalyzer::
    operator_ (CharToken c, TokenPtr& token)
    {
      if (c == eos ()) return false;

      unsigned long line (c.line ());

      if (std::string const* e =
            match_table (c, operator_set_, operator_index_))
      {
        token = TokenPtr (new Operator (*e, line));
        return true;
      }

      return false;
    }

    bool LexicalAnalyzer::
    punctuation (CharToken c, TokenPtr& token)
    {
      if (c == eos ()) return false;

      unsigned long line (c.line ());

      if (std::string const* e =
            match_table (c, punctuation_set_, punctuation_index_))
      {
        token = TokenPtr (new Punctuation (*e, line));
        return true;
      }

      return false;
    }

    // Names.

    TokenPtr LexicalAnalyzer::
    identifier (CharToken c)
    {
      // The form of the name picks the token class: "a" is plain, "a::b" relative, "::a" and
      // "::a::b" absolute. Only plain names are checked against the keywords and type names.
      enum { plain, relative, absolute } kind (plain);

      if (c == eos ())
      {
        std::cerr << "error: invalid identifier" << std::endl;
        return end_of_stream ();
      }

      unsigned long const line (c.line ());
      std::string lexeme;

      if (is (c, ':'))
      {
        // next calls with ':' only after peeking a second one, so the mismatch branch below serves
        // other callers.
        CharToken colon (get ());

        if (!is (colon, ':'))
        {
          // At the end of the input there is no line of its own to show;
          // the first colon's stands in.
          std::cerr << "error: "
                    << (colon == eos () ? line : colon.line ())
                    << ": ':' expected." << std::endl;
          return end_of_stream ();
        }

        lexeme = "::";
        kind = absolute;
        c = get ();
      }

      if (!is_alpha (c) && !is (c, '_'))
      {
        std::cerr << "error: invalid identifier" << std::endl;
        return end_of_stream ();
      }

      lexeme += static_cast<char> (c);

      for (;;)
      {
        // Each character is taken, and the one after the word given back:
        // the same as looking before taking, without the read-ahead for
        // every character of the word.
        CharToken t (get ());

        while (is_name_char (t))
        {
          lexeme += static_cast<char> (t);
          t = get ();
        }

        // Given back even when it is the end token, so that the following call of next meets the
        // end again.
        ret (t);

        if (t == eos ())
        {
          std::cerr << "warning: no new line at the end of file" << std::endl;
          break;
        }

        // t is already back at the front, so peek_more shows the character behind it. A lone
        // colon, as after a case label, ends the name and remains unread.
        if (!is (t, ':') || !is (peek_more (), ':')) break;

        get ();
        get ();
        lexeme += "::";
        // An absolute name keeps its kind however many parts follow.
        if (kind == plain) kind = relative;
      }

      if (kind == absolute)
        return TokenPtr (new ScopedIdentifier (std::move (lexeme), line));

      if (kind == relative)
        return TokenPtr (new Identifier (std::move (lexeme), line));

      // Most words are neither keywords nor built-in type names; the
      // filters tell so without a search.
      keyword_filter_.update (keyword_set_);

      // The filter can say yes wrongly but not no: a word sharing first letter and length with a
      // keyword passes, and the hash lookup then decides.
      if (keyword_filter_.may_hold (lexeme) &&
          keyword_filter_.words_.count (lexeme) != 0)
        return TokenPtr (new Keyword (std::move (lexeme), line));

      // "string<10>" gives a keyword and "string name" a simple identifier; white space before '<'
      // makes no difference. This has to come before the type name lookup, where both words are
      // complete names and would be returned as identifiers straight away.
      if (equals (lexeme, "string") || equals (lexeme, "wstring"))
      {
        CharToken d (skip_space (get ()));
        ret (d);

        if (is (d, '<'))
          return TokenPtr (new Keyword (std::move (lexeme), line));
      }

      type_name_filter_.update (identifier_tree_.children_);

      if (type_name_filter_.may_hold (lexeme))
      {
        std::map<std::string, IdentifierTreeNode>::const_iterator i (
          identifier_tree_.children_.find (lexeme));

        // On success lexeme has grown to the full name, with single spaces: "unsigned", a line
        // break and "long" become "unsigned long". On failure it is unchanged and the words read
        // ahead are back in the buffer.
        if (i != identifier_tree_.children_.end () &&
            traverse_identifier_tree (lexeme, i->second))
        {
          return TokenPtr (new SimpleIdentifier (std::move (lexeme), line));
        }
      }

      if (equals (lexeme, "TRUE") || equals (lexeme, "FALSE"))
        return TokenPtr (new BooleanLiteral (std::move (lexeme), line));

      return TokenPtr (new SimpleIdentifier (std::move (lexeme), line));
    }

    // Reads one word for the type name walk, recording in consumed what it takes apart from
    // leading white space, so the caller can undo the read. False means that the first character
    // cannot start a word.
    bool LexicalAnalyzer::
    read_simple_identifier (std::string& text, std::deque<CharToken>& consumed)
    {
      CharToken c (skip_space (get ()));
      // Recorded before it is tested, so that a character that starts no word, or the end token,
      // can be given back too.
      consumed.push_back (c);

      if (!is_alpha (c) && !is (c, '_')) return false;

      text += static_cast<char> (c);

      for (;;)
      {
        // Peeking leaves the character after the word in the buffer, so consumed holds just the
        // word.
        CharToken t (peek ());

        if (t == eos ())
        {
          std::cerr << "warning: no new line at the end of file" << std::endl;
          return true;
        }

        if (!is_name_char (t)) return true;

        consumed.push_back (get ());
        text += static_cast<char> (t);
      }
    }

    // Follows the tree as far as the input matches and takes the longest name. For "unsigned long
    // x" it reads "long", then "x", finds no child for "x", gives it back and accepts "unsigned
    // long" through the empty word.
    bool LexicalAnalyzer::
    traverse_identifier_tree (std::string& name, IdentifierTreeNode const& node)
    {
      // A leaf ends the name without reading on, so nothing after "short" is touched.
      if (node.children_.empty ()) return true;

      std::string text;
      std::deque<CharToken> consumed;

      if (read_simple_identifier (text, consumed))
      {
        std::map<std::string, IdentifierTreeNode>::const_iterator i (
          node.children_.find (text));

        if (i != node.children_.end () &&
            traverse_identifier_tree (text, i->second))
        {
          // name changes only once the rest has matched, so a failed branch leaves it intact.
          name += " ";
          name += text;
          return true;
        }
      }

      // Give the words back so that they are read again in order.
      for (std::deque<CharToken>::reverse_iterator i (consumed.rbegin ());
           i != consumed.rend ();
           ++i)
      {
        // Backwards, because ret pushes to the front: "int" goes back as t, n, i. A deeper call
        // has already returned its own characters, which lie behind these.
        ret (*i);
      }

      // After a failed step, the name is still complete if this node may end one.
      return node.children_.find ("") != node.children_.end ();
    }

    // Literals.

    std::pair<char, std::size_t> LexicalAnalyzer::
    scan_char (char const* s)
    {
      std::ctype<char> const& ct (ctype_);

      // NUL marks the end of the text here, so an empty body is refused.
      if (*s == '\0') throw Format ();

      if (*s != '\\') return std::make_pair (*s, std::size_t (1));

      // After a lone backslash this is the terminating NUL. It matches no case and is not octal,
      // so it ends in Format.
      char const e (s[1]);

      switch (e)
      {
      case '"': return std::make_pair ('"', std::size_t (2));
      case '\'': return std::make_pair ('\'', std::size_t (2));
      case '?': return std::make_pair ('?', std::size_t (2));
      case '\\': return std::make_pair ('\\', std::size_t (2));
      case 'a': return std::make_pair ('\a', std::size_t (2));
      case 'b': return std::make_pair ('\b', std::size_t (2));
      case 'f': return std::make_pair ('\f', std::size_t (2));
      case 'n': return std::make_pair ('\n', std::size_t (2));
      case 'r': return std::make_pair ('\r', std::size_t (2));
      case 't': return std::make_pair ('\t', std::size_t (2));
      case 'v': return std::make_pair ('\v', std::size_t (2));
      case 'x':
        {
          unsigned int v (0);
          std::size_t n (0);

          // Takes at most two digits: "\x41" gives 4 * 16 + 1 = 65 and a length of 4, and in
          // "\x414" the last 4 is left over. Two digits cannot exceed 255, so no range check is
          // needed.
          while (n < 2 && s[2 + n] != '\0' &&
                 ct.is (std::ctype_base::xdigit, s[2 + n]))
          {
            char const d (ct.toupper (s[2 + n]));
            v = v * 16 + (ct.is (std::ctype_base::digit, d)
                          ? d - '0'
                          : d - 'A' + 10);
            ++n;
          }

          if (n == 0) throw Format ();

          return std::make_pair (
            static_cast<char> (static_cast<unsigned char> (v)), 2 + n);
        }
      default:
        break;
      }

      // Unknown escapes such as \q are rejected here, as are \8 and \9.
      if (!is_octal (e)) throw Format ();

      unsigned int v (0);
      std::size_t n (0);

      // The terminating NUL is not an octal digit, so the loop stops at the end of the text by
      // itself.
      while (n < 3 && is_octal (s[1 + n]))
      {
        v = v * 8 + (s[1 + n] - '0');
        ++n;
      }

      // Three octal digits can exceed a byte: \377 is 255 and passes, \400 is 256 and fails.
      if (v > 255) throw Format ();

      return std::make_pair (
        static_cast<char> (static_cast<unsigned char> (v)), 1 + n);
    }

    std::string LexicalAnalyzer::
    scan_string (std::string const& body)
    {
      std::string result;

      // A raw NUL ends the text, as it would for a C string.
      for (char const* p (body.c_str ()); *p != '\0';)
      {
        std::pair<char, std::size_t> r (scan_char (p));

        // Refuses escapes that decode to zero, such as \0 or \x00, so a decoded string holds no
        // NUL. A character literal does accept them.
        if (r.first == '\0') throw Format ();

        result += r.first;
        p += r.second;
      }

      return result;
    }

    // Takes the digits without prefix or sign. Leading zeros are skipped, so "000" leaves no
    // digits to add and gives 0.
    std::uint64_t LexicalAnalyzer::
    scan_integer (std::string const& digits, unsigned short base)
    {
      std::ctype<char> const& ct (ctype_);

      std::uint64_t const max (std::numeric_limits<std::uint64_t>::max ());

      std::string::size_type i (0);
      while (i < digits.size () && digits[i] == '0') ++i;

      std::uint64_t value (0);

      for (; i < digits.size (); ++i)
      {
        char const ch (ct.toupper (digits[i]));
        unsigned int d;

        if (ct.is (std::ctype_base::digit, ch)) d = ch - '0';
        else if (ct.is (std::ctype_base::xdigit, ch)) d = ch - 'A' + 10;
        else throw Format ();

        if (d >= base) throw Format ();

        // Checked before the multiply-add so that nothing ever wraps.
        if (value > (max - d) / base) throw Boundary ();

        value = value * base + d;
      }

      return value;
    }

    // Collects the digits first and converts afterwards. "0x1F" gives the lexeme "0x1F", the
    // digits "1F" and the value 31; "017" gives the digits "17" in base 8 and the value 15. token
    // is set only on success.
    bool LexicalAnalyzer::
    integer_literal (CharToken c, TokenPtr& token)
    {
      if (!is_digit (c)) return false;

      unsigned long const line (c.line ());
      // Putting the first digit back lets the code below read the number uniformly through peek
      // and get.
      ret (c);

      std::string lexeme;
      std::string digits;
      unsigned short base (10);
      bool done (false);

      if (is (c, '0'))
      {
        lexeme += static_cast<char> (get ());

        CharToken t (peek ());

        if (is (t, 'x') || is (t, 'X'))
        {
          lexeme += static_cast<char> (get ());
          base = 16;
        }
        else if (t != eos () && is_octal (static_cast<char> (t)))
        {
          base = 8;
        }
        else
        {
          // 0 on its own, also before 8 or 9.
          digits = "0";
          done = true;
        }
      }

      while (!done)
      {
        CharToken t (peek ());

        // The character that ends the number is only peeked at and stays for the next token. The
        // octal case tests for the end itself because is_octal takes a plain char.
        bool const of_base (
          base == 16 ? is_xdigit (t)
          : base == 8 ? t != eos () && is_octal (static_cast<char> (t))
          : is_digit (t));

        if (!of_base) break;

        char const ch (static_cast<char> (get ()));
        lexeme += ch;
        digits += ch;
      }

      try
      {
        // Reached with no digits when nothing valid follows "0x".
        if (digits.empty ()) throw Format ();

        token = TokenPtr (
          new IntegerLiteral (scan_integer (digits, base), lexeme, line));

        return true;
      }
      catch (Format const&)
      {
        std::cerr << "error: invalid integer literal format" << std::endl;
      }
      catch (Boundary const&)
      {
        std::cerr << "error: integer literal is too big" << std::endl;
      }

      return false;
    }

    // Keeps the escapes undecoded, so the body can serve both as source text for the lexeme and as
    // input for the scan functions.
    bool LexicalAnalyzer::
    read_quoted_body (char quote, std::string& body)
    {
      for (;;)
      {
        CharToken c (get ());

        if (c == eos ()) return true;

        char const ch (static_cast<char> (c));

        if (ch == quote) return false;

        body += ch;

        // The escaped character never ends the body.
        if (ch == '\\')
        {
          // Taken without comparing it to the quote, so a\"b is read as one body of four
          // characters.
          CharToken e (get ());
          if (e == eos ()) return true;
          body += static_cast<char> (e);
        }
      }
    }

    // Running into the end of input is reported but does not stop the decoding of what was read.
    bool LexicalAnalyzer::
    character_literal (CharToken c, TokenPtr& token)
    {
      if (!is (c, '\'')) return false;

      unsigned long const line (c.line ());

      std::string body;

      if (read_quoted_body ('\'', body))
      {
        std::cerr << "error: end of file while reading character literal"
                  << std::endl;
      }

      try
      {
        std::pair<char, std::size_t> r (scan_char (body.c_str ()));

        // The one decoded character must use up the whole body: 'ab' decodes one of two characters
        // and is refused, while '\x41' uses all four.
        if (r.second != body.size ()) throw Format ();

        token = TokenPtr (new CharacterLiteral (r.first, body, line));
        return true;
      }
      catch (Format const&)
      {
        std::cerr << "error: invalid character literal format" << std::endl;
      }

      return false;
    }

    // Expects the opening quote to be consumed already. string_literal calls it once per segment.
    std::string LexicalAnalyzer::
    string_literal_trailer ()
    {
      std::string body;

      if (read_quoted_body ('"', body))
      {
        std::cerr << "error: end of file while reading string literal"
                  << std::endl;
      }

      return body;
    }

    bool LexicalAnalyzer::
    string_literal (CharToken c, TokenPtr& token)
    {
      if (!is (c, '"')) return false;

      unsigned long const line (c.line ());

      std::string lexeme;
      std::string value;

      try
      {
        for (;;)
        {
          std::string body (string_literal_trailer ());

          // Decoding segment by segment keeps an escape from running across the join: "\x4" "1"
          // yields character 4 followed by '1', not 'A'.
          value += scan_string (body);
          lexeme += '"';
          lexeme += body;
          lexeme += '"';

          // Adjacent segments join, across any white space.
          CharToken d (skip_space (get ()));

          if (is (d, '"'))
          {
            // The lexeme shows one space between segments, whatever white space stood there, while
            // value gets none: "ab" "cd" has the value abcd.
            lexeme += ' ';
            continue;
          }

          // The first character after the last segment belongs to the next token.
          ret (d);
          break;
        }
      }
      catch (Format const&)
      {
        std::cerr << "error: invalid string literal format" << std::endl;
        return false;
      }

      // Built only after the last segment decoded, and given the line of the first opening quote.
      token = TokenPtr (new StringLiteral (value, lexeme, line));
      return true;
    }
  }
}
