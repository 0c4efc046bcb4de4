#ifndef PENDRIC_EXEC_IMPL_HEADER_GENERATOR_HPP
#define PENDRIC_EXEC_IMPL_HEADER_GENERATOR_HPP

#include <string>

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "CxxFile.hpp"

// Writes the executor implementation header skeleton into a stream that
// already filters C++. Its emitters live in ExecImplHeader/, one file per
// concern.
class ExecImplHeaderEmitter : public Output::CxxEmitter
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
  // The include guard, from the input's name and the header suffix
  // option (not the regex option), upper-cased and made an identifier.
  std::string
  guard () const;
};

#endif
