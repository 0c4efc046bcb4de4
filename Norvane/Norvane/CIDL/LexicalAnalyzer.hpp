#ifndef NORVANE_CIDL_LEXICAL_ANALYZER_HPP
#define NORVANE_CIDL_LEXICAL_ANALYZER_HPP

#include "Norvane/IDL3/LexicalAnalyzer.hpp"

namespace Norvane
{
  namespace CIDL
  {
    // The IDL3 lexer with the implementation keywords; used for the main
    // input only, so included files never see these keywords.
    class LexicalAnalyzer : public virtual IDL3::LexicalAnalyzer
    {
    public:
      explicit
      LexicalAnalyzer (CharStream& is);

      virtual ~LexicalAnalyzer ();
    };
  }
}

#endif
