#include "DescriptorGenerator.hpp"

void DescriptorGenerator::
options (CL::Description& d)
{
  d.options.push_back (CL::OptionDescription (
    "desc-file-suffix",
    "suffix",
    "Use provided suffix instead of default '.ccd' when constructing name of "
    "descriptor file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "desc-file-regex",
    "regex",
    "Use provided regular expression when constructing name of descriptor "
    "file.",
    true));
}

bool DescriptorGenerator::
generate (CommandLine const&,
          Norvane::IDL2::SemanticGraph::TranslationUnit&,
          Output::Files&)
{
  return true;
}
