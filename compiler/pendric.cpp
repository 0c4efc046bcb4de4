#include <iostream>
#include <string>
#include <typeinfo>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include "CodeGenerationKit/CommandLine.hpp"
#include "CodeGenerationKit/CommandLineParser.hpp"
#include "CodeGenerationKit/Usage.hpp"

#include "Norvane/CompilerElements/Preprocessor.hpp"
#include "Norvane/CompilerElements/PreprocessorToken.hpp"
#include "Norvane/CompilerElements/TokenStream.hpp"

using std::cerr;
using std::endl;

namespace
{
  void
  usage (std::string const& program, bool html)
  {
    CL::Description d (program);

    // The generators' options come first, in the order executor mapping,
    // servant, descriptor, executor implementation, as each generator joins.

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

    // The back-end pass objects are made here, before the usage, which
    // asks the generators for their options.

    if (cl.get_value ("help", false) || cl.get_value ("help-html", false))
    {
      usage (program, cl.get_value ("help-html", false));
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

      return 0;
    }

    // The front end (lexing and parsing the preprocessor's output into the
    // semantic graph) and the back-end passes run from here.

    return 0;
  }
}

int
main (int argc, char* argv[])
{
  // Every object of a run is gone before a handler writes its line.
  try
  {
    return run (argc, argv);
  }
  catch (std::bad_cast const&)
  {
    cerr << "bad cast exception" << endl;
  }
  catch (...)
  {
    cerr << "caught unknown exception" << endl;
  }

  return 1;
}
