/*
 * Extends the inherited keyword set with the seven words that the CIDL grammar matches as
 * keywords.
 */
#include "Norvane/CIDL/LexicalAnalyzer.hpp"

namespace Norvane
{
  namespace CIDL
  {
    LexicalAnalyzer::
    LexicalAnalyzer (CharStream& is)
        : IDL2::LexicalAnalyzer (is), IDL3::LexicalAnalyzer (is)
    {
      // These spellings must equal those given to the keyword parsers in Parser.cpp.
      keyword_set_.insert ("composition");
      keyword_set_.insert ("entity");
      keyword_set_.insert ("executor");
      keyword_set_.insert ("implements");
      keyword_set_.insert ("process");
      keyword_set_.insert ("service");
      keyword_set_.insert ("session");
    }

    LexicalAnalyzer::
    ~LexicalAnalyzer ()
    {
    }
  }
}
