/*
 * Declares the command line options of the servant files and writes the servant header, then the
 * servant source, for one translation unit. The input's leaf name is worked out first, because the
 * export macro and both file names derive from it. Both files are opened through the run's shared
 * record of outputs, and the result is true only when both were written completely.
 */
#include "ServantGenerator.hpp"

#include "CxxFile.hpp"

#include "ServantHeaderGenerator.hpp"
#include "ServantSourceGenerator.hpp"

ServantGenerator::
ServantGenerator (CommandLine const& cl)
    : cl_ (cl)
{
}

void ServantGenerator::
options (CL::Description& d)
{
  d.options.push_back (CL::OptionDescription (
    "svnt-hdr-file-suffix",
    "suffix",
    "Use provided suffix instead of default '_svnt.h' when constructing name "
    "of servant file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "svnt-hdr-file-regex",
    "regex",
    "Use provided regular expression when constructing name of servant "
    "file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "svnt-src-file-suffix",
    "suffix",
    "Use provided suffix instead of default '_svnt.cpp' when constructing "
    "name of servant file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "svnt-src-file-regex",
    "regex",
    "Use provided regular expression when constructing name of servant "
    "file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "svnt-export-macro",
    "macro",
    "Replace default servant DLL export macro with provided ,acro.",
    true));

  d.options.push_back (CL::OptionDescription (
    "svnt-export-include",
    "file",
    "Replace default servant export include file with provided file.",
    true));

  d.options.push_back (CL::OptionDescription (
    "suppress-register-factory",
    "",
    "Suppress generation of code to register eventtype factories for event "
    "sinks.",
    true));

  // ContextEmitter compares this value with "upgradeable" exactly; any other value leaves it
  // writing the plain context class.
  d.options.push_back (CL::OptionDescription (
    "custom-container",
    "type",
    "Generate code for custom container of the provided type.",
    true));
}

void ServantGenerator::
compute_export_macro (boost::filesystem::path const& file)
{
  // Set before the macro is made, which reads it. The leaf is empty for standard input.
  file_name_ = Output::leaf (file);

  // For hello.idl the leaf becomes HELLO.IDL and its ending gives way to the tail:
  // HELLO_SVNT_Export. The option's value, when given, is taken as it stands.
  export_macro_ = Output::export_macro (cl_, "svnt-export-macro", file_name_,
                                        "_SVNT_Export");
}

bool ServantGenerator::
generate (Norvane::IDL2::SemanticGraph::TranslationUnit& tu,
          boost::filesystem::path const& file,
          Output::Files& outputs)
{
  compute_export_macro (file);

  bool ok (true);

  // Each name is made just before its file is opened: a bad regex for the
  // source leaves the header written.
  ok = Output::write_cxx<ServantHeaderEmitter> (
         outputs,
         Output::output_name (file_name_,
                              Output::servant_header_file (cl_, file_name_)),
         cl_, export_macro_, file, tu) && ok;

  // The call stands to the left of && so that the source is still attempted after the header has
  // failed; with ok first, it would be skipped. For an unnamed input both texts go to standard
  // output, header first.
  ok = Output::write_cxx<ServantSourceEmitter> (
         outputs,
         Output::output_name (file_name_,
                              Output::servant_source_file (cl_, file_name_)),
         cl_, export_macro_, file, tu) && ok;

  return ok;
}
