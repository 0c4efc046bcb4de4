/*
 * Prints a program's usage from a Description, either as plain text or as a complete HTML page.
 * Both forms build their head line and option lines with the same two helpers, then walk the
 * options in stored order, so they differ in the markup and line breaks around that text. Nothing
 * is kept between calls.
 */
#include "CodeGenerationKit/Usage.hpp"

namespace CL
{
  namespace
  {
    // An optional option named desc-file-suffix with argument suffix comes out as
    // [--desc-file-suffix suffix]; a required one without an argument is only -- and its name. No
    // line end is written here, so the caller must add it.
    void
    option_line (std::ostream& os, OptionDescription const& o)
    {
      os << (o.optional ? "[--" : "--") << o.name;
      if (!o.argument.empty ()) os << " " << o.argument;
      if (o.optional) os << "]";
    }

    void
    head_line (std::ostream& os,
               Description const& d,
               char const* open,
               char const* close)
    {
      os << d.name;
      if (!d.options.empty ()) os << " { OPTIONS }";

      for (Description::Arguments::const_iterator i (d.arguments.begin ());
           i != d.arguments.end (); ++i)
      {
        os << " " << open << *i << close;
      }
    }
  }

  void
  print_text (std::ostream& os, Description const& d)
  {
    head_line (os, d, "<", ">");
    os << std::endl;
    os << std::endl;

    for (Description::Options::const_iterator i (d.options.begin ());
         i != d.options.end (); ++i)
    {
      option_line (os, *i);
      os << std::endl;
      os << "\t\t" << i->description << std::endl;
      os << std::endl;
    }
  }

  void
  print_html (std::ostream& os, Description const& d)
  {
    os << "<html>" << std::endl
       << "<body>" << std::endl
       << "<div align=\"center\">" << std::endl
       << "<table width=\"700\" border=\"0\" cellspacing=\"0\" "
       << "cellpadding=\"0\">" << std::endl
       << "<tr>" << std::endl
       << "<td>" << std::endl
       << "<p>" << std::endl
       << "<code>" << std::endl;

    // Only the brackets around argument names become entities; names and
    // help texts are written as they are.
    head_line (os, d, "&lt;", "&gt;");
    os << std::endl;

    os << "</code>" << std::endl
       << "</p>" << std::endl
       << "<dl>" << std::endl;

    for (Description::Options::const_iterator i (d.options.begin ());
         i != d.options.end (); ++i)
    {
      os << "<dt>" << std::endl
         << "<code>" << std::endl;
      option_line (os, *i);
      os << std::endl
         << "</code>" << std::endl
         << "</dt>" << std::endl
         << "<dd>" << std::endl
         << "<p>" << std::endl
         << i->description << std::endl
         << "</p>" << std::endl
         << "</dd>" << std::endl;
    }

    os << "</dl>" << std::endl
       << "</td>" << std::endl
       << "</tr>" << std::endl
       << "</table>" << std::endl
       << "</div>" << std::endl
       << "</body>" << std::endl
       << "</html>" << std::endl;
  }
}
