/*
 * Checks how a list of words is parsed into a command name, options, arguments and a separator
 * flag, and how option values are read back. The table and the test of a rejected word go through
 * run, which flattens the parsed result and the captured standard error into strings that are easy
 * to compare. The get_value test fills its command lines by hand and does not depend on the
 * parser.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "CaptureStream.hpp"
#include "CodeGenerationKit/CommandLine.hpp"
#include "CodeGenerationKit/CommandLineParser.hpp"

namespace
{
  struct Result
  {
    bool ok;
    std::string command;
    std::string options;   // kind:name=value, blank-separated
    std::string arguments; // in brackets
    bool separator;
    std::string err;
  };

  Result
  run (std::vector<std::string> const& words)
  {
    // Points into the strings of words, which outlive the call to parse.
    std::vector<char const*> argv;
    for (std::string const& w : words) argv.push_back (w.c_str ());

    // Has to be in place before parse runs, or the warnings would go to the real standard error.
    CaptureStream capture (std::cerr);
    CommandLine cl;
    Result r;
    r.ok = parse (static_cast<int> (argv.size ()), argv.data (), cl);
    r.err = capture.text ();
    r.command = cl.command;
    r.separator = cl.separator;

    for (CommandLine::Option const& o : cl.options)
    {
      if (!r.options.empty ()) r.options += " ";
      // The kind appears as a number: in the table 0 marks a value joined by an equals sign, and 1
      // a value that was taken from the next word or is absent.
      r.options += std::to_string (o.kind_) + ":" + o.name () + "=" + o.value_;
    }

    for (std::string const& a : cl.arguments) r.arguments += "[" + a + "]";

    return r;
  }

  // Expected when the last option before the arguments took the next word as its value. In "-x y
  // -w v f" only v could have been meant as the first argument, so there is no such message for y.
  std::string
  warning (std::string const& name, std::string const& value)
  {
    return "command line: assuming <" + value + "> to be a value of option <" +
      name + "> and not the first argument\n" +
      "command line: write ... --" + name + " -- " + value +
      " ... to indicate otherwise\n";
  }

  struct Case
  {
    std::vector<std::string> words;
    bool ok;
    std::string options;
    std::string arguments;
    bool separator;
    std::string err;
  };
}

TEST (CommandLineParse, Table)
{
  // An option takes the next word as its value unless that word begins with a dash. The first word
  // that is neither option nor value ends the options, so in "x.cidl -y" the -y is an argument.
  // The value starts after the first equals sign: --a=b=c sets a to "b=c". The rows after the gap
  // are rejected, but keep what was recorded up to then: "a" followed by an empty word still gives
  // [a].
  Case const cases[] = {
    {{"p"}, true, "", "", false, ""},
    {{"p", "x.cidl"}, true, "", "[x.cidl]", false, ""},
    {{"p", "--gen-exec-impl", "x.cidl"}, true, "1:gen-exec-impl=x.cidl", "",
     false, warning ("gen-exec-impl", "x.cidl")},
    {{"p", "--gen-exec-impl", "--", "x.cidl"}, true, "1:gen-exec-impl=",
     "[x.cidl]", true, ""},
    {{"p", "x.cidl", "--gen-exec-impl"}, true, "",
     "[x.cidl][--gen-exec-impl]", false, ""},
    {{"p", "-lem-file-suffix=E2", "x.cidl"}, true, "0:lem-file-suffix=E2",
     "[x.cidl]", false, ""},
    {{"p", "--a=b=c"}, true, "0:a=b=c", "", false, ""},
    {{"p", "--a= b"}, true, "0:a= b", "", false, ""},
    {{"p", "-x", "-y"}, true, "1:x= 1:y=", "", false, ""},
    {{"p", "-x", "y", "-w", "v", "f"}, true, "1:x=y 1:w=v", "[f]", false,
     warning ("w", "v")},
    {{"p", "-x", "y", "z"}, true, "1:x=y", "[z]", false, warning ("x", "y")},
    {{"p", "-x", "a b"}, true, "1:x=a b", "", false, warning ("x", "a b")},
    {{"p", "--x=a", "b"}, true, "0:x=a", "[b]", false, ""},
    {{"p", "-Idir"}, true, "1:Idir=", "", false, ""},
    {{"p", "---x"}, true, "1:-x=", "", false, ""},
    {{"p", "-n\xc3\xa9\xff", "\xff"}, true, "1:n\xc3\xa9\xff=\xff", "", false,
     warning ("n\xc3\xa9\xff", "\xff")},
    {{"p", "--"}, true, "", "", true, ""},
    {{"p", "-", "a", "-b"}, true, "", "[a][-b]", true, ""},
    {{"p", "--", "-x"}, true, "", "[-x]", true, ""},
    {{"p", "-x", "--", "-y"}, true, "1:x=", "[-y]", true, ""},
    {{"p", "x.cidl", "-y", "--z=1"}, true, "", "[x.cidl][-y][--z=1]", false,
     ""},

    {{"p", "--name="}, false, "0:name=", "", true, ""},
    {{"p", ""}, false, "", "", false, ""},
    {{""}, false, "", "", false, ""},
    {{"p", "-x", ""}, false, "1:x=", "", false, ""},
    {{"p", "a", ""}, false, "", "[a]", false, ""},
    {{"p", "--", ""}, false, "", "", true, ""},
    {{"p", "-=v"}, false, "", "", true, ""},
  };

  for (Case const& c : cases)
  {
    std::string line;
    for (std::string const& w : c.words) line += "'" + w + "' ";

    Result r (run (c.words));
    EXPECT_EQ (c.ok, r.ok) << line;
    EXPECT_EQ (c.words[0], r.command) << line;
    EXPECT_EQ (c.options, r.options) << line;
    EXPECT_EQ (c.arguments, r.arguments) << line;
    EXPECT_EQ (c.separator, r.separator) << line;
    EXPECT_EQ (c.err, r.err) << line;
  }
}

TEST (CommandLineParse, NoWordsAtAll)
{
  CommandLine cl;
  char const* const* none (0);
  // There is no word to read behind the null pointer, so the count must be tested first.
  EXPECT_FALSE (parse (0, none, cl));
}

TEST (CommandLineParse, FailedWordLeavesWhatItRecorded)
{
  // White space after the name: the word is no option, yet its name was
  // recorded before the whole-word test failed.
  Result r (run ({"p", "-x y"}));
  EXPECT_FALSE (r.ok);
  EXPECT_NE (std::string::npos, r.options.find ("x="));
}

TEST (CommandLineGetValue, FirstOptionOfTheNameDecides)
{
  CommandLine a;
  a.options.push_back (CommandLine::Option (CommandLine::Option::separate, "x", ""));
  // An option without a value counts as true when read as a flag, but gives the caller's default
  // when read as text.
  EXPECT_TRUE (a.get_value ("x", false));
  EXPECT_FALSE (a.get_value ("y", false));
  EXPECT_TRUE (a.get_value ("y", true));
  EXPECT_EQ ("d", a.get_value ("x", "d"));
  EXPECT_EQ ("d", a.get_value ("x", std::string ("d")));

  CommandLine b;
  b.options.push_back (CommandLine::Option (CommandLine::Option::joined, "x", "v"));
  EXPECT_EQ ("v", b.get_value ("x", "d"));
  EXPECT_EQ ("v", b.get_value ("x", std::string ("d")));
  EXPECT_TRUE (b.get_value ("x", false));
  EXPECT_EQ ("d", b.get_value ("X", "d"));

  CommandLine c;
  c.options.push_back (CommandLine::Option (CommandLine::Option::separate, "x", ""));
  c.options.push_back (CommandLine::Option (CommandLine::Option::joined, "x", "v"));
  // The search stops at the first x, whose value is empty; the v of the second is not considered.
  EXPECT_EQ ("d", c.get_value ("x", "d"));
}
