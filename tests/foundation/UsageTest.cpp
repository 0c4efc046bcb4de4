/*
 * Builds command-line descriptions and compares their plain-text and HTML renderings with exact
 * expected strings. Both helpers print into a string stream, and the HTML tests put their own part
 * between a fixed page head and tail. Options appear in the order they were added, and { OPTIONS }
 * stands in the first line when there is at least one.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CodeGenerationKit/Usage.hpp"

namespace
{
  std::string
  text (CL::Description const& d)
  {
    std::ostringstream os;
    CL::print_text (os, d);
    return os.str ();
  }

  std::string
  html (CL::Description const& d)
  {
    std::ostringstream os;
    CL::print_html (os, d);
    return os.str ();
  }

  std::string const page_head =
    "<html>\n<body>\n<div align=\"center\">\n"
    "<table width=\"700\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\n"
    "<tr>\n<td>\n<p>\n<code>\n";

  // The tail starts by closing the option list, so each expected text has to open it with <dl>
  // itself.
  std::string const page_tail =
    "</dl>\n</td>\n</tr>\n</table>\n</div>\n</body>\n</html>\n";
}

TEST (Usage, TextWithoutOptions)
{
  CL::Description d ("p");
  d.arguments.push_back ("cidl file");
  EXPECT_EQ ("p <cidl file>\n\n", text (d));
}

TEST (Usage, TextOptionLines)
{
  CL::Description d ("p");
  d.options.push_back (CL::OptionDescription ("x", "h", true));
  // With four arguments the second names the option's value, as in --s suffix; with three there is
  // no value. A true last argument puts the option in square brackets.
  d.options.push_back (CL::OptionDescription ("s", "suffix", "a <b> & c", true));
  d.options.push_back (CL::OptionDescription ("m", "macro", "t", false));
  d.options.push_back (CL::OptionDescription ("f", "g", false));
  d.arguments.push_back ("a");
  d.arguments.push_back ("b");

  EXPECT_EQ ("p { OPTIONS } <a> <b>\n"
             "\n"
             "[--x]\n\t\th\n\n"
             "[--s suffix]\n\t\ta <b> & c\n\n"
             "--m macro\n\t\tt\n\n"
             "--f\n\t\tg\n\n",
             text (d));
}

TEST (Usage, HtmlWithoutOptionsKeepsTheEmptyList)
{
  CL::Description d ("p");
  EXPECT_EQ (page_head + "p\n</code>\n</p>\n<dl>\n" + page_tail, html (d));
}

TEST (Usage, HtmlEscapesOnlyTheArgumentBrackets)
{
  CL::Description d ("p<q>");
  d.options.push_back (CL::OptionDescription ("s", "<suffix>", "a <b> & c", true));
  d.options.push_back (CL::OptionDescription ("m", "t", false));
  d.arguments.push_back ("cidl file");

  // The brackets that the printer puts round an argument become entities, while the program name,
  // the option's value name and the description go out unchanged.
  EXPECT_EQ (page_head +
             "p<q> { OPTIONS } &lt;cidl file&gt;\n</code>\n</p>\n<dl>\n"
             "<dt>\n<code>\n[--s <suffix>]\n</code>\n</dt>\n"
             "<dd>\n<p>\na <b> & c\n</p>\n</dd>\n"
             "<dt>\n<code>\n--m\n</code>\n</dt>\n"
             "<dd>\n<p>\nt\n</p>\n</dd>\n" +
             page_tail,
             html (d));
}
