// Naming of generated files and macros, and the run-wide rules for
// opening and finishing them.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include "CaptureStream.hpp"
#include "TemporaryDirectory.hpp"

#include "CodeGenerationKit/CommandLine.hpp"

#include "OutputFiles.hpp"

namespace
{
  // Appends the pairs in the order given and keeps equal names as separate options, so a case can
  // hold the same option twice and show which of the two counts.
  CommandLine
  command_line (std::vector<std::pair<std::string, std::string> > const& o)
  {
    CommandLine cl;
    for (std::size_t i (0); i < o.size (); ++i)
      cl.options.push_back (CommandLine::Option (
        CommandLine::Option::joined, o[i].first, o[i].second));
    return cl;
  }

  // One row of the table: a leaf name and the options go in, and the three derived names are
  // expected back. An empty leaf stands for standard input.
  struct NameCase
  {
    std::string leaf;
    std::vector<std::pair<std::string, std::string> > options;
    std::string mapping;
    std::string servant_header;
    std::string exec_source;
  };

  TEST (OutputNames, FileNamesFollowSuffixAndRegexOptions)
  {
    // Without a regex, a lower-case .cidl, .idl or .cdl ending is dropped and the suffix appended:
    // "a.b.idl" becomes "a.b" and then "a.bE.idl". "Hello.IDL" keeps its ending, because the match
    // is case-sensitive here. A regex works on the whole leaf with its ending: "/^/gen_/" matches
    // the empty start of "Hello.cidl", so "gen_" goes in front and ".cidl" stays.
    NameCase const cases[] =
    {
      {"Hello.cidl", {}, "HelloE.idl", "Hello_svnt.h", "Hello_exec.cpp"},
      {"Hello.idl", {}, "HelloE.idl", "Hello_svnt.h", "Hello_exec.cpp"},
      {"Hello.cdl", {}, "HelloE.idl", "Hello_svnt.h", "Hello_exec.cpp"},
      {"Hello", {}, "HelloE.idl", "Hello_svnt.h", "Hello_exec.cpp"},
      {"Hello.IDL", {}, "Hello.IDLE.idl", "Hello.IDL_svnt.h",
       "Hello.IDL_exec.cpp"},
      {"a.b.idl", {}, "a.bE.idl", "a.b_svnt.h", "a.b_exec.cpp"},
      // An empty value counts as absent.
      {"Hello.cidl", {{"lem-file-suffix", ""}, {"svnt-hdr-file-regex", ""}},
       "HelloE.idl", "Hello_svnt.h", "Hello_exec.cpp"},
      {"Hello.cidl",
       {{"lem-file-suffix", "_x.idl"}, {"svnt-hdr-file-suffix", "_S.hpp"},
        {"exec-src-file-suffix", ".cc"}},
       "Hello_x.idl", "Hello_S.hpp", "Hello.cc"},
      // The regex replaces the whole rule; the suffix is then unused.
      {"Hello.cidl",
       {{"lem-file-suffix", "_x.idl"}, {"lem-file-regex", "/\\.cidl$/_lem.idl/"},
        {"svnt-hdr-file-regex", "/^/gen_/"}},
       "Hello_lem.idl", "gen_Hello.cidl", "Hello_exec.cpp"},
      // The first option of a name counts.
      {"Hello.cidl", {{"lem-file-suffix", "1.idl"}, {"lem-file-suffix", "2.idl"}},
       "Hello1.idl", "Hello_svnt.h", "Hello_exec.cpp"},
      // Standard input: the rule applied to nothing.
      {"", {}, "E.idl", "_svnt.h", "_exec.cpp"},
      // ... and only the suffix rule: a regex, valid or not, is not used.
      {"",
       {{"lem-file-regex", "/^/q/"}, {"svnt-hdr-file-regex", "/(/x/"},
        {"exec-src-file-suffix", ".cc"}, {"exec-src-file-regex", "/$/.cxx/"}},
       "E.idl", "_svnt.h", ".cc"},
    };

    for (NameCase const& c : cases)
    {
      // Built anew for each row, so that no option of one row reaches the next.
      CommandLine cl (command_line (c.options));
      EXPECT_EQ (c.mapping, Output::mapping_file (cl, c.leaf)) << c.leaf;
      EXPECT_EQ (c.servant_header, Output::servant_header_file (cl, c.leaf))
        << c.leaf;
      // In the last row the regex "/$/.cxx/" is passed over and the suffix ".cc" is put behind an
      // empty leaf, which leaves ".cc" alone.
      EXPECT_EQ (c.exec_source, Output::exec_source_file (cl, c.leaf))
        << c.leaf;
    }
  }

  // A macro name has to be a valid C++ identifier, so more is changed than in a file name. The
  // known endings are dropped whatever their case ("foo.Idl" gives FOO), letters are raised, other
  // bytes become "_", and a leading digit gets a "_" in front.
  TEST (OutputNames, ExportMacrosAreIdentifiers)
  {
    struct
    {
      std::string leaf;
      std::string option;
      std::string macro;
    }
    // The "é" in the UTF-8 row is two bytes and each becomes "_". With the "_" that starts the
    // suffix this makes three: "CAF" + "__" + "_SVNT_Export". An unknown ending such as ".txt" is
    // kept and becomes "_TXT".
    const cases[] =
    {
      {"foo.cidl", "", "FOO_SVNT_Export"},
      {"foo", "", "FOO_SVNT_Export"},
      {"foo.Idl", "", "FOO_SVNT_Export"},
      {"my.comp.idl", "", "MY_COMP_SVNT_Export"},
      {"foo.txt", "", "FOO_TXT_SVNT_Export"},
      {"my-comp.cidl", "", "MY_COMP_SVNT_Export"},
      {"1st.cidl", "", "_1ST_SVNT_Export"},
      {"caf\xc3\xa9.idl", "", "CAF___SVNT_Export"},
      // The user's macro is taken as it is.
      {"foo.cidl", "MY-Export", "MY-Export"},
      {"", "", ""},
      {"", "MY_Export", "MY_Export"},
    };

    for (auto const& c : cases)
    {
      CommandLine cl;
      // An empty option text means that the option is not given at all, so the name is then
      // derived from the leaf. With an empty leaf as well, the result is empty and not the bare
      // suffix.
      if (!c.option.empty ())
        cl = command_line ({{"svnt-export-macro", c.option}});

      EXPECT_EQ (c.macro,
                 Output::export_macro (cl, "svnt-export-macro", c.leaf,
                                       "_SVNT_Export"))
        << c.leaf;
    }
  }

  TEST (OutputNames, UpcaseTakesEveryByte)
  {
    // Where char is signed, \xe9 is a negative value, which the C character functions do not
    // accept without a conversion to unsigned char. The byte has to come back unchanged, as does
    // the ".".
    EXPECT_EQ ("AB.C\xe9", Output::upcase ("ab.c\xe9"));
    // The identifier step leaves the case of letters alone; raising them is a separate step.
    EXPECT_EQ ("_9a_b", Output::identifier ("9a-b"));
    // There is no leading digit to guard against, so nothing is put in front of an empty name.
    EXPECT_EQ ("", Output::identifier (""));
  }


  // A fresh directory for each test, removed at its end.
  class OutputFile : public ::testing::Test
  {
  protected:
    OutputFile ()
        : tmp_ ("pendric-output"), dir_ (tmp_.string ())
    {
    }

    // Joins the parts as plain text without normalizing them. The expected messages are built from
    // the same text, so the spelling has to match exactly.
    std::string
    path (std::string const& leaf) const
    {
      return dir_ + "/" + leaf;
    }

    // Copies the bytes with whitespace kept. A file that cannot be opened also gives "", so an
    // empty result does not show that the file exists.
    static std::string
    read (std::string const& name)
    {
      std::ifstream ifs (name.c_str ());
      return std::string (std::istreambuf_iterator<char> (ifs),
                          std::istreambuf_iterator<char> ());
    }

    // Has to stay declared before dir_: members are built in the order of declaration, and dir_
    // takes its value from tmp_.
    TemporaryDirectory tmp_;
    std::string dir_;
  };

  TEST_F (OutputFile, WritesAndRecordsTheFile)
  {
    // The inner parentheses are needed: without them the line would declare a function named run
    // instead of an object.
    Output::Files run ((boost::filesystem::path ()));
    // Stands before the file is opened, so that messages from the constructor are caught too.
    CaptureStream err (std::cerr);

    Output::File f (run, path ("a.idl"), "unable to open in write mode",
                    Output::File::nowhere);
    // An assertion that ends the test, since the next line dereferences the pointer.
    ASSERT_NE (nullptr, f.stream ());
    *f.stream () << "text";
    // Has to come before the file is read back, because the text may still sit in the stream's
    // buffer until then.
    EXPECT_TRUE (f.close ());

    EXPECT_EQ ("text", read (path ("a.idl")));
    EXPECT_EQ ("", err.text ());
    EXPECT_FALSE (run.failed ());
  }

  TEST_F (OutputFile, RefusesTheFilesTheRunReadUnderAnyName)
  {
    // The temporary stream is destroyed at the end of the statement, so the text is on disk before
    // the links are made and the file is used.
    std::ofstream (path ("in.cidl").c_str ()) << "module M {};\n";
    std::ofstream (path ("inc.idl").c_str ()) << "interface I {};\n";
    // The hard link and the symbolic link have paths of their own but lead to the same file, so
    // comparing path texts would not find them. The links are asserted, because without them the
    // cases below would merely create new files.
    ASSERT_EQ (0, link (path ("in.cidl").c_str (), path ("hard").c_str ()));
    ASSERT_EQ (0, symlink (path ("in.cidl").c_str (), path ("soft").c_str ()));
    ASSERT_EQ (0, link (path ("inc.idl").c_str (), path ("ihard").c_str ()));
    ASSERT_EQ (0,
               symlink (path ("inc.idl").c_str (), path ("isoft").c_str ()));

    // The text after the path tells whether the name leads to the input itself or to a file it
    // included.
    std::string const input (": error: output file would replace the input "
                             "file\n");
    std::string const included (": error: output file would replace an "
                                "included file\n");

    struct
    {
      char const* name;
      // A reference to one of the two strings above, which therefore have to outlive the table.
      std::string const& message;
    }
    const cases[] =
    {
      {"in.cidl", input}, {"hard", input}, {"soft", input},
      {"inc.idl", included}, {"ihard", included}, {"isoft", included},
    };

    for (auto const& c : cases)
    {
      // A new run for each case: failed () of a shared one would already be true after the first
      // case and would prove nothing for the rest.
      Output::Files run (path ("in.cidl"),
                         {boost::filesystem::path (path ("inc.idl"))});
      CaptureStream err (std::cerr);

      Output::File f (run, path (c.name), "unable to open in write mode",
                      Output::File::standard_output);

      // Refused: nothing goes to standard output either.
      EXPECT_EQ (nullptr, f.stream ()) << c.name;
      // Closing a refused file fails without a second message; the text compared below holds the
      // one from the constructor.
      EXPECT_FALSE (f.close ());
      EXPECT_TRUE (run.failed ());
      // The path is reported as the caller spelled it, not as the file it leads to: the case
      // "soft" names soft, not in.cidl.
      EXPECT_EQ (path (c.name) + c.message, err.text ());
    }

    // Opening for writing empties a file, so the refusal has to come before the open for these
    // texts to survive.
    EXPECT_EQ ("module M {};\n", read (path ("in.cidl")));
    EXPECT_EQ ("interface I {};\n", read (path ("inc.idl")));
  }

  TEST_F (OutputFile, AnEmptyNameFailsToOpen)
  {
    Output::Files run ((boost::filesystem::path ()));
    CaptureStream err (std::cerr);

    // An empty string is still a name, and one that cannot be opened. It differs from
    // std::nullopt, which asks for standard output.
    Output::File nowhere (run, std::string (), "unable to open in write mode",
                          Output::File::nowhere);
    EXPECT_EQ (nullptr, nowhere.stream ());
    EXPECT_FALSE (nowhere.close ());

    Output::File out (run, std::string (), "unable to open file in write mode",
                      Output::File::standard_output);
    // The fallback only decides where the text goes. The file that was asked for is still missing,
    // so close fails here as well.
    EXPECT_EQ (&std::cout, out.stream ());
    EXPECT_FALSE (out.close ());

    // Both messages start with ":" because the name in front of it is empty.
    EXPECT_EQ (": error: unable to open in write mode\n"
               ": error: unable to open file in write mode\n",
               err.text ());
    EXPECT_TRUE (run.failed ());
  }

  TEST_F (OutputFile, AnIncompleteFileIsRemovedWhenItIsTheRunsOwn)
  {
    // Holds text beforehand, so that the case below covers a file that opening empties and not
    // only one that it creates.
    std::ofstream (path ("old.h").c_str ()) << "a complete file\n";
    std::ofstream (path ("target.h").c_str ()) << "target\n";
    ASSERT_EQ (0,
               symlink (path ("target.h").c_str (), path ("link.h").c_str ()));

    Output::Files run ((boost::filesystem::path ()));
    CaptureStream err (std::cerr);

    // Created, then truncated: both removed, by discard and when an
    // exception leaves before close.
    {
      // The block ends the object's life, so its destructor has run before the checks further
      // down.
      Output::File f (run, path ("new.h"), "e", Output::File::nowhere);
      *f.stream () << "cut";
      f.discard ();
      EXPECT_FALSE (f.close ());
    }
    try
    {
      Output::File f (run, path ("old.h"), "e", Output::File::nowhere);
      *f.stream () << "cut";
      // Leaves with neither close nor discard called. Unwinding runs the destructor of f, and that
      // alone has to remove the file.
      throw 1;
    }
    catch (int)
    {
    }

    // Through a link: the link is not the file opened, so both stay.
    {
      // The open follows the link, so "cut" lands in target.h and replaces its text. Removing the
      // name link.h would delete only the link and leave the cut file behind.
      Output::File f (run, path ("link.h"), "e", Output::File::nowhere);
      *f.stream () << "cut";
      f.discard ();
    }

    EXPECT_FALSE (boost::filesystem::exists (path ("new.h")));
    EXPECT_FALSE (boost::filesystem::exists (path ("old.h")));
    EXPECT_TRUE (boost::filesystem::is_symlink (path ("link.h")));
    EXPECT_EQ ("cut", read (path ("target.h")));
    // Dropping an incomplete file prints nothing, yet the run counts as failed.
    EXPECT_EQ ("", err.text ());
    EXPECT_TRUE (run.failed ());

    // A file completed before stays.
    Output::Files other ((boost::filesystem::path ()));
    {
      Output::File f (other, path ("done.h"), "e", Output::File::nowhere);
      *f.stream () << "done";
      // After a successful close the destructor leaves the file in place, which the read after the
      // block shows.
      EXPECT_TRUE (f.close ());
    }
    EXPECT_EQ ("done", read (path ("done.h")));
    EXPECT_FALSE (other.failed ());
  }

  TEST_F (OutputFile, RefusesAFileWrittenEarlierInTheRun)
  {
    // Both files below share this run. The memory of what was written lives here, since f is gone
    // when g is opened.
    Output::Files run ((boost::filesystem::path ()));
    CaptureStream err (std::cerr);

    {
      Output::File f (run, path ("x.h"), "unable to open file in write mode",
                      Output::File::standard_output);
      *f.stream () << "first";
      EXPECT_TRUE (f.close ());
    }

    // The same file spelled another way.
    Output::File g (run, dir_ + "/./x.h", "unable to open file in write mode",
                    Output::File::standard_output);
    // The fallback to standard output was asked for but is not used: it serves a failed open, not
    // a refused name.
    EXPECT_EQ (nullptr, g.stream ());
    EXPECT_FALSE (g.close ());

    EXPECT_EQ (dir_ + "/./x.h: error: output file name used twice\n",
               err.text ());
    // The name is refused before the file is opened again, otherwise "first" would have been cut
    // away.
    EXPECT_EQ ("first", read (path ("x.h")));
  }

  TEST_F (OutputFile, UnopenableFileFallsBackAsAsked)
  {
    // A directory cannot be opened for writing by any user, whereas missing permissions would not
    // stop root.
    boost::filesystem::create_directory (path ("d.h"));

    Output::Files run ((boost::filesystem::path ()));
    CaptureStream err (std::cerr);

    Output::File nowhere (run, path ("d.h"), "unable to open in write mode",
                          Output::File::nowhere);
    EXPECT_EQ (nullptr, nowhere.stream ());
    EXPECT_FALSE (nowhere.close ());

    // The same name a second time in one run gives the open error again and not "used twice": a
    // name that failed to open does not count as written.
    Output::File out (run, path ("d.h"), "unable to open file in write mode",
                      Output::File::standard_output);
    EXPECT_EQ (&std::cout, out.stream ());
    EXPECT_FALSE (out.close ());

    // The caller's own text ends each message, so the two differ by "file" just as the two calls
    // do.
    EXPECT_EQ (path ("d.h") + ": error: unable to open in write mode\n" +
               path ("d.h") + ": error: unable to open file in write mode\n",
               err.text ());
    EXPECT_TRUE (run.failed ());
  }

  TEST_F (OutputFile, TextThatDoesNotArriveIsReported)
  {
    // On Linux /dev/full can be opened, but every write to it fails for lack of space. The error
    // thus shows up only when text is flushed, not at the open.
    ASSERT_EQ (0, symlink ("/dev/full", path ("full.idl").c_str ()));

    Output::Files run ((boost::filesystem::path ()));
    CaptureStream err (std::cerr);

    Output::File f (run, path ("full.idl"), "unable to open in write mode",
                    Output::File::nowhere);
    ASSERT_NE (nullptr, f.stream ());
    *f.stream () << std::string (100000, 'x');
    // A stream buffers its output, so a failed write may not be known before the last flush. The
    // result of close is what tells a caller that the text arrived.
    EXPECT_FALSE (f.close ());

    EXPECT_EQ (path ("full.idl") + ": error: unable to write\n",
               err.text ());
    EXPECT_TRUE (run.failed ());
  }

  TEST_F (OutputFile, NonPortableNameRaises)
  {
    Output::Files run ((boost::filesystem::path ()));

    // A space within a name or a "-" at its start raises an exception from the constructor,
    // instead of a message and the fallback.
    EXPECT_THROW (Output::File (run, path ("a b.h"), "e",
                                Output::File::nowhere),
                  boost::filesystem::filesystem_error);
    EXPECT_THROW (Output::File (run, path ("-a.h"), "e",
                                Output::File::nowhere),
                  boost::filesystem::filesystem_error);
    // The name is checked before the open, so no file is left behind.
    EXPECT_FALSE (boost::filesystem::exists (path ("a b.h")));
  }

  // Refuses every character, as a full device does.
  class FullBuffer : public std::streambuf
  {
  protected:
    // The class sets up no put area, so every character comes through here. Returning eof makes
    // the inserting stream set its badbit.
    int_type
    overflow (int_type) override
    {
      return traits_type::eof ();
    }
  };

  TEST (OutputStandardOutput, RefusedTextIsReportedOncePerFile)
  {
    Output::Files run ((boost::filesystem::path ()));
    CaptureStream err (std::cerr);

    FullBuffer full;
    // From here until the old buffer is restored, std::cout writes into a local object.
    std::streambuf* old (std::cout.rdbuf (&full));

    // The results are kept and checked only after the buffer is restored, so no check that leaves
    // the test early can stand in between.
    bool first, second;
    {
      // With std::nullopt there is no file to open; the text goes to std::cout and the messages
      // say "standard output" where a path would stand.
      Output::File f (run, std::nullopt, "unable to open in write mode",
                      Output::File::nowhere);
      *f.stream () << "text";
      first = f.close ();
    }
    {
      Output::File f (run, std::nullopt, "unable to open in write mode",
                      Output::File::nowhere);
      *f.stream () << "more";
      second = f.close ();
    }

    // Has to happen before full is destroyed, or std::cout would keep a dangling pointer. Setting
    // a buffer also clears the stream's error flags.
    std::cout.rdbuf (old);

    EXPECT_FALSE (first);
    EXPECT_FALSE (second);
    EXPECT_TRUE (std::cout.good ());
    EXPECT_EQ ("standard output: error: unable to write\n"
               "standard output: error: unable to write\n",
               err.text ());
  }
}
