/*
 * Turns the command line and an input path into two outputs, the executor header and source. The
 * generator describes its switches in options; generate first settles the input's leaf name and
 * the export macro, which both writes then use, and picks the emitter type that fills each file.
 * The command line is held by reference, so it must outlive the generator.
 */
#include "ExecImplGenerator.hpp"

#include "CxxFile.hpp"

#include "ExecImplHeaderGenerator.hpp"
#include "ExecImplSourceGenerator.hpp"

ExecImplGenerator::
ExecImplGenerator (CommandLine const& cl)
    : cl_ (cl)
{
}

void ExecImplGenerator::
options (CL::Description& d)
{
  d.options.push_back (CL::OptionDescription (
    "exec-hdr-file-suffix",
    "suffix",
    "Use provided suffix instead of default '_exec.h' when constructing name "
    "of executor implementation file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "exec-hdr-file-regex",
    "regex",
    "Use provided regular expression when constructing name of executor "
    "implementation file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "exec-src-file-suffix",
    "suffix",
    "Use provided suffix instead of default '_exec.cpp' when constructing "
    "name of executor implementation file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "exec-src-file-regex",
    "regex",
    "Use provided regular expression when constructing name of executor "
    "implementation file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "exec-export-macro",
    "macro",
    "Replace default executor DLL export macro with provided macro.",
    true));

  // Read by the header emitter, which derives a name from the input's when this is absent or
  // empty.
  d.options.push_back (CL::OptionDescription (
    "exec-export-include",
    "file",
    "Replace default executor export include file with provided file.",
    true));
}

void ExecImplGenerator::
compute_export_macro (boost::filesystem::path const& file)
{
  // Must come first: the export macro is computed from this name, and generate builds both output
  // names from it.
  file_name_ = Output::leaf (file);

  export_macro_ = Output::export_macro (cl_, "exec-export-macro", file_name_,
                                        "_EXEC_Export");
}

bool ExecImplGenerator::
generate (Norvane::IDL2::SemanticGraph::TranslationUnit& tu,
          boost::filesystem::path const& file,
          Output::Files& outputs)
{
  compute_export_macro (file);

  bool ok (true);

  // The write stands to the left of &&, so the source is still attempted after the header has
  // failed, and one failure keeps ok false.
  ok = Output::write_cxx<ExecImplHeaderEmitter> (
         outputs,
         Output::output_name (file_name_,
                              Output::exec_header_file (cl_, file_name_)),
         cl_, export_macro_, file, tu) && ok;

  ok = Output::write_cxx<ExecImplSourceEmitter> (
         outputs,
         Output::output_name (file_name_,
                              Output::exec_source_file (cl_, file_name_)),
         cl_, export_macro_, file, tu) && ok;

  return ok;
}
