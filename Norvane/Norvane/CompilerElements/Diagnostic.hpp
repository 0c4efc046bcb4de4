/*
 * Carries compiler messages from the place that finds a problem to one stream that reports and
 * counts them. A Record is itself a string stream holding a kind and a source position, and
 * passing it to Stream prints it and raises the matching total. Callers can query the totals
 * afterwards, for example to see whether any error was reported.
 */
#ifndef NORVANE_COMPILER_ELEMENTS_DIAGNOSTIC_HPP
#define NORVANE_COMPILER_ELEMENTS_DIAGNOSTIC_HPP

#include <sstream>
#include <string>

namespace Diagnostic
{
  // A message is composed by streaming into the record itself.
  class Record : public std::ostringstream
  {
  public:
    struct Kind
    {
      enum Value
      {
        INFO,
        WARNING,
        ERROR
      };
    };

  public:
    Record (Kind::Value kind,
            std::string const& file,
            unsigned long line,
            std::string const& description)
        : std::ostringstream (description, std::ios_base::out),
          kind_ (kind),
          file_ (file),
          line_ (line)
    {
    }

    virtual ~Record () {}

    Kind::Value
    kind () const
    {
      return kind_;
    }

    std::string const&
    file () const
    {
      return file_;
    }

    unsigned long
    line () const
    {
      return line_;
    }

    std::string
    text () const
    {
      return str ();
    }

  private:
    Kind::Value kind_;
    std::string file_;
    unsigned long line_;
  };

  // Info and Error only fix the kind; a warning is made by constructing Record directly with
  // Kind::WARNING.
  class Info : public Record
  {
  public:
    Info (std::string file, unsigned long line, std::string description = "")
        : Record (Kind::INFO, file, line, description)
    {
    }
  };

  class Error : public Record
  {
  public:
    Error (std::string file, unsigned long line, std::string description = "")
        : Record (Kind::ERROR, file, line, description)
    {
    }
  };

  class Stream
  {
  public:
    Stream ()
        : info_count_ (0), warning_count_ (0), error_count_ (0)
    {
    }

    // Inserting text into a named record yields a std::ostream&, so finish the message first and
    // then pass the record itself here.
    Stream&
    operator<< (Record const& record);

    unsigned long
    info_count () const
    {
      return info_count_;
    }

    unsigned long
    warning_count () const
    {
      return warning_count_;
    }

    unsigned long
    error_count () const
    {
      return error_count_;
    }

  private:
    // Copying is blocked so that the totals stay in one object.
    Stream (Stream const&);
    Stream& operator= (Stream const&);

  private:
    unsigned int info_count_;
    unsigned int warning_count_;
    unsigned int error_count_;
  };
}

#endif
