#ifndef PENDRIC_EXECUTOR_MAPPING_GENERATOR_HPP
#define PENDRIC_EXECUTOR_MAPPING_GENERATOR_HPP

#include <boost/filesystem/path.hpp>

#include "CodeGenerationKit/CommandLine.hpp"
#include "CodeGenerationKit/Usage.hpp"

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "OutputFiles.hpp"

// Writes the IDL file of local executor interfaces that the compositions
// of the input need (with "lem-force-all": that the input defines).
class ExecutorMappingGenerator
{
public:
  void
  options (CL::Description& d);

  // file: the input's path, empty for standard input (the mapping then
  // goes to standard output). False when the mapping file could not be
  // written.
  bool
  generate (CommandLine const& cl,
            Norvane::IDL2::SemanticGraph::TranslationUnit& tu,
            boost::filesystem::path const& file,
            Output::Files& outputs);
};

#endif
