#ifndef PENDRIC_SERVANT_SOURCE_GENERATOR_HPP
#define PENDRIC_SERVANT_SOURCE_GENERATOR_HPP

#include <string>

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "CxxFile.hpp"

// Writes the servant source into a stream that already filters C++. Its
// emitters live in ServantSource/, one file per concern.
class ServantSourceEmitter : public Output::CxxEmitter
{
public:
  using Output::CxxEmitter::CxxEmitter;

  virtual void
  pre (Norvane::IDL2::SemanticGraph::TranslationUnit& u);

  virtual void
  generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u);
};

#endif
