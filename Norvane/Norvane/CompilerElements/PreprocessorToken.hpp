/*
 * Pairs a character with its source line and marks the end of input with a value outside the byte
 * range, so callers compare with eos before reading either part.
 */
#ifndef NORVANE_COMPILER_ELEMENTS_PREPROCESSOR_TOKEN_HPP
#define NORVANE_COMPILER_ELEMENTS_PREPROCESSOR_TOKEN_HPP

namespace Norvane
{
  namespace CompilerElements
  {
    namespace CPP
    {
      // A character with the line it came from.
      class Token
      {
      public:
        class EOS {};

        static Token const eos;

      public:
        constexpr Token ()
            : character_ (-1), line_number_ (0)
        {
        }

        // Going through unsigned char maps bytes to 0..255: byte 0xFF is stored as 255 and stays
        // distinct from the end value -1.
        constexpr Token (char c, unsigned long line_number)
            : character_ (static_cast<unsigned char> (c)),
              line_number_ (line_number)
        {
        }

        operator char () const
        {
          if (character_ == eos.character_) throw EOS ();
          return static_cast<char> (character_);
        }

        unsigned long
        line () const
        {
          if (character_ == eos.character_) throw EOS ();
          return line_number_;
        }

        // Lines are ignored, so the same character from two different lines compares equal.
        friend bool
        operator== (Token const& a, Token const& b)
        {
          return a.character_ == b.character_;
        }

        friend bool
        operator!= (Token const& a, Token const& b)
        {
          return a.character_ != b.character_;
        }

      private:
        int character_;
        unsigned long line_number_;
      };
    }
  }
}

#endif
