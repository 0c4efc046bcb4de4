/*
 * Converts text to a path and checks its names one by one, throwing at the first bad one.
 */
#include "Norvane/CompilerElements/PortablePath.hpp"

#include <cerrno>

#include <boost/filesystem/operations.hpp>
#include <boost/system/error_code.hpp>

namespace Norvane
{
  namespace CompilerElements
  {
    boost::filesystem::path
    portable_path (std::string const& text)
    {
      typedef boost::filesystem::path Path;

      Path p (text);
      // Drops the root: for "/usr/a b" the names tested are "usr", which passes, and "a b", which
      // fails on the blank.
      Path relative (p.relative_path ());

      for (Path::iterator i (relative.begin ()); i != relative.end (); ++i)
      {
        std::string const& e (i->string ());

        // portable_name rejects an empty string, so an empty element would otherwise throw.
        if (e.empty ()) continue;

        if (!boost::filesystem::portable_name (e))
        {
          throw boost::filesystem::filesystem_error (
            "invalid name \"" + e + "\" in path",
            p,
            boost::system::error_code (
              EINVAL, boost::system::generic_category ()));
        }
      }

      return p;
    }
  }
}
