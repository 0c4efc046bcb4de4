#include <algorithm>
#include <csignal>
#include <memory>
#include <iostream>
#include <string>
#include <typeinfo>
#include <vector>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include "CodeGenerationKit/CommandLine.hpp"
#include "CodeGenerationKit/CommandLineParser.hpp"
#include "CodeGenerationKit/Usage.hpp"

#include "Norvane/CompilerElements/Context.hpp"
#include "Norvane/CompilerElements/Diagnostic.hpp"
#include "Norvane/CompilerElements/Preprocessor.hpp"
#include "Norvane/CompilerElements/PreprocessorToken.hpp"
#include "Norvane/CompilerElements/TokenStream.hpp"

#include "Norvane/IDL2/Parsing.hpp"
#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL2/Token.hpp"

#include "Norvane/CIDL/LexicalAnalyzer.hpp"
#include "Norvane/CIDL/Parser.hpp"
#include "Norvane/CIDL/SemanticAction/Impl/Factory.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/Include.hpp"

#include "DescriptorGenerator.hpp"
#include "ErrorDetector.hpp"
#include "ExecImplGenerator.hpp"
#include "ExecutorMappingGenerator.hpp"
#include "OutputFiles.hpp"
#include "RepositoryIdGenerator.hpp"
#include "ServantGenerator.hpp"
#include "SizeTypeCalculator.hpp"

using std::cerr;
using std::endl;

namespace
{
  // The generators' options come first, in the order executor mapping,
  // servant, descriptor, executor implementation.
  void
  usage (std::string const& program,
         bool html,
         ExecutorMappingGenerator& lem_generator,
         ServantGenerator& svnt_generator,
         DescriptorGenerator& desc_generator,
         ExecImplGenerator& impl_generator)
  {
    CL::Description d (program);

    lem_generator.options (d);
    svnt_generator.options (d);
    desc_generator.options (d);
    impl_generator.options (d);

    d.options.push_back (CL::OptionDescription (
      "trace-semantic-actions",
      "Turn on semantic actions tracing facility.",
      true));

    d.options.push_back (CL::OptionDescription (
      "preprocess-only",
      "Run preprocessor only and output result to stdout.",
      true));

    d.options.push_back (CL::OptionDescription (
      "gen-exec-impl",
      "Generate the executor implementation classes.",
      true));

    d.options.push_back (CL::OptionDescription (
      "help",
      "Display usage information and exit.",
      true));

    d.options.push_back (CL::OptionDescription (
      "help-html",
      "Dump usage information in html format and exit.",
      true));

    d.arguments.push_back ("cidl file");

    if (html) CL::print_html (cerr, d);
    else CL::print_text (cerr, d);
  }

  // Opens the input named on the command line; false when it cannot be
  // read. A directory opens like a file but reads as nothing, so it counts
  // as unopenable rather than as an empty input.
  bool
  open_input (std::string const& name,
              boost::filesystem::path& file_path,
              boost::filesystem::ifstream& ifs)
  {
    ifs.exceptions (std::ios_base::failbit | std::ios_base::badbit);

    try
    {
      file_path = boost::filesystem::path (name);
      if (boost::filesystem::is_directory (file_path)) return false;
      ifs.open (file_path, std::ios_base::in);
    }
    catch (boost::filesystem::filesystem_error const&)
    {
      return false;
    }
    catch (std::ios_base::failure const&)
    {
      return false;
    }

    // Reading to the end later must raise nothing.
    ifs.exceptions (std::ios_base::goodbit);
    return true;
  }

  // Every option named I gives its value; any other option whose name
  // begins with I gives the rest of its name (-Isrc).
  std::vector<boost::filesystem::path>
  include_search_paths (CommandLine const& cl)
  {
    std::vector<boost::filesystem::path> paths;

    for (CommandLine::Options::const_iterator i (cl.options.begin ());
         i != cl.options.end ();
         ++i)
    {
      std::string name (i->name ());

      if (name == "I")
        paths.push_back (boost::filesystem::path (i->value_));
      else if (!name.empty () && name[0] == 'I')
        paths.push_back (boost::filesystem::path (name.substr (1)));
    }

    return paths;
  }

  int
  run (int argc, char* argv[])
  {
    // The program's name exactly as the system passed it.
    std::string program (argc > 0 && argv[0] != 0 ? argv[0] : "");

    CommandLine cl;

    if (!parse (argc, argv, cl))
    {
      cerr << "command line syntax error" << endl;
      cerr << "try " << program << " --help for usage information" << endl;
      return -1;
    }

    if (cl.get_value ("version", false))
    {
      cerr << "VANTO CIDL Compiler " << PENDRIC_VERSION
           << " (built on " << __DATE__ << " at " << __TIME__ << ")" << endl;
      return 0;
    }

    // Made before the usage, which asks the generators for their options.
    ExecutorMappingGenerator lem_generator;
    ServantGenerator svnt_generator (cl);
    ExecImplGenerator impl_generator (cl);
    DescriptorGenerator desc_generator;
    SizeTypeCalculator size_type_calculator;
    RepositoryIdGenerator repository_id_generator;

    if (cl.get_value ("help", false) || cl.get_value ("help-html", false))
    {
      usage (program, cl.get_value ("help-html", false),
             lem_generator, svnt_generator, desc_generator, impl_generator);
      return 0;
    }

    boost::filesystem::ifstream ifs;
    boost::filesystem::path file_path;

    if (!cl.arguments.empty ())
    {
      if (!open_input (cl.arguments[0], file_path, ifs))
      {
        cerr << cl.arguments[0] << ": error: unable to open in read mode"
             << endl;
        return -1;
      }
    }

    std::istream& is (ifs.is_open () ? static_cast<std::istream&> (ifs)
                                     : std::cin);

    Norvane::CompilerElements::InputStreamAdapter isa (is);
    Norvane::CompilerElements::CPP::Preprocessor pp (isa);

    if (cl.get_value ("preprocess-only", false))
    {
      for (Norvane::CompilerElements::CPP::Token t (pp.next ());
           t != Norvane::CompilerElements::CPP::Token::eos;
           t = pp.next ())
      {
        std::cout.put (static_cast<char> (t));
      }

      // A cut-off text is no preprocessed input: say so, as the generated
      // files do.
      return Output::flush_standard_output () ? 0 : 1;
    }

    Diagnostic::Stream dout;

    // From here on, anything written to standard error fails the input. The
    // swap is declared after the detector, so the previous buffer is back in
    // place before the detector goes, on every road out of this function.
    ErrorDetector detector (*cerr.rdbuf ());
    StreamBufferSwap detector_installed (cerr, detector);

    Norvane::CIDL::LexicalAnalyzer lexer (pp);

    Norvane::IDL2::TokenList token_stream;

    // Room for a token in every four characters of the file, which most
    // inputs do not exceed: the list is then not copied as it grows. The
    // part that stays unused is never touched.
    if (ifs.is_open ())
    {
      boost::system::error_code ec;
      boost::uintmax_t const size (
        boost::filesystem::file_size (file_path, ec));

      if (!ec)
        token_stream.reserve (
          static_cast<std::size_t> (std::min<boost::uintmax_t> (
            size / 4, boost::uintmax_t (1) << 24)) + 1);
    }

    // Each token is moved into the list and its class told by the parser's
    // test, which remembers the answer per class: a cast of every token
    // would compare class names and count the token up and down.
    for (;;)
    {
      token_stream.push_back (lexer.next ());

      if (Norvane::IDL2::Parsing::Detail::is_a<Norvane::IDL2::EndOfStream> (
            *token_stream.back ().in ()))
        break;
    }

    if (token_stream.size () < 2)
    {
      // Read before writing the line below, which passes the detector too:
      // lexer complaints about an input with no tokens still fail the run.
      bool failed (detector.error ());
      cerr << "no tokens produced so nothing to parse" << endl;
      return failed ? 1 : 0;
    }

    Norvane::IDL2::SemanticGraph::TranslationUnit tu;
    Norvane::CompilerElements::Context context;

    context.set ("file-path", file_path);
    context.set ("trace-semantic-action",
                 cl.get_value ("trace-semantic-actions", false));
    context.set ("include-search-paths", include_search_paths (cl));

    // The files the includes read, which no output may replace.
    Norvane::IDL3::SemanticAction::Impl::IncludedFiles included (
      std::make_shared<std::vector<boost::filesystem::path> > ());
    context.set (Norvane::IDL3::SemanticAction::Impl::included_files_key,
                 included);

    // Lets the parser tell whether anything at all was reported so far.
    context.set (Norvane::IDL2::Parsing::output_probe_key,
                 Norvane::IDL2::Parsing::OutputProbe (
                   [&detector] () { return detector.error (); }));

    Norvane::CIDL::SemanticAction::Impl::Factory actions (context, dout, tu);
    Norvane::CIDL::Parser parser (context, dout, lexer, actions);

    boost::spirit::classic::parse (token_stream.begin (),
                                   token_stream.end (),
                                   parser.start ());

    if (dout.error_count () != 0) return 1;
    if (detector.error ()) return 1;

    // A generator that could not write a file has said so; the others
    // still write theirs, and the run fails at the end.
    Output::Files outputs (file_path, *included);

    bool written (lem_generator.generate (cl, tu, file_path, outputs));

    size_type_calculator.calculate (tu);

    if (!repository_id_generator.generate (tu)) return 1;

    written = svnt_generator.generate (tu, file_path, outputs) && written;

    if (cl.get_value ("gen-exec-impl", false))
      written = impl_generator.generate (tu, file_path, outputs) && written;

    written = desc_generator.generate (cl, tu, outputs) && written;

    return written ? 0 : 1;
  }
}

int
main (int argc, char* argv[])
{
  // Past the file-size limit a write must fail, not kill the run: a killed
  // run says nothing and leaves a cut-off file, while a failed write is
  // reported and its incomplete file removed.
  std::signal (SIGXFSZ, SIG_IGN);

  // Every object of a run is gone before a handler writes its line.
  try
  {
    return run (argc, argv);
  }
  catch (std::bad_cast const&)
  {
    cerr << "bad cast exception" << endl;
  }
  catch (Norvane::IDL2::SemanticGraph::InvalidName const&)
  {
    cerr << "invalid name exception" << endl;
  }
  catch (...)
  {
    cerr << "caught unknown exception" << endl;
  }

  return 1;
}
