#ifndef CODE_GENERATION_KIT_COMMAND_LINE_HPP
#define CODE_GENERATION_KIT_COMMAND_LINE_HPP

#include <string>
#include <vector>

// What parse found on the command line: filled once, then only read. Any
// option name is accepted; options nobody asks for are ignored.
class CommandLine
{
public:
  CommandLine ()
      : separator (false)
  {
  }

  struct Option
  {
    enum Kind
    {
      joined,  // one word: name=value
      separate // name word; the value, if any, is the next word
    };

    Option (Kind kind, std::string const& name, std::string const& value)
        : kind_ (kind), name_ (name), value_ (value)
    {
    }

    std::string
    name () const
    {
      return name_;
    }

    int kind_;
    std::string name_;
    std::string value_;
  };

  struct OptionNamePredicat
  {
    explicit
    OptionNamePredicat (std::string const& name)
        : name_ (name)
    {
    }

    bool
    operator() (Option const& option) const
    {
      return option.name_ == name_;
    }

  private:
    std::string name_;
  };

  typedef std::vector<Option> Options;
  typedef std::vector<std::string> Arguments;

  // True when an option of that name is present, whatever its value.
  bool
  get_value (std::string const& name, bool default_value) const;

  // The value of the first option of that name when it has one; otherwise
  // the default. The char const* form keeps a literal default from
  // converting to bool.
  std::string
  get_value (std::string const& name, char const* default_value) const;

  std::string
  get_value (std::string const& name, std::string const& default_value) const;

  std::string command;
  Options options;
  Arguments arguments;
  bool separator;
};

#endif
