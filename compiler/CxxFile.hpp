#ifndef PENDRIC_CXX_FILE_HPP
#define PENDRIC_CXX_FILE_HPP

#include <ostream>
#include <string>

#include <boost/filesystem/path.hpp>

#include "CodeGenerationKit/CommandLine.hpp"
#include "CodeGenerationKit/Indentation/Cxx.hpp"
#include "CodeGenerationKit/Indentation/Implanter.hpp"

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "OutputFiles.hpp"

namespace Output
{
  // The emitter of one generated C++ file: what it is built from and
  // keeps, the stream (already filtered for C++), the command line, the
  // export macro and the input's path (empty for standard input).
  class CxxEmitter
  {
  public:
    CxxEmitter (std::ostream& os_,
                CommandLine const& cl,
                std::string export_macro,
                boost::filesystem::path const& input)
        : os (os_), cl_ (cl), export_macro_ (export_macro), file_ (input)
    {
    }

    virtual
    ~CxxEmitter ()
    {
    }

    // Writes the whole file.
    virtual void
    generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u) = 0;

  protected:
    std::ostream& os;
    CommandLine const& cl_;
    std::string export_macro_;
    boost::filesystem::path file_;
  };


  // One generated C++ file, as the servant and executor implementation
  // generators write theirs: named (no name for an unnamed input, which
  // sends the text to standard output, as does a file that cannot be
  // opened), filtered for C++, and written by a CxxEmitter E. False when
  // the file could not be written.
  template <typename E>
  bool
  write_cxx (Files& outputs,
             std::optional<std::string> const& name,
             CommandLine const& cl,
             std::string const& export_macro,
             boost::filesystem::path const& input,
             Norvane::IDL2::SemanticGraph::TranslationUnit& tu)
  {
    File out (outputs, name, "unable to open file in write mode",
              File::standard_output);

    if (std::ostream* os = out.stream ())
    {
      Indentation::Implanter<Indentation::Cxx, char> filter (*os);
      E emitter (*os, cl, export_macro, input);
      emitter.generate (tu);
    }

    return out.close ();
  }
}

#endif
