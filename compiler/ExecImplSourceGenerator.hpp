#ifndef PENDRIC_EXEC_IMPL_SOURCE_GENERATOR_HPP
#define PENDRIC_EXEC_IMPL_SOURCE_GENERATOR_HPP

#include <ostream>
#include <string>

#include <boost/filesystem/path.hpp>

#include "CodeGenerationKit/CommandLine.hpp"

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

// Writes the executor implementation source skeleton into a stream that
// already filters C++. Its emitters live in ExecImplSource/, one file per
// concern.
class ExecImplSourceEmitter
{
public:
  ExecImplSourceEmitter (std::ostream& os,
                         CommandLine const& cl,
                         std::string export_macro,
                         boost::filesystem::path const& input);

  virtual
  ~ExecImplSourceEmitter ();

  virtual void
  pre (Norvane::IDL2::SemanticGraph::TranslationUnit& u);

  virtual void
  generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u);

  virtual void
  post (Norvane::IDL2::SemanticGraph::TranslationUnit& u);

private:
  std::ostream& os;
  CommandLine const& cl_;
  std::string export_macro_;
  boost::filesystem::path file_;
};

#endif
