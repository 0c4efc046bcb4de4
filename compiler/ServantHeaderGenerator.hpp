#ifndef PENDRIC_SERVANT_HEADER_GENERATOR_HPP
#define PENDRIC_SERVANT_HEADER_GENERATOR_HPP

#include <ostream>
#include <string>

#include <boost/filesystem/path.hpp>

#include "CodeGenerationKit/CommandLine.hpp"

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

// Writes the servant header into a stream that already filters C++. Its
// emitters live in ServantHeader/, one file per concern.
class ServantHeaderEmitter
{
public:
  ServantHeaderEmitter (std::ostream& os,
                        CommandLine const& cl,
                        std::string export_macro,
                        boost::filesystem::path const& input);

  virtual
  ~ServantHeaderEmitter ();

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

private:
  std::ostream& os;
  CommandLine const& cl_;
  std::string export_macro_;
  boost::filesystem::path file_;
};

#endif
