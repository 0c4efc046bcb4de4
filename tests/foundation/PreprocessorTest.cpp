/*
 * Feeds short inputs through the preprocessor and compares the tokens, their line numbers and the
 * text written to std::cerr with expected strings. A helper flattens the token stream into one
 * string, and a table of cases drives it; further tests read past the end, look at the tokens of
 * one rewritten include, and run very long inputs. The expected texts show the rules: a block
 * comment becomes one space, an include becomes a __qinclude or __binclude statement, other
 * directives leave just their newline, and a missing final newline is supplied.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "CaptureStream.hpp"
#include "Norvane/CompilerElements/Preprocessor.hpp"

using Norvane::CompilerElements::InputStreamAdapter;
using Norvane::CompilerElements::CPP::Preprocessor;
using Norvane::CompilerElements::CPP::Token;

namespace
{
  // The output with its lines: "@N" stands before a token whenever the line
  // it carries differs from the previous token's.
  std::string
  annotated (std::string const& input, std::string* err = 0)
  {
    // Has to exist before the first token is read, because diagnostics appear on std::cerr while
    // the loop runs; its text is taken after the loop, when they are all there.
    CaptureStream capture (std::cerr);
    std::istringstream is (input);
    InputStreamAdapter isa (is);
    Preprocessor pp (isa);

    std::string r;
    // Lines count from 1, so starting at 0 gives the first token a mark.
    unsigned long last (0);

    // The end token must be caught here: asking it for its line or its character throws.
    for (Token t (pp.next ()); t != Token::eos; t = pp.next ())
    {
      if (t.line () != last)
      {
        last = t.line ();
        r += "@" + std::to_string (last);
      }
      r += static_cast<char> (t);
    }

    if (err) *err = capture.text ();
    return r;
  }

  // One row: a label shown on failure, the input, the annotated tokens, and the exact diagnostics,
  // which are empty when none may appear.
  struct Case
  {
    char const* what;
    std::string input;
    std::string output;
    std::string err;
  };

  Case const cases[] = {
    {"line comment", "a//x\nb", "@1a\n@2b\n", ""},
    {"block comment over lines", "a/*x\ny*/b", "@1a @2b\n", ""},
    {"stars before the slash", "a/**/b/***/c\n", "@1a b c\n", ""},
    {"newline after a star is counted", "/* *\n*/x", "@1 @2x\n", ""},
    {"no comments in literals", "\"//x\" '/*' \"/*\"\n",
     "@1\"//x\" '/*' \"/*\"\n", ""},
    {"continuation line", "a\\\nb", "@1a@2b\n", ""},
    {"escaped quote keeps the string open", "\"a\\\"//\" x//c\n",
     "@1\"a\\\"//\" x\n", ""},
    {"escaped quote opens a literal in code", "\\\"//x\" y\n",
     "@1\\\"//x\" y\n", ""},
    {"literal over lines", "\"a\nb\" //c\n", "@1\"a\n@2b\" \n", ""},
    {"final newline added", "a", "@1a\n", ""},
    {"empty input", "", "", ""},
    {"unterminated block comment", "a/*x", "@1a \n", ""},
    {"line comment at the end", "a//x", "@1a\n", ""},
    {"backslash at the end", "a\\", "@1a\\\n", ""},
    {"slash at the end", "a/", "@1a/\n", ""},
    {"byte FF is ordinary", "\xff\n", "@1\xff\n", ""},

    {"quoted include, junk dropped",
     "\n\n\n\n  #  include  \"x.idl\"  junk\n",
     "@1\n@2\n@3\n@4\n@5__qinclude \"x.idl\";\n", ""},
    {"bracket include", "\n\n#include <foo.idl>\nx\n",
     "@1\n@2\n@3__binclude \"foo.idl\";\n@4x\n", ""},
    {"include name as written", "#include <a\"b c>\n",
     "@1__binclude \"a\"b c\";\n", ""},
    {"empty include name", "#include \"\"\n", "@1__qinclude \"\";\n", ""},
    {"include tokens carry the closing line", "#include \"a\\\nb\"\n",
     "@2__qinclude \"ab\";\n", ""},
    {"include without a final newline", "#include <x>",
     "@1__binclude \"x\";\n", ""},
    {"invalid include", "\n#include x\ny\n", "@1\n@2\n@3y\n",
     "2: invalid include directive\n"},
    {"include without closing quote", "#include \"x.idl\n", "@1\n",
     "1: invalid include directive\n"},
    {"include with nothing after it", "#include\n", "@1\n",
     "1: invalid include directive\n"},
    {"include_next is an invalid include", "#include_next <x>\n", "@1\n",
     "1: invalid include directive\n"},
    {"includes is dropped silently", "#includes <x>\n", "@1\n", ""},
    {"define dropped", "#define X 1\nX\n", "@1\n@2X\n", ""},
    {"lone hash dropped", "  #\n", "@1\n", ""},
    {"hash and digit dropped", "# 1 \"f\"\n", "@1\n", ""},
    {"comment before hash does not hide it", "/* c */ #define X\ny\n",
     "@1\n@2y\n", ""},
    {"hash after a comment that began after text",
     "a /* x\n*/ #define\n", "@1a  @2 #define\n", ""},

    // A quote left open on a directive line must not stop comment removal
    // on the lines after it.
    {"open string on a pragma line",
     "#pragma ID X \"IDL:X:1.0\na // c\nb /* d */\n",
     "@1\n@2a \n@3b  \n", ""},
    {"apostrophe on an error line", "#error don't\nb /* c */ d\n",
     "@1\n@2b   d\n", ""},
    {"apostrophe in an include name", "#include <it's.idl>\nx // y\n",
     "@1__binclude \"it's.idl\";\n@2x \n", ""},
    {"open quote on an invalid include", "#include x\"\ny // z\n",
     "@1\n@2y \n", "1: invalid include directive\n"},
  };
}

TEST (Preprocessor, Table)
{
  for (Case const& c : cases)
  {
    std::string err;
    // This call also fills err, so it has to come before the check of err.
    EXPECT_EQ (c.output, annotated (c.input, &err)) << c.what;
    EXPECT_EQ (c.err, err) << c.what;
  }
}

TEST (Preprocessor, EndOfStreamRepeats)
{
  // Three ways to reach the end: no input at all, text without a final newline, and a comment that
  // is never closed.
  for (std::string input : {"", "a", "a/*"})
  {
    std::istringstream is (input);
    InputStreamAdapter isa (is);
    Preprocessor pp (isa);

    while (pp.next () != Token::eos) {}

    EXPECT_TRUE (pp.next () == Token::eos) << input;
    EXPECT_TRUE (pp.next () == Token::eos) << input;
  }
}

TEST (Preprocessor, BracketIncludeIsTwentyTwoTokensOnItsLine)
{
  std::istringstream is ("\n\n#include <foo.idl>");
  InputStreamAdapter isa (is);
  Preprocessor pp (isa);

  // Skips the newlines of the two empty lines, so the loop below starts at the directive.
  pp.next ();
  pp.next ();

  std::string text;
  for (Token t (pp.next ()); t != Token::eos; t = pp.next ())
  {
    EXPECT_EQ (3u, t.line ());
    text += static_cast<char> (t);
  }

  EXPECT_EQ ("__binclude \"foo.idl\";\n", text);
  // The count is 10 for __binclude, 1 for the space, 9 for the quoted name, 1 for the semicolon
  // and 1 for the newline, which the input itself does not have.
  EXPECT_EQ (22u, text.size ());
}

TEST (Preprocessor, LongRunsStayLinear)
{
  // A million continuations, and a long comment and line: no deep
  // recursion, nothing quadratic.
  std::string input;
  for (int i (0); i < 1000000; ++i) input += "\\\n";
  input += "a/*" + std::string (1000000, 'x') + "*/" + std::string (100000, 'b');

  std::string out (annotated (input));

  // The long comment shrinks to one space and everything after the a is on the same line, hence
  // the single mark.
  EXPECT_EQ ("@1000001a " + std::string (100000, 'b') + "\n", out);
}
