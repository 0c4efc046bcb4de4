#ifndef CODE_GENERATION_KIT_USAGE_HPP
#define CODE_GENERATION_KIT_USAGE_HPP

#include <ostream>
#include <string>
#include <vector>

namespace CL
{
  // One documented option. It documents only; parse accepts any option.
  struct OptionDescription
  {
    OptionDescription (std::string const& name_,
                       std::string const& description_,
                       bool optional_)
        : optional (optional_),
          name (name_),
          description (description_)
    {
    }

    OptionDescription (std::string const& name_,
                       std::string const& argument_,
                       std::string const& description_,
                       bool optional_)
        : optional (optional_),
          name (name_),
          argument (argument_),
          description (description_)
    {
    }

    bool optional;
    std::string name;
    std::string argument;    // empty when the option takes none
    std::string description;
  };

  // Everything with options of its own appends to the lists; the printers
  // keep the order of appending.
  struct Description
  {
    explicit
    Description (std::string const& name_)
        : name (name_)
    {
    }

    typedef std::vector<OptionDescription> Options;
    typedef std::vector<std::string> Arguments;

    std::string name;
    Options options;
    Arguments arguments;
  };

  void
  print_text (std::ostream& os, Description const& d);

  void
  print_html (std::ostream& os, Description const& d);
}

#endif
