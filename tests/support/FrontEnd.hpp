#ifndef PENDRIC_TESTS_FRONT_END_HPP
#define PENDRIC_TESTS_FRONT_END_HPP

// The front end as the driver runs it, over a text or a file: input
// adapter, preprocessor, lexer (every token up to the end of stream),
// then the parser over a fresh action factory, with the compile context
// holding "file-path", "trace-semantic-action" and "include-search-paths"
// and standard error captured from the first character read to the end
// of the parse. The graph stays for inspection after the run.
//
//   FrontEnd fe;
//   fe.trace = true;
//   fe.compile ("module M {};");
//   fe.errors        everything written on standard error
//   fe.error_count   errors counted by the diagnostic stream
//   fe.unit ()       the translation unit
//
// Exceptions that the driver turns into its last words are caught and
// their line appended to errors the way the driver prints them: "bad cast
// exception", "invalid name exception", "caught unknown exception";
// outcome tells which. A FrontEnd compiles once.

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include <boost/filesystem/path.hpp>
#include <boost/spirit/include/classic_core.hpp>

#include "CaptureStream.hpp"

#include "Utility/ReferenceCounting/StrictPtr.hpp"

#include "Norvane/CompilerElements/Context.hpp"
#include "Norvane/CompilerElements/Diagnostic.hpp"
#include "Norvane/CompilerElements/Preprocessor.hpp"
#include "Norvane/CompilerElements/TokenStream.hpp"

#include "Norvane/IDL2/Token.hpp"
#include "Norvane/IDL2/Parsing.hpp"
#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "Norvane/CIDL/LexicalAnalyzer.hpp"
#include "Norvane/CIDL/Parser.hpp"
#include "Norvane/CIDL/SemanticAction/Impl/Factory.hpp"

namespace FrontEndTest
{
  struct Outcome
  {
    enum Value
    {
      parsed,        // the parse ran to its end (errors or not)
      no_tokens,     // fewer than two tokens: nothing parsed
      unopened,      // compile_file could not open the file
      bad_cast,      // std::bad_cast left the front end
      invalid_name,  // SemanticGraph::InvalidName left it
      unknown        // any other exception left it
    };
  };

  template <typename Lexer, typename Parser, typename Factory>
  class BasicFrontEnd
  {
  public:
    BasicFrontEnd ()
        : trace (false),
          file_path ("input.cidl"),
          error_count (0),
          outcome (Outcome::parsed)
    {
    }

    ~BasicFrontEnd ()
    {
      // The factory goes before the graph, as in the driver.
      factory_.reset ();
      unit_.reset ();
    }

    // Compiles text; "file-path" is file_path.
    std::string const&
    compile (std::string const& text)
    {
      std::istringstream is (text);
      run (is);
      return errors;
    }

    // Compiles a file; "file-path" is the file as given.
    std::string const&
    compile_file (boost::filesystem::path const& file)
    {
      file_path = file;

      std::ifstream is (file.string ().c_str ());

      if (!is.is_open ())
      {
        outcome = Outcome::unopened;
        return errors;
      }

      run (is);
      return errors;
    }

    Norvane::IDL2::SemanticGraph::TranslationUnit&
    unit ()
    {
      return *unit_;
    }

    // The nodes that a scoped name denotes across every region.
    Norvane::IDL2::SemanticGraph::NameableSet
    lookup (char const* scoped_name) const
    {
      return unit_->lookup (
        Norvane::IDL2::SemanticGraph::ScopedName (scoped_name));
    }

    // The one node of kind T the scoped name denotes, or null.
    template <typename T>
    T*
    find (char const* scoped_name) const
    {
      Norvane::IDL2::SemanticGraph::NameableSet s (lookup (scoped_name));
      if (s.size () != 1) return 0;
      return dynamic_cast<T*> (*s.begin ());
    }

    // The lines of errors.
    std::vector<std::string>
    lines () const
    {
      std::vector<std::string> r;
      std::istringstream is (errors);
      for (std::string l; std::getline (is, l);) r.push_back (l);
      return r;
    }

  public:
    // Settings, read by compile.
    bool trace;
    boost::filesystem::path file_path;
    std::vector<boost::filesystem::path> include_paths;

    // Results.
    std::string errors;
    unsigned long error_count;
    Outcome::Value outcome;

  private:
    void
    run (std::istream& is)
    {
      using Norvane::IDL2::TokenList;
      using Norvane::IDL2::TokenPtr;

      namespace CE = Norvane::CompilerElements;

      unit_.reset (new Norvane::IDL2::SemanticGraph::TranslationUnit);

      context_.set ("file-path", file_path);
      context_.set ("trace-semantic-action", trace);
      context_.set ("include-search-paths", include_paths);

      CaptureStream capture (std::cerr);

      // What the driver's error detector answers: has anything been
      // written on standard error so far.
      context_.set (Norvane::IDL2::Parsing::output_probe_key,
                    Norvane::IDL2::Parsing::OutputProbe (
                      [&capture] () { return !capture.text ().empty (); }));

      try
      {
        CE::InputStreamAdapter adapter (is);
        CE::CPP::Preprocessor preprocessor (adapter);
        Lexer lexer (preprocessor);

        TokenList tokens;

        for (;;)
        {
          TokenPtr t (lexer.next ());
          tokens.push_back (t);

          if (Utility::ReferenceCounting::strict_cast<
                Norvane::IDL2::EndOfStream> (t).in () != 0) break;
        }

        if (tokens.size () < 2)
        {
          outcome = Outcome::no_tokens;
        }
        else
        {
          factory_.reset (new Factory (context_, dout_, *unit_));

          Parser parser (context_, dout_, lexer, *factory_);

          boost::spirit::classic::parse (
            tokens.begin (), tokens.end (), parser.start ());

          outcome = Outcome::parsed;
        }
      }
      catch (std::bad_cast const&)
      {
        std::cerr << "bad cast exception" << std::endl;
        outcome = Outcome::bad_cast;
      }
      catch (Norvane::IDL2::SemanticGraph::InvalidName const&)
      {
        std::cerr << "invalid name exception" << std::endl;
        outcome = Outcome::invalid_name;
      }
      catch (...)
      {
        std::cerr << "caught unknown exception" << std::endl;
        outcome = Outcome::unknown;
      }

      // The probe refers to the capture, which ends here.
      context_.set (Norvane::IDL2::Parsing::output_probe_key,
                    Norvane::IDL2::Parsing::OutputProbe ());

      errors = capture.text ();
      error_count = dout_.error_count ();
    }

  private:
    BasicFrontEnd (BasicFrontEnd const&);
    BasicFrontEnd& operator= (BasicFrontEnd const&);

  private:
    std::unique_ptr<Norvane::IDL2::SemanticGraph::TranslationUnit> unit_;
    Norvane::CompilerElements::Context context_;
    Diagnostic::Stream dout_;
    std::unique_ptr<Factory> factory_;
  };

  // The driver's front end: CIDL lexer, parser and factory.
  typedef BasicFrontEnd<Norvane::CIDL::LexicalAnalyzer,
                        Norvane::CIDL::Parser,
                        Norvane::CIDL::SemanticAction::Impl::Factory>
  FrontEnd;
}

#endif
