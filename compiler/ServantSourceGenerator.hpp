#ifndef PENDRIC_SERVANT_SOURCE_GENERATOR_HPP
#define PENDRIC_SERVANT_SOURCE_GENERATOR_HPP

#include <ostream>
#include <string>

#include <boost/filesystem/path.hpp>

#include "CodeGenerationKit/CommandLine.hpp"

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

// Writes the servant source into a stream that already filters C++. Its
// emitters live in ServantSource/, one file per concern.
class ServantSourceEmitter
{
public:
  ServantSourceEmitter (std::ostream& os,
                        CommandLine const& cl,
                        std::string export_macro,
                        boost::filesystem::path const& input);

  virtual
  ~ServantSourceEmitter ();

  virtual void
  pre (Norvane::IDL2::SemanticGraph::TranslationUnit& u);

  virtual void
  generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u);

private:
  std::ostream& os;
  CommandLine const& cl_;
  std::string export_macro_;
  boost::filesystem::path file_;
};

#endif
