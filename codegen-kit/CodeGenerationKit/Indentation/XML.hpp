#ifndef CODE_GENERATION_KIT_INDENTATION_XML_HPP
#define CODE_GENERATION_KIT_INDENTATION_XML_HPP

#include <algorithm>

#include "CodeGenerationKit/Indentation/Buffer.hpp"
#include "CodeGenerationKit/Indentation/Hold.hpp"

namespace Indentation
{
  // Indents XML written flush left by element nesting, two blanks a level.
  // A line's indentation depends also on the tags it closes, so a whole line
  // is held and written only once it is complete: at the smaller of the
  // nesting at its start and at its end.
  template <typename C>
  class XML : public Buffer<C>
  {
  public:
    typedef typename Buffer<C>::traits_type traits_type;
    typedef typename Buffer<C>::char_type char_type;
    typedef typename Buffer<C>::int_type int_type;

    class Full {};

  public:
    explicit
    XML (Buffer<C>& out)
        : out_ (out),
          level_ (0),
          line_start_level_ (0),
          spaces_ (2),
          state_ (outside)
    {
    }

    virtual ~XML () {}

    virtual int_type
    put (char_type c)
    {
      return put_one (c);
    }

    using Buffer<C>::put;

    // As put would one by one. A character that no rule looks at is only
    // held, so the text between two such characters is held in one piece.
    virtual std::streamsize
    put (char_type const* s, std::streamsize n)
    {
      std::streamsize i (0);

      while (i < n)
      {
        std::streamsize j (i);
        while (j < n && plain (s[j])) ++j;

        if (j != i)
        {
          hold_.append (s + i, static_cast<std::size_t> (j - i));
          i = j;
          continue;
        }

        if (traits_type::eq_int_type (put_one (s[i]), traits_type::eof ()))
          return i;

        ++i;
      }

      return n;
    }

    virtual void
    unbuffer ()
    {
      try
      {
        write (indentation ());
      }
      catch (Full const&)
      {
        throw typename Buffer<C>::EndOfStream ("unable to flush buffer");
      }
    }

  private:
    int_type
    put_one (char_type c)
    {
      switch (c)
      {
      case '<':
        {
          if (state_ == outside)
          {
            ++level_;
            state_ = tag;
          }
          break;
        }
      case '/':
        {
          if (state_ == tag)
          {
            // After '<' it is an end tag: undo the '<' and end the element.
            level_ -= last_is ('<') ? 2 : 1;
            if (level_ < 0) level_ = 0;
          }
          break;
        }
      case '!':
      case '?':
        {
          // A comment, declaration or processing instruction opens nothing.
          if (state_ == tag && last_is ('<'))
          {
            --level_;
            if (level_ < 0) level_ = 0;
          }
          break;
        }
      case '"':
        {
          if (state_ == tag) state_ = value;
          else if (state_ == value) state_ = tag;
          break;
        }
      case '>':
        {
          if (state_ == tag) state_ = outside;
          break;
        }
      default:
        break;
      }

      if (c != '\n')
      {
        hold_.push_back (c);
        return traits_type::to_int_type (c);
      }

      try
      {
        write (indentation ());
      }
      catch (Full const&)
      {
        return traits_type::eof ();
      }

      hold_.push_back ('\n');

      // A tag broken across lines continues one level deeper.
      if (state_ == tag)
      {
        for (unsigned long i (0); i < spaces_; ++i) hold_.push_back (' ');
      }

      line_start_level_ = level_;

      return traits_type::to_int_type (c);
    }

    enum State
    {
      outside,
      tag,
      value
    };

  private:
    // The characters put looks at: line break, '<', '/', '!', '?', '"'
    // and '>'.
    static bool
    plain (char_type c)
    {
      switch (c)
      {
      case '\n': case '<': case '/': case '!': case '?': case '"': case '>':
        return false;
      default:
        return true;
      }
    }

    bool
    last_is (char_type c) const
    {
      return !hold_.empty () && hold_.back () == c;
    }

    unsigned long
    indentation () const
    {
      return static_cast<unsigned long> (
        std::min (level_, line_start_level_)) * spaces_;
    }

    // A line break counts as written only once its blanks are. The text
    // between line breaks goes out in runs; a character counts as written
    // once the output took it, as it would one at a time.
    void
    write (unsigned long blanks)
    {
      while (!hold_.empty ())
      {
        char_type const* const first (hold_.data ());
        char_type const* const brk (
          traits_type::find (first, hold_.size (), char_type ('\n')));
        std::size_t const run (brk == 0 ? hold_.size ()
                                        : static_cast<std::size_t> (brk - first));

        if (run != 0)
        {
          std::streamsize const n (static_cast<std::streamsize> (run));
          std::streamsize const written (out_.put (first, n));
          hold_.drop_front (static_cast<std::size_t> (written));
          if (written < n) throw Full ();
          continue;
        }

        if (traits_type::eq_int_type (out_.put (char_type ('\n')),
                                      traits_type::eof ()))
        {
          throw Full ();
        }

        for (unsigned long left (blanks); left > 0;)
        {
          std::streamsize const n (static_cast<std::streamsize> (
            left < Detail::blank_row ? left : Detail::blank_row));
          if (out_.put (Detail::blanks<C> (), n) < n) throw Full ();
          left -= static_cast<unsigned long> (n);
        }

        hold_.drop_front (1);
      }
    }

    // The held line, oldest character first.
    typedef Detail::Hold<C> Hold;

  private:
    Buffer<C>& out_;
    long level_;
    long line_start_level_;
    unsigned long spaces_;
    State state_;
    Hold hold_;
  };
}

#endif
