#ifndef PENDRIC_EXEC_IMPL_HEADER_GENERATOR_HPP
#define PENDRIC_EXEC_IMPL_HEADER_GENERATOR_HPP

#include <ostream>
#include <string>

#include <boost/filesystem/path.hpp>

#include "CodeGenerationKit/CommandLine.hpp"

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

// Writes the executor implementation header skeleton into a stream that
// already filters C++. Its emitters live in ExecImplHeader/, one file per
// concern.
class ExecImplHeaderEmitter
{
public:
  ExecImplHeaderEmitter (std::ostream& os,
                         CommandLine const& cl,
                         std::string export_macro,
                         boost::filesystem::path const& input);

  virtual
  ~ExecImplHeaderEmitter ();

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

private:
  std::ostream& os;
  CommandLine const& cl_;
  std::string export_macro_;
  boost::filesystem::path file_;
};

#endif
