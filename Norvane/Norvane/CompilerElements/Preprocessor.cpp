#include "Norvane/CompilerElements/Preprocessor.hpp"

#include <deque>
#include <iostream>
#include <locale>
#include <string>
#include <vector>

namespace Norvane
{
  namespace CompilerElements
  {
    namespace CPP
    {
      // Final, so that the preprocessor's next reaches it without a
      // virtual call: it runs once for every character of the input.
      class Preprocessor::PreprocessorImpl final : public TokenStream<Token>
      {
      public:
        explicit
        PreprocessorImpl (TokenStream<char>& input_)
            : locale (std::locale::classic ()),
              state (code),
              line (1),
              input (input_),
              line_pos (0),
              scan_pos (0)
        {
        }

        virtual ~PreprocessorImpl () {}

        // The line reader: hands out one output line at a time, after the
        // directive recogniser has seen it. The line is kept in an array
        // with a read position; it is handed out from the front.
        virtual Token
        next ()
        {
          if (line_pos == line_buffer.size ()) read_line ();

          return line_buffer[line_pos++];
        }

      private:
        // Reads the next output line. Kept out of line, so that handing out
        // a character, which happens once for every one, stays short.
#if defined(__GNUC__)
        __attribute__ ((noinline))
#endif
        void
        read_line ()
        {
          {
            line_buffer.clear ();
            line_pos = 0;

            bool end (false);

            while (true)
            {
              while (true)
              {
                Token t;

                if (pending.empty () && char_pushback.empty ())
                {
                  // Most characters mean nothing to the scanner in any
                  // state; they are stored without it, until one that
                  // may.
                  int c;

                  while (plain (c = input.next ()))
                    line_buffer.emplace_back (static_cast<char> (c), line);

                  t = scan (c);
                }
                else
                {
                  t = next_token ();
                }

                if (t == Token::eos)
                {
                  end = true;
                  break;
                }

                // The same token, built in its place from its parts: a copy
                // of the whole would wait for the parts just stored.
                line_buffer.emplace_back (static_cast<char> (t), t.line ());

                if (is (t, '\n')) break;
              }

              // Every output line ends with a newline, the last one included.
              if (end && !line_buffer.empty () && !is (line_buffer.back (), '\n'))
              {
                line_buffer.push_back (Token ('\n', line_buffer.back ().line ()));
              }

              if (!line_buffer.empty ()) recognise ();

              if (!line_buffer.empty () || end) break;
            }

            if (end) line_buffer.push_back (Token::eos);
          }
        }

      private:
        enum State
        {
          code,
          string_literal,
          char_literal
        };

        class EOS {};

      private:
        static bool
        is (Token const& t, char c)
        {
          return t == Token (c, 0);
        }

        int
        read_char ()
        {
          if (!char_pushback.empty ())
          {
            int c (char_pushback.front ());
            char_pushback.pop_front ();
            return c;
          }

          return input.next ();
        }

        void
        put_back_char (int c)
        {
          char_pushback.push_front (c);
        }

        static Token
        make (int c, unsigned long l)
        {
          return Token (static_cast<char> (c), l);
        }

        // The character scanner. A backslash-newline starts it over; that is
        // a loop here so that a long run of continuations cannot exhaust the
        // stack. Part of the line reader's loop, which then builds each
        // character's token where it is kept instead of copying it there.
#if defined(__GNUC__)
        __attribute__ ((always_inline))
#endif
        inline Token
        next_token ()
        {
          if (!pending.empty ())
          {
            Token t (pending.front ());
            pending.pop_front ();
            return t;
          }

          return scan (read_char ());
        }

        // A character that stands for itself in every state, with nothing
        // pending: what the scanner would make of it without looking.
        static bool
        plain (int c)
        {
          switch (c)
          {
          case -1:
          case '\'':
          case '"':
          case '\n':
          case '/':
          case '\\':
            return false;
          default:
            return true;
          }
        }

        // The scanner from a character just read.
#if defined(__GNUC__)
        __attribute__ ((always_inline))
#endif
        inline Token
        scan (int c)
        {
          while (true)
          {
            unsigned long l (line);

            if (c == -1) return Token::eos;

            if (state == code)
            {
              switch (c)
              {
              case '\'':
                state = char_literal;
                return make (c, l);
              case '"':
                state = string_literal;
                return make (c, l);
              case '\n':
                ++line;
                return make (c, l);
              case '/':
                {
                  int c2 (read_char ());

                  if (c2 == '*') return block_comment (l);
                  if (c2 == '/') return line_comment (l);

                  put_back_char (c2);
                  return make (c, l);
                }
              case '\\':
                break; // escape, below
              default:
                return make (c, l);
              }
            }
            else
            {
              int closing (state == string_literal ? '"' : '\'');

              if (c == closing)
              {
                state = code;
                return make (c, l);
              }

              if (c == '\n')
              {
                ++line;
                return make (c, l);
              }

              if (c != '\\') return make (c, l);
            }

            // Escape: c is a backslash, in any state.
            l = line;
            int c2 (read_char ());

            switch (c2)
            {
            case -1:
              put_back_char (-1);
              return make ('\\', l);
            case '\n':
              ++line;

              // The continuation vanishes; scanning goes on after it.
              if (!pending.empty ())
              {
                Token t (pending.front ());
                pending.pop_front ();
                return t;
              }

              c = read_char ();
              continue;
            case '"':
              if (state == code) state = string_literal;
              pending.push_back (make ('"', l));
              return make ('\\', l);
            case '\'':
              if (state == code) state = char_literal;
              pending.push_back (make ('\'', l));
              return make ('\\', l);
            default:
              put_back_char (c2);
              return make ('\\', l);
            }
          }
        }

        // After slash and asterisk: the whole comment is one blank on the
        // line where it began; its newlines are counted but not handed out.
        Token
        block_comment (unsigned long l)
        {
          int c (read_char ());

          while (true)
          {
            if (c == -1)
            {
              pending.push_back (Token::eos);
              return make (' ', l);
            }

            if (c == '\n') ++line;

            if (c == '*')
            {
              c = read_char ();
              if (c == '/') return make (' ', l);
              continue; // examine the follower afresh
            }

            c = read_char ();
          }
        }

        // After two slashes: the comment and its newline become one newline.
        Token
        line_comment (unsigned long l)
        {
          while (true)
          {
            int c (read_char ());

            if (c == -1)
            {
              pending.push_back (Token::eos);
              return make ('\n', l);
            }

            if (c == '\n')
            {
              ++line;
              return make ('\n', l);
            }
          }
        }

        // Directive recogniser over the current line, read in place: it
        // changes the line only once it has finished reading it. The end of
        // the line reads as the end of the stream.
        Token
        scan_next ()
        {
          if (scan_pos == line_buffer.size ()) throw EOS ();
          return line_buffer[scan_pos++];
        }

        // Gives back the token scan_next returned last.
        void
        scan_back ()
        {
          --scan_pos;
        }

        static bool
        blank (Token const& t)
        {
          return is (t, ' ') || is (t, '\t');
        }

        void
        drop_line ()
        {
          Token nl ('\n', line_buffer.front ().line ());
          line_buffer.clear ();
          line_buffer.push_back (nl);
        }

        void
        recognise ()
        {
          scan_pos = 0;

          try
          {
            Token t (scan_next ());
            while (blank (t)) t = scan_next ();

            if (!is (t, '#')) return;

            t = scan_next ();
            while (blank (t)) t = scan_next ();

            std::string name;

            if (std::isalpha (static_cast<char> (t), locale))
            {
              while (std::isalpha (static_cast<char> (t), locale))
              {
                name += static_cast<char> (t);
                t = scan_next ();
              }

              scan_back ();
            }

            if (name == "include") scan_include ();
            else drop_line ();
          }
          catch (EOS const&)
          {
            drop_line ();
          }

          // A quote left open on a directive line must not swallow the lines
          // after it: whatever the line held, scanning resumes in code.
          state = code;
        }

        void
        invalid_include (Token const& t)
        {
          std::cerr << t.line () << ": invalid include directive" << std::endl;
          throw EOS ();
        }

        void
        scan_include ()
        {
          Token t (scan_next ());
          while (blank (t)) t = scan_next ();

          char closing;
          char const* word;

          if (is (t, '"'))
          {
            closing = '"';
            word = "__qinclude";
          }
          else if (is (t, '<'))
          {
            closing = '>';
            word = "__binclude";
          }
          else
          {
            invalid_include (t);
            return;
          }

          std::string file;

          while (true)
          {
            t = scan_next ();

            if (is (t, closing)) break;
            if (is (t, '\n')) invalid_include (t);

            file += static_cast<char> (t);
          }

          unsigned long l (t.line ());

          std::string text (word);
          text += " \"";
          text += file;
          text += "\";\n";

          line_buffer.clear ();

          for (std::string::const_iterator i (text.begin ()); i != text.end (); ++i)
          {
            line_buffer.push_back (Token (*i, l));
          }
        }

      private:
        std::locale locale;
        State state;
        unsigned long line;
        TokenStream<char>& input;
        std::deque<int> char_pushback;
        std::deque<Token> pending;
        std::vector<Token> line_buffer;
        std::vector<Token>::size_type line_pos;
        std::vector<Token>::size_type scan_pos;
      };


      Preprocessor::
      Preprocessor (TokenStream<char>& input)
          : impl_ (new PreprocessorImpl (input))
      {
      }

      Preprocessor::
      ~Preprocessor ()
      {
      }

      Token Preprocessor::
      next ()
      {
        return impl_->next ();
      }
    }
  }
}
