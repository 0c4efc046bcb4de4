#ifndef PENDRIC_OUTPUT_FILES_HPP
#define PENDRIC_OUTPUT_FILES_HPP

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <boost/filesystem/fstream.hpp>
#include <boost/filesystem/path.hpp>

class CommandLine;

// What the generators share about the files they write: how a file is
// named from the input and the options, and the run-wide record that keeps
// an output from replacing the input or a file written earlier in the run.
namespace Output
{
  // Last element of the input path; empty for standard input.
  std::string
  leaf (boost::filesystem::path const& input);

  // A file named after the input's leaf: the substitution that the regex
  // option gives, or, without it, a trailing .idl, .cidl or .cdl of the
  // leaf replaced by the suffix option's value (the default suffix when it
  // is absent or empty), the suffix appended when there is no such ending.
  // A malformed regex raises the regex library's exception. An empty leaf
  // (standard input) follows the suffix rule alone, which gives the
  // suffix: the regex option is then neither compiled nor applied.
  std::string
  file_name (CommandLine const& cl,
             std::string const& leaf,
             std::string const& suffix_option,
             std::string const& default_suffix,
             std::string const& regex_option);

  // The name under which an output named after the input is opened: none
  // when the input has no file name, whose texts go to standard output.
  inline std::optional<std::string>
  output_name (std::string const& leaf, std::string const& name)
  {
    if (leaf.empty ()) return std::nullopt;
    return name;
  }

  // The names each generator gives its files, so that a file that includes
  // another names the one actually written.
  std::string mapping_file (CommandLine const&, std::string const& leaf);
  std::string servant_header_file (CommandLine const&, std::string const& leaf);
  std::string servant_source_file (CommandLine const&, std::string const& leaf);
  std::string exec_header_file (CommandLine const&, std::string const& leaf);
  std::string exec_source_file (CommandLine const&, std::string const& leaf);

  // Character-wise upper case, whatever the sign of char.
  std::string
  upcase (std::string s);

  // The text made fit for a C++ identifier or macro name: every character
  // other than an ASCII letter, digit or '_' becomes '_', and a leading
  // digit gets a '_' in front.
  std::string
  identifier (std::string s);

  // The DLL export macro of a generated C++ file: the option's value as
  // given; without it, for a named input, the leaf upper-cased, a trailing
  // .IDL, .CIDL or .CDL replaced by (or the leaf followed by) tail, every
  // dot made '_', and the whole made an identifier. Empty for an unnamed
  // input without the option.
  std::string
  export_macro (CommandLine const& cl,
                std::string const& option,
                std::string const& leaf,
                std::string const& tail);

  // The include guard of a generated header: prefix, then the leaf
  // upper-cased with a trailing .IDL, .CIDL or .CDL replaced by (or
  // followed by) the upper-cased suffix option's value, every dot made
  // '_', and the whole made an identifier. The regex option plays no part.
  std::string
  include_guard (CommandLine const& cl,
                 std::string const& leaf,
                 std::string const& prefix,
                 std::string const& suffix_option,
                 std::string const& default_suffix);


  // Flushes standard output; when it refused text, reports "standard
  // output: error: unable to write" and clears the stream, so that the
  // next text sent there gets its own check. True when all text arrived.
  bool
  flush_standard_output ();


  // One per run: the files the run read and every file opened so far, by
  // identity rather than by spelling, and whether any output failed.
  class Files
  {
  public:
    // input: the input file's path, empty for standard input (which counts
    // as the input when it is a regular file); included: the files that
    // the input included, as found.
    explicit
    Files (boost::filesystem::path const& input,
           std::vector<boost::filesystem::path> const& included =
             std::vector<boost::filesystem::path> ());

    // Whether any output of the run failed; the run then exits with 1.
    bool
    failed () const
    {
      return failed_;
    }

  private:
    friend class File;

    struct Id
    {
      unsigned long long device;
      unsigned long long inode;
    };

    // The file that name leads to, links followed.
    static bool
    identify (std::string const& name, Id& id);

    // The file that name itself is, when it is a regular file.
    static bool
    regular (std::string const& name, Id& id);

    static bool
    same (Id const& a, Id const& b);

    bool has_input_;
    Id input_;
    std::vector<Id> included_;
    std::vector<Id> written_;
    bool failed_;
  };


  // The stream of one generated file.
  //
  // A named file is a path relative to the current directory; a name
  // element that fails the portable-name rule raises the path library's
  // filesystem_error. A name that is the input file, a file it included or
  // a file opened earlier in the run is refused and reported; such a text
  // goes nowhere. A file that cannot be opened, an empty name included, is
  // reported as "<name>: error: " and open_error; its text then goes to
  // standard output when the fallback says so, else nowhere. Every one of
  // these fails the run.
  //
  // A file left incomplete (its writer stopped, or a write failed) is
  // removed when it is a regular file that this run created or
  // truncated, so that no cut-off output stays behind newer than its
  // input.
  class File
  {
  public:
    enum Fallback
    {
      nowhere,
      standard_output
    };

    // Without a name (the input has no file name) the text goes to
    // standard output.
    File (Files& run,
          std::optional<std::string> const& name,
          std::string const& open_error,
          Fallback fallback);

    // Discards the file without a report if close was not called: an
    // exception is on its way, and what was written is incomplete.
    ~File ();

    // Where the text goes; 0 when it goes nowhere.
    std::ostream*
    stream ()
    {
      return stream_;
    }

    // Flushes and closes. A text that did not all reach its file (a failed
    // write, flush or close) is reported as "<name>: error: unable to
    // write", and standard output that refused text as "standard output:
    // error: unable to write". True when this file was written completely
    // where it was meant to go.
    bool
    close ();

    // Gives up a file whose text cannot be completed; the caller reports
    // why. The file, when this run created or truncated it, is removed.
    // The run fails.
    void
    discard ();

  private:
    File (File const&);
    File& operator= (File const&);

    void
    fail (std::string const& what);

    // Closes the file and removes it if it is still the regular file
    // opened.
    void
    remove_incomplete ();

  private:
    Files& run_;
    std::string name_;
    // Generated files run to megabytes: a large buffer saves most of the
    // system calls that writing them takes.
    std::unique_ptr<char[]> buffer_;
    boost::filesystem::ofstream file_;
    std::ostream* stream_;
    // The regular file opened, which an incomplete text removes.
    bool regular_;
    Files::Id opened_;
    bool ok_;
    bool closed_;
  };
}

#endif
