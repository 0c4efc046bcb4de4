#include "CodeGenerationKit/Regex.hpp"

#include <boost/regex.hpp>

namespace regex
{
  std::string
  perl_s (std::string src, std::string expr)
  {
    if (expr.empty ()) return src;

    // No escapes: a delimiter always ends the part it is in.
    char delimiter (expr[0]);

    std::string pattern;
    std::string format;

    std::string::size_type second (expr.find (delimiter, 1));

    if (second == std::string::npos)
    {
      pattern = expr.substr (1);
    }
    else
    {
      pattern = expr.substr (1, second - 1);

      std::string::size_type third (expr.find (delimiter, second + 1));

      format = third == std::string::npos
        ? expr.substr (second + 1)
        : expr.substr (second + 1, third - second - 1);
    }

    // Perl syntax throws on a malformed pattern by default. It would accept
    // an empty one, which must be an error; asking for that in general would
    // also refuse empty alternatives, which Perl syntax allows.
    boost::regex::flag_type flags (boost::regex::perl);
    if (pattern.empty ()) flags |= boost::regex::no_empty_expressions;

    boost::regex re (pattern, flags);

    typedef std::string::const_iterator Iterator;

    Iterator const begin (src.begin ());
    Iterator const end (src.end ());
    Iterator position (begin);
    Iterator copy (begin);

    std::string result;
    boost::match_results<Iterator> m;

    while (true)
    {
      boost::match_flag_type search_flags (boost::match_default);
      if (position != begin) search_flags |= boost::match_prev_avail;

      if (!boost::regex_search (position, end, m, re, search_flags))
      {
        result.append (copy, end);
        break;
      }

      result.append (copy, m[0].first);
      result += m.format (format, boost::format_all);
      copy = m[0].second;

      // Searching on after a match that reaches the end would let an
      // end-anchored pattern match again, empty, and add the format twice.
      if (m[0].second == end) break;

      if (m[0].first == m[0].second)
      {
        Iterator at (m[0].first);
        boost::match_flag_type retry_flags (
          boost::match_not_null | boost::match_continuous);
        if (at != begin) retry_flags |= boost::match_prev_avail;

        if (boost::regex_search (at, end, m, re, retry_flags))
        {
          result += m.format (format, boost::format_all);
          copy = m[0].second;
          position = m[0].second;
        }
        else
        {
          // The skipped character is copied with the text between matches.
          position = at + 1;
        }

        continue;
      }

      position = m[0].second;
    }

    return result;
  }
}
