/*
 * Defines the shared end token, constant-initialised, so ready before dynamic initialisation.
 */
#include "Norvane/CompilerElements/PreprocessorToken.hpp"

namespace Norvane
{
  namespace CompilerElements
  {
    namespace CPP
    {
      Token const Token::eos;
    }
  }
}
