#ifndef PENDRIC_EXEC_IMPL_SOURCE_GENERATOR_HPP
#define PENDRIC_EXEC_IMPL_SOURCE_GENERATOR_HPP

#include <string>

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "CxxFile.hpp"

// Writes the executor implementation source skeleton into a stream that
// already filters C++. Its emitters live in ExecImplSource/, one file per
// concern.
class ExecImplSourceEmitter : public Output::CxxEmitter
{
public:
  using Output::CxxEmitter::CxxEmitter;

  virtual void
  pre (Norvane::IDL2::SemanticGraph::TranslationUnit& u);

  virtual void
  generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u);

  virtual void
  post (Norvane::IDL2::SemanticGraph::TranslationUnit& u);
};

#endif
