#ifndef CODE_GENERATION_KIT_INDENTATION_BUFFER_HPP
#define CODE_GENERATION_KIT_INDENTATION_BUFFER_HPP

#include <ios>
#include <streambuf>
#include <string>

#include "CodeGenerationKit/Indentation/Copy.hpp"

#include "Utility/ExH/Compound.hpp"
#include "Utility/ExH/Logic/DescriptiveException.hpp"

namespace Indentation
{
  // A sink of characters: one stage of the chain between a stream and the
  // buffer it had before.
  template <typename C>
  class Buffer
  {
  public:
    class Exception_ {};
    typedef Utility::ExH::Compound<Exception_,
                                   Utility::ExH::Logic::DescriptiveException>
    Exception;

    class EndOfStream_ {};
    typedef Utility::ExH::Compound<EndOfStream_, Exception> EndOfStream;

    typedef std::char_traits<C> traits_type;
    typedef typename traits_type::char_type char_type;
    typedef typename traits_type::int_type int_type;

  public:
    virtual ~Buffer () {}

    // The code of a character when the text was accepted; end-of-file when
    // the final destination refused a character.
    virtual int_type
    put (char_type c) = 0;

    // Puts n characters as put would one by one, stopping at the first
    // that is refused; returns how many were accepted. Stages override it
    // to pass runs on whole.
    virtual std::streamsize
    put (char_type const* s, std::streamsize n)
    {
      for (std::streamsize i (0); i < n; ++i)
      {
        if (traits_type::eq_int_type (put (s[i]), traits_type::eof ()))
          return i;
      }

      return n;
    }

    // Pushes out everything still held.
    virtual void
    unbuffer () = 0;
  };


  // The last stage: hands the filtered text to a stream buffer.
  template <typename C>
  class FromStreamBufAdapter : public Buffer<C>
  {
  public:
    typedef typename Buffer<C>::traits_type traits_type;
    typedef typename Buffer<C>::char_type char_type;
    typedef typename Buffer<C>::int_type int_type;

  public:
    explicit
    FromStreamBufAdapter (std::basic_streambuf<C>& b)
        : buffer_ (b)
    {
    }

    virtual ~FromStreamBufAdapter () {}

    virtual int_type
    put (char_type c)
    {
      return buffer_.sputc (c);
    }

    // A run that fits the buffer's put area is copied there, as sputc
    // would store each character; anything else goes through sputn.
    virtual std::streamsize
    put (char_type const* s, std::streamsize n)
    {
      char_type* const p (PutArea::next (buffer_));

      if (p != 0 && PutArea::end (buffer_) - p >= n)
      {
        traits_type::copy (p, s, static_cast<std::size_t> (n));
        PutArea::advance (buffer_, static_cast<int> (n));
        return n;
      }

      return buffer_.sputn (s, n);
    }

    virtual void
    unbuffer ()
    {
      try
      {
        if (buffer_.pubsync () == 0) return;
      }
      catch (std::ios_base::failure const&)
      {
      }

      throw typename Buffer<C>::Exception (
        "underlying std::streambuf::sync failed");
    }

  private:
    // The put area of another stream buffer, reached through the members
    // that every stream buffer has for its derived classes.
    struct PutArea : std::basic_streambuf<C>
    {
      typedef std::basic_streambuf<C> Base;

      static char_type*
      next (Base& b)
      {
        return (b.*&PutArea::pptr) ();
      }

      static char_type*
      end (Base& b)
      {
        return (b.*&PutArea::epptr) ();
      }

      static void
      advance (Base& b, int n)
      {
        (b.*&PutArea::pbump) (n);
      }
    };

    std::basic_streambuf<C>& buffer_;
  };


  // The first stage: the stream buffer that the filtered stream writes
  // to. Text collects in a small put area and reaches the filter a run at
  // a time (when the area is full, when the implanter hands out the filter
  // and when the chain is taken down): the filter sees the same characters
  // in the same order, without a call per insertion. Flushing the stream
  // pushes nothing out: what follows may still change how the filter lays
  // out what it holds.
  template <typename C>
  class ToStreamBufAdapter : public std::basic_streambuf<C>
  {
  public:
    typedef typename Buffer<C>::traits_type traits_type;
    typedef typename Buffer<C>::char_type char_type;
    typedef typename Buffer<C>::int_type int_type;

  public:
    explicit
    ToStreamBufAdapter (Buffer<C>& b)
        : buffer_ (b)
    {
      this->setp (area_, area_ + area_size);
    }

    virtual ~ToStreamBufAdapter () {}

    // Hands the put area to the filter. False when the filter refused a
    // character: that one stays with the filter, those after it are
    // dropped, as a stream drops text after a refusal.
    bool
    drain ()
    {
      std::streamsize const n (this->pptr () - this->pbase ());
      this->setp (area_, area_ + area_size);

      return n == 0 || buffer_.put (area_, n) == n;
    }

  protected:
    virtual int
    sync ()
    {
      return 0;
    }

    virtual int_type
    overflow (int_type c)
    {
      if (!drain ()) return traits_type::eof ();

      // End-of-file asks for room, not for a character.
      if (traits_type::eq_int_type (c, traits_type::eof ()))
      {
        return traits_type::not_eof (c);
      }

      return this->sputc (traits_type::to_char_type (c));
    }

    // A run longer than the area goes to the filter whole.
    virtual std::streamsize
    xsputn (char_type const* s, std::streamsize n)
    {
      if (n <= this->epptr () - this->pptr ())
      {
        Detail::copy (this->pptr (), s, static_cast<std::size_t> (n));
        this->pbump (static_cast<int> (n));
        return n;
      }

      return put_past_area (s, n);
    }

  private:
    // Kept out of xsputn, which runs for every insertion: what it needs
    // would cost every call.
#if defined (__GNUC__)
    __attribute__ ((noinline))
#endif
    std::streamsize
    put_past_area (char_type const* s, std::streamsize n)
    {
      if (!drain ()) return 0;

      if (n < area_size)
      {
        traits_type::copy (this->pptr (), s, static_cast<std::size_t> (n));
        this->pbump (static_cast<int> (n));
        return n;
      }

      return buffer_.put (s, n);
    }

    static std::streamsize const area_size = 4096;

    Buffer<C>& buffer_;
    char_type area_[area_size];
  };
}

#endif
