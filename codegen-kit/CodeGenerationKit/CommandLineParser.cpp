/*
 * Runs the grammar over the argument words, then warns when the last option may have swallowed the
 * first argument.
 */
#include "CodeGenerationKit/CommandLineParser.hpp"

#include <iostream>

#include "CodeGenerationKit/CommandLineGrammar.hpp"

bool
parse (int argc, char const* const argv[], CommandLine& cl)
{
  typedef char const* const* WordIterator;

  WordIterator first (argv);
  // A zero or negative count gives an empty range, which has no command name and so fails.
  WordIterator last (argv + (argc > 0 ? argc : 0));

  CLineGrammar grammar (cl);

  boost::spirit::classic::parse_info<WordIterator> info (
    boost::spirit::classic::parse (first, last, grammar));

  // A separator settles the question. Without one, tool --out x takes x as the value and suggests
  // --out -- x.
  if (!cl.separator && !cl.options.empty ())
  {
    CommandLine::Option const& o (cl.options.back ());

    if (o.kind_ == CommandLine::Option::separate && !o.value_.empty ())
    {
      std::cerr << "command line: assuming <" << o.value_
                << "> to be a value of option <" << o.name_
                << "> and not the first argument" << std::endl;

      std::cerr << "command line: write ... --" << o.name_ << " -- "
                << o.value_ << " ... to indicate otherwise" << std::endl;
    }
  }

  return info.full;
}
