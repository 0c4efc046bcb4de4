#ifndef PENDRIC_TESTS_README_SHELL_HPP
#define PENDRIC_TESTS_README_SHELL_HPP

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <boost/filesystem/path.hpp>

// What the README tests need to run its examples through the shell.
namespace readme
{
  // The whole file, byte for byte; empty when it cannot be read.
  inline std::string
  read (boost::filesystem::path const& p)
  {
    std::ifstream is (p.string (), std::ios_base::binary);
    std::ostringstream os;
    os << is.rdbuf ();
    return os.str ();
  }

  // s as one shell word, whatever it holds.
  inline std::string
  quoted (std::string const& s)
  {
    std::string r ("'");
    for (char c : s)
    {
      if (c == '\'') r += "'\\''";
      else r += c;
    }
    return r + "'";
  }

  // command run by the shell in dir, its input empty; what system returns.
  inline int
  run_in (boost::filesystem::path const& dir, std::string const& command)
  {
    return std::system (
      ("cd " + quoted (dir.string ()) + " && " + command + " < /dev/null")
        .c_str ());
  }
}

#endif
