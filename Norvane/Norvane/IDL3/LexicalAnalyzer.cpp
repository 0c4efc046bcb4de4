/*
 * Adds the component-level keywords to the set inherited from the IDL2 lexer.
 */
#include "Norvane/IDL3/LexicalAnalyzer.hpp"

namespace Norvane
{
  namespace IDL3
  {
    LexicalAnalyzer::
    LexicalAnalyzer (CharStream& is)
        : IDL2::LexicalAnalyzer (is)
    {
      // The base constructor has already run, so these join its set. The parser builds its keyword
      // tokens from the same words.
      keyword_set_.insert ("component");
      keyword_set_.insert ("consumes");
      keyword_set_.insert ("emits");
      keyword_set_.insert ("eventtype");
      keyword_set_.insert ("home");
      keyword_set_.insert ("finder");
      keyword_set_.insert ("manages");
      keyword_set_.insert ("multiple");
      keyword_set_.insert ("provides");
      keyword_set_.insert ("publishes");
      keyword_set_.insert ("uses");
    }

    LexicalAnalyzer::
    ~LexicalAnalyzer ()
    {
    }
  }
}
