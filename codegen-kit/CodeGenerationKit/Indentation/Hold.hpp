#ifndef CODE_GENERATION_KIT_INDENTATION_HOLD_HPP
#define CODE_GENERATION_KIT_INDENTATION_HOLD_HPP

#include <cstddef>
#include <string>

#include "CodeGenerationKit/Indentation/Copy.hpp"

namespace Indentation
{
  namespace Detail
  {
    // Characters held back by a filter, oldest first: a queue that is
    // emptied whole far more often than it grows, and that holds a few
    // characters as a rule (line breaks, a brace, an indentation with the
    // run behind it, a line of XML), so it lives in the filter itself
    // until it outgrows that.
    template <typename C>
    class Hold
    {
    public:
      typedef std::char_traits<C> traits_type;
      typedef C char_type;

      Hold ()
          : data_ (local_), head_ (0), tail_ (0), capacity_ (local_size)
      {
      }

      ~Hold ()
      {
        if (data_ != local_) delete[] data_;
      }

      bool
      empty () const
      {
        return head_ == tail_;
      }

      std::size_t
      size () const
      {
        return tail_ - head_;
      }

      char_type
      back () const
      {
        return data_[tail_ - 1];
      }

      // The i-th character from the oldest.
      char_type
      operator[] (std::size_t i) const
      {
        return data_[head_ + i];
      }

      char_type const*
      data () const
      {
        return data_ + head_;
      }

      void
      push_back (char_type c)
      {
        if (tail_ == capacity_) reserve (1);
        data_[tail_++] = c;
      }

      void
      append_blanks (std::size_t n)
      {
        if (capacity_ - tail_ < n) reserve (n);

        // An indentation is a few blanks as a rule.
        if (n <= blank_row) Detail::copy (data_ + tail_, blanks<C> (), n);
        else traits_type::assign (data_ + tail_, n, char_type (' '));

        tail_ += n;
      }

      void
      append (char_type const* s, std::size_t n)
      {
        if (capacity_ - tail_ < n) reserve (n);
        Detail::copy (data_ + tail_, s, n);
        tail_ += n;
      }

      // Keeps the first n characters.
      void
      truncate (std::size_t n)
      {
        tail_ = head_ + n;
        if (empty ()) clear ();
      }

      void
      pop_back ()
      {
        --tail_;
        if (empty ()) clear ();
      }

      void
      drop_front (std::size_t n)
      {
        head_ += n;
        if (empty ()) clear ();
      }

      void
      clear ()
      {
        head_ = tail_ = 0;
      }

    private:
      Hold (Hold const&);
      Hold& operator= (Hold const&);

      // Room for n more at the end: the held characters move to the
      // front, into a larger array if they must.
      void
      reserve (std::size_t n)
      {
        std::size_t const held (size ());

        if (held + n <= capacity_ / 2)
        {
          traits_type::move (data_, data_ + head_, held);
        }
        else
        {
          std::size_t capacity (capacity_ * 2);
          while (capacity < held + n) capacity *= 2;

          char_type* const data (new char_type[capacity]);
          traits_type::copy (data, data_ + head_, held);
          if (data_ != local_) delete[] data_;
          data_ = data;
          capacity_ = capacity;
        }

        head_ = 0;
        tail_ = held;
      }

      static std::size_t const local_size = 256;

      char_type* data_;
      std::size_t head_;
      std::size_t tail_;
      std::size_t capacity_;
      char_type local_[local_size];
    };
  }
}

#endif
