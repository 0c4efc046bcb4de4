// The README's first run, its commands run as they stand in a copy of the
// repository's layout, must print nothing, exit with 0 and write exactly
// the files its list names; its step that puts the program on the search
// path must make the plain name call that program.

#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include "Shell.hpp"
#include "TemporaryDirectory.hpp"

namespace
{
  namespace fs = boost::filesystem;

  struct FirstRun
  {
    std::vector<std::string> commands;
    std::vector<std::string> files;
  };

  // The indented command lines of the section and the names that begin
  // its list items ("- `name`: ...").
  FirstRun
  section (std::string const& readme, std::string const& heading)
  {
    std::ifstream is (readme);
    FirstRun r;
    std::string line;
    bool in (false);

    while (std::getline (is, line))
    {
      if (!in)
      {
        in = line == heading;
        continue;
      }

      if (!line.empty () && line[0] == '#') break;

      if (line.compare (0, 4, "    ") == 0) r.commands.push_back (line.substr (4));
      else if (line.compare (0, 3, "- `") == 0)
      {
        std::size_t const e (line.find ('`', 3));
        if (e != std::string::npos) r.files.push_back (line.substr (3, e - 3));
      }
    }

    return r;
  }

  // The top directory of a clone after the example script: the program in
  // build/compiler, the bundled examples beside build.
  void
  make_top (fs::path const& top)
  {
    fs::create_directories (top / "build" / "compiler");
    fs::create_symlink (PENDRIC_BINARY,
                        top / "build" / "compiler" / "pendric");

    fs::create_directory (top / "examples");
    for (fs::directory_iterator i (PENDRIC_EXAMPLES), e; i != e; ++i)
      fs::copy_file (i->path (), top / "examples" / i->path ().filename ());
  }

  // The commands as one script that stops at the first that fails.
  void
  write_script (fs::path const& file, std::vector<std::string> const& commands)
  {
    std::ofstream os (file.string ());
    os << "set -e\n";
    for (std::string const& c : commands) os << c << '\n';
  }
}

TEST (Readme, FirstRunWritesTheFilesItLists)
{
  FirstRun const run (section (PENDRIC_README, "### A first run"));
  ASSERT_FALSE (run.commands.empty ()) << "no commands under ### A first run";
  ASSERT_FALSE (run.files.empty ()) << "no files listed under ### A first run";

  TemporaryDirectory dir ("pendric-first-run");
  fs::path const top (dir.path ());
  make_top (top);
  write_script (top / "first-run.sh", run.commands);

  int const status (readme::run_in (top, "sh first-run.sh > out 2> err"));
  ASSERT_TRUE (WIFEXITED (status));
  EXPECT_EQ (0, WEXITSTATUS (status));
  EXPECT_EQ ("", readme::read (top / "out"));
  EXPECT_EQ ("", readme::read (top / "err"));

  // The directory the commands end in is the one the run wrote into.
  fs::path const out (top / "build" / "try");
  ASSERT_TRUE (fs::is_directory (out));

  std::vector<std::string> written;
  for (fs::directory_iterator i (out), e; i != e; ++i)
    written.push_back (i->path ().filename ().string ());

  std::vector<std::string> listed (run.files);
  std::sort (written.begin (), written.end ());
  std::sort (listed.begin (), listed.end ());

  EXPECT_EQ (listed, written);
}

// The step that makes the plain name work, run from the top directory,
// must find the program that the example script built, so that the
// examples after the first run work as written.
TEST (Readme, CallingItAsPendricFindsTheBuiltProgram)
{
  std::string const heading ("### Calling it as `pendric`");
  FirstRun const step (section (PENDRIC_README, heading));
  ASSERT_FALSE (step.commands.empty ()) << "no commands under " << heading;

  TemporaryDirectory dir ("pendric-by-name");
  fs::path const top (dir.path ());
  make_top (top);

  std::vector<std::string> commands (step.commands);
  commands.push_back ("command -v pendric > found");
  commands.push_back ("mkdir -p build/by-name && cd build/by-name");
  commands.push_back ("pendric --gen-exec-impl -- ../../examples/Hello.cidl");
  write_script (top / "by-name.sh", commands);

  int const status (readme::run_in (top, "sh by-name.sh > out 2> err"));
  ASSERT_TRUE (WIFEXITED (status));
  EXPECT_EQ (0, WEXITSTATUS (status));
  EXPECT_EQ ("", readme::read (top / "out"));
  EXPECT_EQ ("", readme::read (top / "err"));
  EXPECT_EQ ((top / "build" / "compiler" / "pendric").string () + "\n",
             readme::read (top / "found"));
  EXPECT_TRUE (fs::exists (top / "build" / "by-name" / "Hello_exec.cpp"));
}
