#ifndef CODE_GENERATION_KIT_REGEX_HPP
#define CODE_GENERATION_KIT_REGEX_HPP

#include <string>

namespace regex
{
  // Applies a Perl-style substitution, written as delimiter, pattern,
  // delimiter, format, delimiter, to src. Replaces left to right and stops
  // after a match that reaches the end of src, so an end-anchored pattern
  // replaces once. A malformed pattern throws the regex library's exception.
  std::string
  perl_s (std::string src, std::string expr);
}

#endif
