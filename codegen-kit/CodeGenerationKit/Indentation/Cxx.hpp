#ifndef CODE_GENERATION_KIT_INDENTATION_CXX_HPP
#define CODE_GENERATION_KIT_INDENTATION_CXX_HPP

#if defined (__SSE2__)
#include <emmintrin.h>
#endif

#include "CodeGenerationKit/Indentation/Buffer.hpp"
#include "CodeGenerationKit/Indentation/Hold.hpp"

namespace Indentation
{
  // Lays out brace-structured text written flush left: braces on lines of
  // their own, two blanks per level, ';' ends its line outside literals.
  // A line is indented when its first character arrives, and the line break
  // that ends a line is written only when the next line begins, so that a
  // later '}' or ';' can still rearrange it.
  template <typename C>
  class Cxx : public Buffer<C>
  {
  public:
    typedef typename Buffer<C>::traits_type traits_type;
    typedef typename Buffer<C>::char_type char_type;
    typedef typename Buffer<C>::int_type int_type;

    class Full {};

  public:
    explicit
    Cxx (Buffer<C>& out)
        : out_ (out),
          level_ (0),
          spaces_ (2),
          literal_ (code),
          batching_ (false),
          skip_ (0)
    {
    }

    virtual ~Cxx () {}

    virtual int_type
    put (char_type c)
    {
      return put_one (c);
    }

    using Buffer<C>::put;

    // A run is laid out into a buffer of the filter's own and handed to
    // the output in one piece. Should the output refuse some of it, the
    // run is laid out again from the state it started in, character rules
    // and all, against the output itself: what the output took the first
    // time is skipped, and the refusal then leaves the filter exactly as
    // a character at a time would have.
    virtual std::streamsize
    put (char_type const* s, std::streamsize n)
    {
      // Short runs, and a hold grown large (a long run of line breaks),
      // are not worth the copy of the starting state.
      if (n < 32 || hold_.size () > 4096) return put_direct (s, n);

      unsigned long const level (level_);
      Literal const literal (literal_);
      saved_.clear ();
      saved_.append (hold_.data (), hold_.size ());

      batch_.clear ();
      batching_ = true;
      put_direct (s, n);
      batching_ = false;

      std::streamsize const total (
        static_cast<std::streamsize> (batch_.size ()));
      std::streamsize const written (
        total == 0 ? 0 : out_.put (batch_.data (), total));

      if (written == total) return n;

      level_ = level;
      literal_ = literal;
      hold_.clear ();
      hold_.append (saved_.data (), saved_.size ());

      skip_ = written;
      std::streamsize const taken (put_direct (s, n));
      skip_ = 0;

      return taken;
    }

    virtual void
    unbuffer ()
    {
      if (hold_.empty ()) return;

      std::streamsize const n (static_cast<std::streamsize> (hold_.size ()));
      std::streamsize const written (out_.put (hold_.data (), n));

      hold_.drop_front (static_cast<std::size_t> (written));

      if (written < n)
        throw typename Buffer<C>::EndOfStream ("unable to flush buffer");
    }

  private:
    // Characters that no rule looks at pass on in runs once nothing is
    // held: what put does for each of them then is to write it.
    std::streamsize
    put_direct (char_type const* s, std::streamsize n)
    {
      std::streamsize i (0);

      while (i < n)
      {
        char_type const c (s[i]);

        // A line break is only held: the commonest rule, taken here.
        if (c == '\n')
        {
          hold_.push_back (c);
          ++i;
          continue;
        }

        if (!plain_char (c))
        {
          // Laid out into the batch with nothing held, a ';' or a quote
          // right after a run only goes on: no line to indent, no brace
          // to join, nothing before it to write.
          if (batching_ && hold_.empty () &&
              (c == ';' || c == '"' || c == '\''))
          {
            batch_.push_back (c);

            if (c != ';') toggle (c == '"' ? string_literal : char_literal);
            else if (literal_ == code) ensure_new_line ();

            ++i;
            continue;
          }

          if (traits_type::eq_int_type (put_one (c), traits_type::eof ()))
            return i;

          ++i;
          continue;
        }

        std::streamsize const end (plain_end (s, i + 1, n));

        std::streamsize const taken (plain_run (s + i, end - i));
        if (taken < end - i) return i + taken;

        i = end;
      }

      return n;
    }

    // What put does with one character.
    int_type
    put_one (char_type c)
    {
      int_type result (traits_type::to_int_type (c));

      try
      {
        switch (c)
        {
        case ';':
          {
            bool closes_brace (false);

            if (hold_.size () > 1 && hold_.back () == '\n')
            {
              std::size_t i (hold_.size ());
              while (i != 0 && hold_[i - 1] == '\n') --i;

              if (i != 0 && hold_[i - 1] == '}')
              {
                while (hold_.back () == '\n') hold_.pop_back ();
                closes_brace = true;
              }
            }

            if (at_line_start ()) indent ();

            hold_.push_back (c);
            result = write ();

            if (closes_brace)
            {
              hold_.push_back ('\n');
              hold_.push_back ('\n');
            }

            if (literal_ == code) ensure_new_line ();
            break;
          }
        case '"':
          {
            if (hold_.empty () || hold_.back () != '\\')
              toggle (string_literal);

            result = plain (c);
            break;
          }
        case '\'':
          {
            if (hold_.empty () || hold_.back () != '\\')
              toggle (char_literal);

            result = plain (c);
            break;
          }
        case '\n':
        case '\\':
          {
            hold_.push_back (c);
            break;
          }
        case '{':
          {
            ensure_new_line ();
            if (at_line_start ()) indent ();

            hold_.push_back (c);
            result = write ();

            ensure_new_line ();
            ++level_;
            break;
          }
        case '}':
          {
            if (level_ != 0) --level_;

            // Empty lines before a closing brace are dropped.
            while (hold_.size () >= 2 &&
                   hold_.back () == '\n' &&
                   hold_[hold_.size () - 2] == '\n')
            {
              hold_.pop_back ();
            }

            ensure_new_line ();
            if (at_line_start ()) indent ();

            // Held, so that a ';' after it can join its line.
            hold_.push_back (c);
            hold_.push_back ('\n');
            hold_.push_back ('\n');
            break;
          }
        default:
          {
            result = plain (c);
            break;
          }
        }
      }
      catch (Full const&)
      {
        result = traits_type::eof ();
      }

      return result;
    }

    enum Literal
    {
      code,
      string_literal,
      char_literal
    };

    typedef Detail::Hold<C> Hold;

  private:
    // The first position from i on, n at most, whose character put looks
    // at. Runs are long and these characters few, so they are searched
    // sixteen at a time where the processor allows.
    static std::streamsize
    plain_end (char_type const* s, std::streamsize i, std::streamsize n)
    {
#if defined (__SSE2__)
      if (sizeof (char_type) == 1)
      {
        __m128i const line_break (_mm_set1_epi8 ('\n'));
        __m128i const quote (_mm_set1_epi8 ('"'));
        __m128i const apostrophe (_mm_set1_epi8 ('\''));
        __m128i const semicolon (_mm_set1_epi8 (';'));
        __m128i const backslash (_mm_set1_epi8 ('\\'));
        __m128i const open (_mm_set1_epi8 ('{'));
        __m128i const close (_mm_set1_epi8 ('}'));

        for (; i + 16 <= n; i += 16)
        {
          __m128i const v (_mm_loadu_si128 (
            reinterpret_cast<__m128i const*> (s + i)));

          __m128i const hit (
            _mm_or_si128 (
              _mm_or_si128 (
                _mm_or_si128 (_mm_cmpeq_epi8 (v, line_break),
                              _mm_cmpeq_epi8 (v, quote)),
                _mm_or_si128 (_mm_cmpeq_epi8 (v, apostrophe),
                              _mm_cmpeq_epi8 (v, semicolon))),
              _mm_or_si128 (_mm_cmpeq_epi8 (v, backslash),
                            _mm_or_si128 (_mm_cmpeq_epi8 (v, open),
                                          _mm_cmpeq_epi8 (v, close)))));

          int const mask (_mm_movemask_epi8 (hit));
          if (mask != 0) return i + __builtin_ctz (static_cast<unsigned> (mask));
        }
      }
#endif
      while (i < n && plain_char (s[i])) ++i;
      return i;
    }

    // The characters that put looks at: line break, '"', '\'', ';',
    // '\\', '{' and '}'.
    static bool
    plain_char (char_type c)
    {
      static bool const special[256] = {
        false, false, false, false, false, false, false, false,
        false, false, true,  false, false, false, false, false,
        false, false, false, false, false, false, false, false,
        false, false, false, false, false, false, false, false,
        false, false, true,  false, false, false, false, true,
        false, false, false, false, false, false, false, false,
        false, false, false, false, false, false, false, false,
        false, false, false, true,  false, false, false, false,
        false, false, false, false, false, false, false, false,
        false, false, false, false, false, false, false, false,
        false, false, false, false, false, false, false, false,
        false, false, false, false, true,  false, false, false,
        false, false, false, false, false, false, false, false,
        false, false, false, false, false, false, false, false,
        false, false, false, false, false, false, false, false,
        false, false, false, true,  false, true,  false, false};

      return !special[static_cast<unsigned char> (c)];
    }

    // A run of ordinary characters, written as put would write them one
    // by one: what is held, the indentation a line start is due, then the
    // run, in one piece. A refusal leaves held what put would have left.
    std::streamsize
    plain_run (char_type const* s, std::streamsize n)
    {
      if (hold_.empty ())
      {
        std::streamsize const written (emit (s, n));

        // The refused character stays held.
        if (written < n) hold_.push_back (s[written]);
        return written;
      }

      std::size_t const held (hold_.size ());
      bool const line_start (at_line_start ());
      std::size_t const blanks (line_start ? level_ * spaces_ : 0);

      if (batching_)
      {
        batch_.append (hold_.data (), held);
        batch_.append_blanks (blanks);
        batch_.append (s, static_cast<std::size_t> (n));
        hold_.clear ();
        return n;
      }

      hold_.append_blanks (blanks);
      hold_.append (s, static_cast<std::size_t> (n));

      std::streamsize const total (
        static_cast<std::streamsize> (held + blanks) + n);
      std::streamsize const written (emit (hold_.data (), total));

      if (written == total)
      {
        hold_.clear ();
        return n;
      }

      std::size_t const w (static_cast<std::size_t> (written));

      if (w < held)
      {
        // Refused in what was held: the rest of it stays; the first
        // character of the run with it unless an indentation was due,
        // which would never have been made.
        hold_.truncate (held);
        hold_.drop_front (w);
        if (!line_start) hold_.push_back (s[0]);
        return 0;
      }

      if (w < held + blanks)
      {
        // Refused in the indentation: that blank is held, the others
        // were never made.
        hold_.clear ();
        hold_.push_back (' ');
        return 0;
      }

      std::streamsize const k (
        written - static_cast<std::streamsize> (held + blanks));
      hold_.clear ();
      hold_.push_back (s[k]);
      return k;
    }

    int_type
    plain (char_type c)
    {
      if (at_line_start ()) indent ();

      hold_.push_back (c);
      return write ();
    }

    bool
    at_line_start () const
    {
      return !hold_.empty () && hold_.back () == '\n';
    }

    // An unescaped quote opens its kind of literal, or closes it.
    void
    toggle (Literal quoted)
    {
      literal_ = literal_ == quoted ? code : quoted;
    }

    void
    ensure_new_line ()
    {
      if (hold_.empty () || hold_.back () != '\n') hold_.push_back ('\n');
    }

    // A refused character stays held together with everything behind it.
    int_type
    write ()
    {
      if (hold_.empty ()) return traits_type::not_eof (traits_type::eof ());

      std::streamsize const n (static_cast<std::streamsize> (hold_.size ()));
      char_type const last (hold_.back ());
      std::streamsize const written (emit (hold_.data (), n));

      hold_.drop_front (static_cast<std::size_t> (written));

      if (written < n) throw Full ();

      return traits_type::to_int_type (last);
    }

    // The blanks are made as they are accepted: a refused one is held,
    // the ones after it are never made.
    void
    indent ()
    {
      write ();

      char_type const* const blanks (Detail::blanks<C> ());
      std::streamsize const chunk (
        static_cast<std::streamsize> (Detail::blank_row));

      for (std::streamsize left (static_cast<std::streamsize> (
             level_ * spaces_));
           left > 0;)
      {
        std::streamsize const n (left < chunk ? left : chunk);
        std::streamsize const written (emit (blanks, n));

        if (written < n)
        {
          hold_.push_back (' ');
          throw Full ();
        }

        left -= n;
      }
    }

    // Where the laid-out text goes: the batch while a run is laid out
    // whole, the output otherwise, less what a refused batch had already
    // given it.
    std::streamsize
    emit (char_type const* s, std::streamsize n)
    {
      if (batching_)
      {
        batch_.append (s, static_cast<std::size_t> (n));
        return n;
      }

      if (skip_ != 0)
      {
        std::streamsize const k (skip_ < n ? skip_ : n);
        skip_ -= k;
        if (k == n) return n;
        return k + out_.put (s + k, n - k);
      }

      return out_.put (s, n);
    }

  private:
    Buffer<C>& out_;
    unsigned long level_;
    unsigned long spaces_;
    Literal literal_;
    Hold hold_;

    bool batching_;
    std::streamsize skip_;
    Hold batch_;
    Hold saved_;
  };
}

#endif
