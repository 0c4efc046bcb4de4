/*
 * Declares a lexer that differs from its IDL2 base in the constructor alone.
 */
#ifndef NORVANE_IDL3_LEXICAL_ANALYZER_HPP
#define NORVANE_IDL3_LEXICAL_ANALYZER_HPP

#include "Norvane/IDL2/LexicalAnalyzer.hpp"

namespace Norvane
{
  namespace IDL3
  {
    // The IDL2 lexer with the component keywords.
    class LexicalAnalyzer : public virtual IDL2::LexicalAnalyzer
    {
    public:
      // The base is virtual: a class derived further must initialize it itself.
      explicit
      LexicalAnalyzer (CharStream& is);

      virtual ~LexicalAnalyzer ();
    };
  }
}

#endif
