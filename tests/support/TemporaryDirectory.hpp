/*
 * Owns one directory on disk: the constructor creates it or throws, the destructor deletes it, and
 * copying is disabled because two owners would remove the same path.
 */
#ifndef PENDRIC_TESTS_TEMPORARY_DIRECTORY_HPP
#define PENDRIC_TESTS_TEMPORARY_DIRECTORY_HPP

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

// A fresh directory in the temporary directory, its name beginning with
// prefix, removed with all it holds when the object goes.
class TemporaryDirectory
{
public:
  explicit
  TemporaryDirectory (std::string const& prefix)
  {
    std::string const name (
      (boost::filesystem::temp_directory_path () / (prefix + "-XXXXXX"))
        .string ());

    // mkdtemp replaces the six X characters in place, so it needs a writable buffer ending in a
    // null character.
    std::vector<char> buf (name.begin (), name.end ());
    buf.push_back ('\0');

    if (mkdtemp (&buf[0]) == 0)
      throw std::runtime_error ("no temporary directory");

    path_ = &buf[0];
  }

  ~TemporaryDirectory ()
  {
    // The overload taking an error code reports failure through ec, so none is thrown from the
    // destructor.
    boost::system::error_code ec;
    boost::filesystem::remove_all (path_, ec);
  }

  TemporaryDirectory (TemporaryDirectory const&) = delete;

  TemporaryDirectory&
  operator= (TemporaryDirectory const&) = delete;

  boost::filesystem::path const&
  path () const
  {
    return path_;
  }

  std::string
  string () const
  {
    return path_.string ();
  }

private:
  boost::filesystem::path path_;
};

#endif
