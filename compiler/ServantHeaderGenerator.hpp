#ifndef PENDRIC_SERVANT_HEADER_GENERATOR_HPP
#define PENDRIC_SERVANT_HEADER_GENERATOR_HPP

#include <string>

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "CxxFile.hpp"

// Writes the servant header into a stream that already filters C++. Its
// emitters live in ServantHeader/, one file per concern.
class ServantHeaderEmitter : public Output::CxxEmitter
{
public:
  using Output::CxxEmitter::CxxEmitter;

  virtual void
  pre (Norvane::IDL2::SemanticGraph::TranslationUnit& u);

  virtual void
  generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u);

  virtual void
  post (Norvane::IDL2::SemanticGraph::TranslationUnit& u);

private:
  // The include guard's name.
  std::string
  guard () const;
};

#endif
