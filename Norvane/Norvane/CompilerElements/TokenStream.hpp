#ifndef NORVANE_COMPILER_ELEMENTS_TOKEN_STREAM_HPP
#define NORVANE_COMPILER_ELEMENTS_TOKEN_STREAM_HPP

#include <istream>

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

      virtual int
      next ()
      {
        return is_.get ();
      }

    private:
      std::istream& is_;
    };
  }
}

#endif
