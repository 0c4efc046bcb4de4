#ifndef NORVANE_COMPILER_ELEMENTS_TOKEN_STREAM_HPP
#define NORVANE_COMPILER_ELEMENTS_TOKEN_STREAM_HPP

#include <istream>
#include <streambuf>
#include <string>

namespace Norvane
{
  namespace CompilerElements
  {
    // One-operation pull stream. Streams are owned and destroyed through
    // their concrete types.
    template <typename Token>
    class TokenStream
    {
    public:
      virtual Token
      next () = 0;

    protected:
      ~TokenStream () {}
    };

    // Characters travel as int so that every byte value stays distinct from
    // the end value, -1.
    template <>
    class TokenStream<char>
    {
    public:
      virtual int
      next () = 0;

    protected:
      ~TokenStream () {}
    };

    class InputStreamAdapter : public TokenStream<char>
    {
    public:
      explicit
      InputStreamAdapter (std::istream& is)
          : is_ (is)
      {
      }

      // What get () returns. While the stream is good and flushes no tied
      // stream first, the character comes straight from its buffer, and
      // the end sets the state get () would: get () does the same behind a
      // sentry, once for every character of the input.
      virtual int
      next ()
      {
        if (is_.rdstate () == std::ios_base::goodbit && is_.tie () == 0)
        {
          if (std::streambuf* b = is_.rdbuf ())
          {
            int const c (b->sbumpc ());

            if (c == std::char_traits<char>::eof ())
              is_.setstate (std::ios_base::eofbit | std::ios_base::failbit);

            return c;
          }
        }

        return is_.get ();
      }

    private:
      std::istream& is_;
    };
  }
}

#endif
