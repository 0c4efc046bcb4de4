// The harness itself: what it reports of a run, over a file and a text.

#include <fstream>
#include <string>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include "FrontEnd.hpp"

#include "Norvane/IDL2/SemanticGraph/Module.hpp"

namespace fs = boost::filesystem;
namespace SG = Norvane::IDL2::SemanticGraph;

using FrontEndTest::FrontEnd;
using FrontEndTest::Outcome;

namespace
{
  class TempDir
  {
  public:
    // The name comes from unique_path, so tests running at once don't write into each other's
    // files.
    TempDir ()
        : path_ (fs::temp_directory_path () / fs::unique_path ())
    {
      fs::create_directories (path_);
    }

    // Removes the directory with whatever was written into it. A path returned by write is good
    // only while this object lives, which is why the test declares it first.
    ~TempDir ()
    {
      fs::remove_all (path_);
    }

    // The stream is a local, so its destructor flushes and closes the file before the caller gets
    // the path and compiles it.
    fs::path
    write (char const* name, char const* text) const
    {
      fs::path p (path_ / name);
      std::ofstream os (p.string ().c_str ());
      os << text;
      return p;
    }

  private:
    fs::path path_;
  };
}

TEST (Idl2FrontEnd, File)
{
  TempDir dir;

  // Preprocessed (the comment goes), lexed and parsed; the syntax error
  // names the file as given and is counted.
  fs::path file (dir.write ("a.cidl", "// note\n"
                                      "module M { typedef long L; };\n"
                                      "struct ;\n"));
  FrontEnd fe;
  fe.compile_file (file);

  EXPECT_EQ (Outcome::parsed, fe.outcome);
  EXPECT_EQ (1u, fe.error_count);
  // A find result of 0 means the text starts with this prefix. The bad struct is on the third line
  // written, counting the comment.
  EXPECT_EQ (0u, fe.errors.find (file.string () + ":3: "));
  EXPECT_TRUE (fe.find<SG::Module> ("::M") != 0);

  FrontEnd comments;
  comments.compile_file (dir.write ("b.cidl", "/* nothing */\n"));
  EXPECT_EQ (Outcome::no_tokens, comments.outcome);
  EXPECT_EQ ("", comments.errors);

  FrontEnd missing;
  missing.compile_file ("no/such/file.cidl");
  EXPECT_EQ (Outcome::unopened, missing.outcome);
}

TEST (Idl2FrontEnd, Text)
{
  FrontEnd fe;
  fe.file_path = "t.cidl";
  fe.compile ("struct S { long a; };\n"
              "interface I { X f (); };\n");

  EXPECT_EQ (Outcome::parsed, fe.outcome);
  EXPECT_EQ (0u, fe.error_count);

  // Semantic errors reach only the error text: error_count stays 0 above although two lines are
  // reported here.
  std::vector<std::string> const lines = {
    "error: invalid operation declaration",
    "no type with name 'X' visible from scope '::I'"};

  EXPECT_EQ (lines, fe.lines ());
}
