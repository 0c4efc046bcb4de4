#ifndef PENDRIC_DESCRIPTOR_GENERATOR_HPP
#define PENDRIC_DESCRIPTOR_GENERATOR_HPP

#include "CodeGenerationKit/CommandLine.hpp"
#include "CodeGenerationKit/Usage.hpp"

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "OutputFiles.hpp"

// Writes one XML component descriptor per composition, named after the
// composition.
class DescriptorGenerator
{
public:
  void
  options (CL::Description& d);

  // False when a descriptor could not be written.
  bool
  generate (CommandLine const& cl,
            Norvane::IDL2::SemanticGraph::TranslationUnit& tu,
            Output::Files& outputs);
};

#endif
