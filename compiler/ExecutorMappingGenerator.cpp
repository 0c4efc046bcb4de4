#include "ExecutorMappingGenerator.hpp"

#include <ostream>
#include <string>

#include "CodeGenerationKit/Indentation/IDL.hpp"
#include "CodeGenerationKit/Indentation/Implanter.hpp"

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "ExecutorMapping/Collection.hpp"
#include "ExecutorMapping/Context.hpp"
#include "ExecutorMapping/Emission.hpp"

#include "Literals.hpp"

namespace
{
  namespace SG = Norvane::IDL2::SemanticGraph;

  // The collection and emission passes: what goes after the banner, with
  // the IDL filter installed on os.
  void
  emit (CommandLine const& cl,
        SG::TranslationUnit& tu,
        std::string const& leaf,
        std::ostream& os)
  {
    bool const force_all (cl.get_value ("lem-force-all", false));

    ExecutorMapping::Context ctx (tu);
    ExecutorMapping::collect (ctx, force_all);

    // A mapping of everything stands beside its source, which declares
    // what the executors derive from.
    if (force_all && !leaf.empty ())
      os << "#include \"" << leaf << "\"\n";

    if (cl.get_value ("custom-container", "") == "upgradeable")
      os << "#include <UpgradeableContext.idl>\n";

    ExecutorMapping::emit (ctx, cl, os);
  }
}

void ExecutorMappingGenerator::
options (CL::Description& d)
{
  d.options.push_back (CL::OptionDescription (
    "lem-file-suffix",
    "suffix",
    "Use provided suffix instead of default 'E' when constructing name of "
    "local executor mapping file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "lem-file-regex",
    "regex",
    "Use provided regular expression when constructing name of local "
    "executor mapping file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "lem-force-all",
    "",
    "Force generation of local executor mapping for all IDL types including "
    "those not used (directly or inderectly) by compositions. This option "
    "is useful for generating a common portion of local executor mapping "
    "used by more than one component or composition.",
    true));
}

bool ExecutorMappingGenerator::
generate (CommandLine const& cl,
          Norvane::IDL2::SemanticGraph::TranslationUnit& tu,
          boost::filesystem::path const& file,
          Output::Files& outputs)
{
  std::string leaf (Output::leaf (file));

  // Only a named input names the file; standard input sends the mapping to
  // standard output. An unopenable file has no fallback.
  Output::File out (outputs,
                    Output::output_name (leaf,
                                         Output::mapping_file (cl, leaf)),
                    "unable to open in write mode",
                    Output::File::nowhere);

  if (std::ostream* os = out.stream ())
  {
    *os << StringLiterals::BANNER;

    Indentation::Implanter<Indentation::IDL, char> filter (*os);
    emit (cl, tu, leaf, *os);
  }

  return out.close ();
}
