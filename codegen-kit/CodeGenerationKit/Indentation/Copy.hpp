#ifndef CODE_GENERATION_KIT_INDENTATION_COPY_HPP
#define CODE_GENERATION_KIT_INDENTATION_COPY_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace Indentation
{
  namespace Detail
  {
    // Copies n characters to d, which does not overlap s. Most pieces of
    // generated text are a few characters long, and a call of the library
    // copy costs more than such a piece; they are moved here in at most
    // two overlapping loads and stores, none outside either range.
    //
    // Inlined into a call that the compiler guesses may reach a stream
    // buffer of its own, the small stores draw a warning about a region
    // the compiler cannot size; the caller checked the room.
#if defined (__GNUC__) && !defined (__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
    template <typename C>
    inline void
    copy (C* d, C const* s, std::size_t n)
    {
      if (sizeof (C) != 1 || n > 32)
      {
        std::char_traits<C>::copy (d, s, n);
        return;
      }

      if (n > 16)
      {
        unsigned char a[16], b[16];
        std::memcpy (a, s, 16);
        std::memcpy (b, s + n - 16, 16);
        std::memcpy (d, a, 16);
        std::memcpy (d + n - 16, b, 16);
      }
      else if (n >= 8)
      {
        std::uint64_t a, b;
        std::memcpy (&a, s, 8);
        std::memcpy (&b, s + n - 8, 8);
        std::memcpy (d, &a, 8);
        std::memcpy (d + n - 8, &b, 8);
      }
      else if (n >= 4)
      {
        std::uint32_t a, b;
        std::memcpy (&a, s, 4);
        std::memcpy (&b, s + n - 4, 4);
        std::memcpy (d, &a, 4);
        std::memcpy (d + n - 4, &b, 4);
      }
      else if (n >= 2)
      {
        std::uint16_t a, b;
        std::memcpy (&a, s, 2);
        std::memcpy (&b, s + n - 2, 2);
        std::memcpy (d, &a, 2);
        std::memcpy (d + n - 2, &b, 2);
      }
      else if (n == 1)
      {
        *d = *s;
      }
    }
#if defined (__GNUC__) && !defined (__clang__)
#pragma GCC diagnostic pop
#endif

    // A row of blanks, from which indentations are written or copied a
    // piece of at most blank_row at a time.
    std::size_t const blank_row = 32;

    template <typename C>
    inline C const*
    blanks ()
    {
      static C const row[blank_row] = {
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
        ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

      return row;
    }
  }
}

#endif
