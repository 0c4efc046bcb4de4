/*
 * Looks up parsed options by name, taking the first match and falling back to the caller's
 * default.
 */
#include "CodeGenerationKit/CommandLine.hpp"

#include <algorithm>

bool CommandLine::
get_value (std::string const& name, bool default_value) const
{
  Options::const_iterator i (
    std::find_if (options.begin (), options.end (), OptionNamePredicat (name)));

  return i != options.end () ? true : default_value;
}

std::string CommandLine::
get_value (std::string const& name, char const* default_value) const
{
  // A null default becomes an empty string, since std::string must not be built from a null
  // pointer.
  return get_value (name, std::string (default_value ? default_value : ""));
}

std::string CommandLine::
get_value (std::string const& name, std::string const& default_value) const
{
  Options::const_iterator i (
    std::find_if (options.begin (), options.end (), OptionNamePredicat (name)));

  // Later options of the same name are not consulted, even when the first has no value.
  if (i != options.end () && !i->value_.empty ()) return i->value_;
  return default_value;
}
