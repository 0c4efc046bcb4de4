#ifndef PENDRIC_EXEC_IMPL_GENERATOR_HPP
#define PENDRIC_EXEC_IMPL_GENERATOR_HPP

#include <string>

#include <boost/filesystem/path.hpp>

#include "CodeGenerationKit/CommandLine.hpp"
#include "CodeGenerationKit/Usage.hpp"

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "OutputFiles.hpp"

// Names and opens the executor implementation header and source skeletons
// and has them written, the header first.
class ExecImplGenerator
{
public:
  explicit
  ExecImplGenerator (CommandLine const& cl);

  void
  options (CL::Description& d);

  // file: the input's path, empty for standard input (both texts then go
  // to standard output, as does the text of a file that cannot be opened).
  // False when either file could not be written.
  bool
  generate (Norvane::IDL2::SemanticGraph::TranslationUnit& tu,
            boost::filesystem::path const& file,
            Output::Files& outputs);

private:
  void
  compute_export_macro (boost::filesystem::path const& file);

private:
  CommandLine const& cl_;
  std::string file_name_;
  std::string export_macro_;
};

#endif
