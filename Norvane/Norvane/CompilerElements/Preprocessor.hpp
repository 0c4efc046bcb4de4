#ifndef NORVANE_COMPILER_ELEMENTS_PREPROCESSOR_HPP
#define NORVANE_COMPILER_ELEMENTS_PREPROCESSOR_HPP

#include <memory>

#include "Norvane/CompilerElements/PreprocessorToken.hpp"
#include "Norvane/CompilerElements/TokenStream.hpp"

namespace Norvane
{
  namespace CompilerElements
  {
    namespace CPP
    {
      // Strips comments, joins continuation lines, rewrites include lines
      // into __qinclude/__binclude pseudo-statements and drops every other
      // line that begins with '#'. Not a macro processor.
      class Preprocessor : public TokenStream<Token>
      {
      public:
        explicit
        Preprocessor (TokenStream<char>& input);

        virtual Token
        next ();

        virtual ~Preprocessor ();

      public:
        class PreprocessorImpl;

      private:
        Preprocessor (Preprocessor const&);
        Preprocessor& operator= (Preprocessor const&);

      private:
        std::unique_ptr<PreprocessorImpl> impl_;
      };
    }
  }
}

#endif
