#ifndef NORVANE_COMPILER_ELEMENTS_PORTABLE_PATH_HPP
#define NORVANE_COMPILER_ELEMENTS_PORTABLE_PATH_HPP

#include <string>

#include <boost/filesystem/path.hpp>

namespace Norvane
{
  namespace CompilerElements
  {
    // The text as a path whose every name element passes the portable-name
    // rule (letters, digits, '.', '_' and '-'; no leading '.' or '-', no
    // trailing '.'; "." and ".." pass). The root and empty elements are not
    // names. A failing element raises the library's filesystem_error, as
    // the path class's old default name check did.
    boost::filesystem::path
    portable_path (std::string const& text);
  }
}

#endif
