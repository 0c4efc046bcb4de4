/*
 * Splits a command line into command name, options, separator and arguments with a Boost.Spirit
 * classic grammar. Parsing goes word by word, and string_d hands each word to a character rule
 * whose actions write straight into the CommandLine given to the grammar. An option is recorded in
 * two steps: SetOptionName appends it with an empty value, then SetOptionValue fills in the last
 * one appended. The order of the actions therefore matters, and the CommandLine must outlive the
 * grammar.
 */
#ifndef CODE_GENERATION_KIT_COMMAND_LINE_GRAMMAR_HPP
#define CODE_GENERATION_KIT_COMMAND_LINE_GRAMMAR_HPP

#include <cstring>
#include <string>

#include <boost/spirit/include/classic_core.hpp>

#include "CodeGenerationKit/CommandLine.hpp"

// The grammar runs at two levels: word rules over the argument words and
// character rules inside one word. string_d bridges them: it runs a
// character rule over the current word and consumes that word only when the
// rule matched all of it.
template <typename P>
struct string_directive
    : boost::spirit::classic::unary<
        P, boost::spirit::classic::parser<string_directive<P> > >
{
  typedef string_directive<P> self_t;
  typedef boost::spirit::classic::unary<
    P, boost::spirit::classic::parser<self_t> > base_t;

  explicit
  string_directive (P const& p)
      : base_t (p)
  {
  }

  template <typename ScannerT>
  typename boost::spirit::classic::parser_result<self_t, ScannerT>::type
  parse (ScannerT const& scan) const
  {
    // No word left is a plain mismatch, which is what ends the repeated word rules.
    if (scan.at_end ()) return scan.no_match ();

    typename ScannerT::iterator_t save (scan.first);

    char const* word (*scan);
    if (word == 0) return scan.no_match ();

    char const* end (word + std::strlen (word));

    // Actions inside the subject run as soon as their part matches, before
    // the whole-word test.
    boost::spirit::classic::parse_info<char const*> r (
      boost::spirit::classic::parse (word, end, this->subject ()));

    if (!r.full) return scan.no_match ();

    // The scanner holds its position by reference, so this moves the caller on although scan is
    // const. Every failing path leaves the position alone, so another alternative can try the same
    // word.
    ++scan.first;
    return scan.create_match (1, boost::spirit::classic::nil_t (),
                              save, scan.first);
  }
};

struct string_directive_gen
{
  template <typename P>
  string_directive<P>
  operator[] (boost::spirit::classic::parser<P> const& p) const
  {
    return string_directive<P> (p.derived ());
  }
};

// A const object at namespace scope has internal linkage, so each source file that includes the
// header gets its own copy without a link conflict.
string_directive_gen const string_d = string_directive_gen ();


class CLineGrammar : public boost::spirit::classic::grammar<CLineGrammar>
{
public:
  typedef char const* CharIterator;

  // Turns the matched characters into a string for the wrapped action.
  template <typename Action>
  struct SemanticAction
  {
    explicit
    SemanticAction (CommandLine& cl)
        : action_ (cl)
    {
    }

    void
    operator() (CharIterator begin, CharIterator end) const
    {
      action_ (std::string (begin, end));
    }

  private:
    Action action_;
  };

  struct SetCommandName
  {
    explicit
    SetCommandName (CommandLine& cl)
        : cl_ (cl)
    {
    }

    void
    operator() (std::string const& s) const
    {
      cl_.command = s;
    }

  private:
    CommandLine& cl_;
  };

  // Not wrapped in SemanticAction, which passes only the CommandLine to the action's constructor
  // and could not supply the kind.
  struct SetOptionName
  {
    SetOptionName (CommandLine& cl, CommandLine::Option::Kind kind)
        : cl_ (cl), kind_ (kind)
    {
    }

    void
    operator() (CharIterator begin, CharIterator end) const
    {
      cl_.options.push_back (
        CommandLine::Option (kind_, std::string (begin, end), ""));
    }

  private:
    // Spirit copies actions and calls them as const; through a reference every copy still writes
    // to the same CommandLine.
    CommandLine& cl_;
    CommandLine::Option::Kind kind_;
  };

  struct SetOptionValue
  {
    explicit
    SetOptionValue (CommandLine& cl)
        : cl_ (cl)
    {
    }

    void
    operator() (std::string const& s) const
    {
      // Applies to the option appended last, and an existing value is never overwritten.
      if (!cl_.options.empty () && cl_.options.back ().value_.empty ())
      {
        cl_.options.back ().value_ = s;
      }
    }

  private:
    CommandLine& cl_;
  };

  struct SetArgument
  {
    explicit
    SetArgument (CommandLine& cl)
        : cl_ (cl)
    {
    }

    void
    operator() (std::string const& s) const
    {
      cl_.arguments.push_back (s);
    }

  private:
    CommandLine& cl_;
  };

  struct SetSeparator
  {
    explicit
    SetSeparator (CommandLine& cl)
        : cl_ (cl)
    {
    }

    // The matched text is ignored; only the fact that a separator appeared is kept.
    void
    operator() (std::string const&) const
    {
      cl_.separator = true;
    }

  private:
    CommandLine& cl_;
  };

public:
  explicit
  CLineGrammar (CommandLine& cl)
      : cl_ (cl)
  {
  }

  template <typename ScannerT>
  struct definition
  {
    // The default rule scans plain char const* without skipping, which is how string_d parses a
    // word; WordRule has to follow the scanner of the outer parse.
    typedef boost::spirit::classic::rule<> CharRule;
    typedef boost::spirit::classic::rule<ScannerT> WordRule;

    explicit
    definition (CLineGrammar const& self)
    {
      using boost::spirit::classic::anychar_p;
      using boost::spirit::classic::ch_p;
      using boost::spirit::classic::space_p;

      CommandLine& cl (self.cl_);

      // Character rules.
      command_name =
        (+anychar_p)[SemanticAction<SetCommandName> (cl)];

      // Takes one dash or two, so -name and --name give the same option name.
      option_prefix = ch_p ('-') >> !ch_p ('-');

      // Stops at the first equals sign: --define=a=b gives the name define and the value a=b.
      joined_name =
        (+(anychar_p - ch_p ('=') - space_p))
        [SetOptionName (cl, CommandLine::Option::joined)];

      // The subtracted part matches any text with an equals sign, so such a word fails before the
      // action runs. Were it turned down later, both alternatives of option would record it.
      plain_name =
        (+(anychar_p - space_p)
         - (*(anychar_p - ch_p ('=')) >> ch_p ('=') >> *anychar_p))
        [SetOptionName (cl, CommandLine::Option::separate)];

      joined_value =
        (+anychar_p)[SemanticAction<SetOptionValue> (cl)];

      // Takes a word that does not start with a dash; --out -v therefore leaves out without a
      // value and reads -v as the next option.
      value_word =
        (+anychar_p - (option_prefix >> *anychar_p))
        [SemanticAction<SetOptionValue> (cl)];

      // string_d demands a match of the whole word, so this is a lone - or --.
      separator_word = option_prefix[SemanticAction<SetSeparator> (cl)];

      first_argument_word =
        (+anychar_p - (option_prefix >> *anychar_p))
        [SemanticAction<SetArgument> (cl)];

      // Once a first argument or a separator has been seen, words starting with a dash are
      // arguments too.
      any_argument_word =
        (+anychar_p)[SemanticAction<SetArgument> (cl)];

      // Word rules.
      command_line =
        string_d[command_name]
        >> option_list
        >> !((string_d[separator_word] >> trailing_arguments)
             | argument_list);

      option_list = *option;

      // Plain is tried first; a word with an equals sign falls through to the joined form.
      option = plain_option | joined_option;

      plain_option =
        string_d[option_prefix >> plain_name] >> !string_d[value_word];

      joined_option =
        string_d[option_prefix >> joined_name >> ch_p ('=') >> joined_value];

      argument_list = !(first_argument >> *any_argument);

      trailing_arguments = *any_argument;

      first_argument = string_d[first_argument_word];

      any_argument = string_d[any_argument_word];
    }

    WordRule const&
    start () const
    {
      return command_line;
    }

    // Rules refer to each other by reference, so they can be used above before they are defined,
    // and they have to stay alive as members for the whole parse.
    CharRule command_name;
    CharRule option_prefix;
    CharRule joined_name;
    CharRule plain_name;
    CharRule joined_value;
    CharRule value_word;
    CharRule separator_word;
    CharRule first_argument_word;
    CharRule any_argument_word;

    WordRule command_line;
    WordRule option_list;
    WordRule option;
    WordRule plain_option;
    WordRule joined_option;
    WordRule argument_list;
    WordRule trailing_arguments;
    WordRule first_argument;
    WordRule any_argument;
  };

private:
  CommandLine& cl_;
};

#endif
