#ifndef PENDRIC_TESTS_PARSER_SUPPORT_HPP
#define PENDRIC_TESTS_PARSER_SUPPORT_HPP

#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>
#include <boost/spirit/include/classic_core.hpp>
#include <gtest/gtest.h>

#include "CaptureStream.hpp"
#include "RecordingFactory.hpp"

#include "Norvane/CompilerElements/Context.hpp"
#include "Norvane/CompilerElements/Diagnostic.hpp"
#include "Norvane/CompilerElements/PreprocessorToken.hpp"
#include "Norvane/CompilerElements/TokenStream.hpp"
#include "Norvane/IDL2/Parser.hpp"
#include "Norvane/IDL2/Token.hpp"
#include "Norvane/IDL2/LexicalAnalyzer.hpp"
#include "Norvane/IDL3/LexicalAnalyzer.hpp"
#include "Norvane/IDL3/Parser.hpp"
#include "Norvane/CIDL/LexicalAnalyzer.hpp"
#include "Norvane/CIDL/Parser.hpp"

namespace ParserTest
{
  typedef Norvane::CompilerElements::CPP::Token CharToken;
  typedef std::vector<std::string> Lines;

  // Stands in for the preprocessor: the characters of a string, numbered
  // from line 1.
  class StringSource
      : public Norvane::CompilerElements::TokenStream<CharToken>
  {
  public:
    explicit
    StringSource (std::string const& text)
        : text_ (text), pos_ (0), line_ (1)
    {
    }

    virtual CharToken
    next ()
    {
      if (pos_ >= text_.size ()) return CharToken::eos;

      char c (text_[pos_++]);
      CharToken t (c, line_);
      if (c == '\n') ++line_;
      return t;
    }

  private:
    std::string text_;
    std::size_t pos_;
    unsigned long line_;
  };

  // Splits on blanks; a compact way to write call logs.
  inline Lines
  words (std::string const& s)
  {
    Lines r;
    std::istringstream is (s);
    for (std::string w; is >> w;) r.push_back (w);
    return r;
  }

  inline Lines
  lines (std::string const& s)
  {
    Lines r;
    std::istringstream is (s);
    for (std::string l; std::getline (is, l);) r.push_back (l);
    return r;
  }

  struct Result
  {
    Lines calls;             // the action calls, in order
    std::string errors;      // what the parse wrote on std::cerr
    bool hit;                // the start rule matched
    unsigned long error_count;
    std::map<std::string, unsigned long> accessed;  // accessor calls
  };

  // What the driver (CIDL) and the include action (IDL3) do: lex every
  // token up to the end of stream, build the parser over a fresh factory
  // and run its start rule over the whole vector.
  struct Options
  {
    Options ()
        : file ("x.idl"), probe (false), with_probe (false), prior_errors (0)
    {
    }

    std::string file;
    bool probe;           // what the output probe answers
    bool with_probe;      // whether the context holds one
    int prior_errors;     // errors counted before the parse
    std::string throw_on; // an action call that throws
  };

  template <typename Lexer, typename Parser>
  Result
  parse (std::string const& text, Options const& options = Options ())
  {
    using Norvane::IDL2::TokenList;
    using Norvane::IDL2::TokenPtr;

    TokenList tokens;
    StringSource source (text);
    {
      CaptureStream capture (std::cerr);
      Lexer lexer (source);

      for (;;)
      {
        TokenPtr t (lexer.next ());
        tokens.push_back (t);
        if (Utility::ReferenceCounting::strict_cast<
              Norvane::IDL2::EndOfStream> (t).in () != 0) break;
      }

      if (!capture.text ().empty ())
        ADD_FAILURE () << "lexer said: " << capture.text ();
    }

    Norvane::CompilerElements::Context context;
    context.set ("file-path", boost::filesystem::path (options.file));

    if (options.with_probe)
    {
      bool answer (options.probe);
      context.set (Norvane::IDL2::Parsing::output_probe_key,
                   Norvane::IDL2::Parsing::OutputProbe (
                     [answer] () { return answer; }));
    }

    Diagnostic::Stream dout;
    RecordingFactory factory;
    factory.log.throw_on = options.throw_on;

    Result r;
    {
      CaptureStream capture (std::cerr);

      for (int i (0); i < options.prior_errors; ++i)
        dout << Diagnostic::Error ("earlier.idl", 1, "earlier error");
      capture.clear ();

      Lexer lexer (source);
      Parser parser (context, dout, lexer, factory);
      factory.accessed.clear ();

      r.hit = boost::spirit::classic::parse (
        tokens.begin (), tokens.end (), parser.start ()).full;

      r.errors = capture.text ();
    }

    r.calls = factory.log.calls;
    r.error_count = dout.error_count () - options.prior_errors;
    r.accessed = factory.accessed;
    return r;
  }

  inline Result
  cidl (std::string const& text, Options const& options = Options ())
  {
    return parse<Norvane::CIDL::LexicalAnalyzer, Norvane::CIDL::Parser> (
      text, options);
  }

  // An included file: IDL3 lexer and parser.
  inline Result
  idl3 (std::string const& text, Options const& options = Options ())
  {
    return parse<Norvane::IDL3::LexicalAnalyzer, Norvane::IDL3::Parser> (
      text, options);
  }

  inline Result
  idl2 (std::string const& text, Options const& options = Options ())
  {
    return parse<Norvane::IDL2::LexicalAnalyzer, Norvane::IDL2::Parser> (
      text, options);
  }

  // A table row: input, the expected calls (blank-separated), and the
  // expected standard error (lines, "" for none).
  struct Case
  {
    char const* input;
    char const* calls;
    char const* errors;
  };

  // Runs each row through the given parse and compares calls and errors.
  template <typename Parse>
  void
  check (Case const* begin, Case const* end, Parse parse)
  {
    for (Case const* c (begin); c != end; ++c)
    {
      SCOPED_TRACE (c->input);
      Result r (parse (c->input, Options ()));
      EXPECT_EQ (words (c->calls), r.calls);
      EXPECT_EQ (c->errors, r.errors);
    }
  }

  template <std::size_t N>
  void
  check_cidl (Case const (&cases)[N])
  {
    check (cases, cases + N, &cidl);
  }
}

#endif
