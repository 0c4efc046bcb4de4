// The README's first run, its commands run as they stand in a copy of the
// repository's layout, must print nothing, exit with 0 and write exactly
// the files its list names.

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
}

TEST (Readme, FirstRunWritesTheFilesItLists)
{
  FirstRun const run (section (PENDRIC_README, "### A first run"));
  ASSERT_FALSE (run.commands.empty ()) << "no commands under ### A first run";
  ASSERT_FALSE (run.files.empty ()) << "no files listed under ### A first run";

  // The top directory of a clone after the example script: the program in
  // build/compiler, the bundled examples beside build.
  TemporaryDirectory dir ("pendric-first-run");
  fs::path const top (dir.path ());

  fs::create_directories (top / "build" / "compiler");
  fs::create_symlink (PENDRIC_BINARY, top / "build" / "compiler" / "pendric");

  fs::create_directory (top / "examples");
  for (fs::directory_iterator i (PENDRIC_EXAMPLES), e; i != e; ++i)
    fs::copy_file (i->path (), top / "examples" / i->path ().filename ());

  {
    std::ofstream os ((top / "first-run.sh").string ());
    os << "set -e\n";
    for (std::string const& c : run.commands) os << c << '\n';
  }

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
