/*
 * Derives the names of generated files and macros from the input's leaf name, and opens, checks
 * and closes the output files of a run. Files remembers the identity of the input, the included
 * files and each output opened so far; a File consults it before it truncates anything. Errors are
 * printed where they occur and recorded both in the File and in the run. A File that is not closed
 * successfully removes what it wrote, so close has to be called to keep an output.
 */
#include "OutputFiles.hpp"

#include <cctype>
#include <cstdio>
#include <iostream>

#include <sys/stat.h>

#include "CodeGenerationKit/CommandLine.hpp"
#include "CodeGenerationKit/Regex.hpp"

#include "Norvane/CompilerElements/PortablePath.hpp"

namespace Output
{
  std::string
  leaf (boost::filesystem::path const& input)
  {
    return input.empty () ? std::string () : input.filename ().string ();
  }

  std::string
  file_name (CommandLine const& cl,
             std::string const& leaf,
             std::string const& suffix_option,
             std::string const& default_suffix,
             std::string const& regex_option)
  {
    // A Perl-style substitution on the end of the name. With the suffix E.idl, Foo.cidl becomes
    // FooE.idl; the extension is optional in the pattern, so Foo.txt becomes Foo.txtE.idl.
    std::string const rule (
      "/(\\.(idl|cidl|cdl))?$/" +
      cl.get_value (suffix_option, default_suffix) + "/");

    // Without an input file name there is nothing for a regex to work on.
    return regex::perl_s (leaf,
                          leaf.empty () ? rule
                                        : cl.get_value (regex_option, rule));
  }

  std::string
  mapping_file (CommandLine const& cl, std::string const& leaf)
  {
    return file_name (cl, leaf, "lem-file-suffix", "E.idl", "lem-file-regex");
  }

  std::string
  servant_header_file (CommandLine const& cl, std::string const& leaf)
  {
    return file_name (cl, leaf,
                      "svnt-hdr-file-suffix", "_svnt.h", "svnt-hdr-file-regex");
  }

  std::string
  servant_source_file (CommandLine const& cl, std::string const& leaf)
  {
    return file_name (cl, leaf,
                      "svnt-src-file-suffix", "_svnt.cpp",
                      "svnt-src-file-regex");
  }

  std::string
  exec_header_file (CommandLine const& cl, std::string const& leaf)
  {
    return file_name (cl, leaf,
                      "exec-hdr-file-suffix", "_exec.h", "exec-hdr-file-regex");
  }

  std::string
  exec_source_file (CommandLine const& cl, std::string const& leaf)
  {
    return file_name (cl, leaf,
                      "exec-src-file-suffix", "_exec.cpp",
                      "exec-src-file-regex");
  }

  std::string
  upcase (std::string s)
  {
    // The cast matters for bytes above 127: toupper is undefined for negative values other than
    // EOF.
    for (std::string::iterator i (s.begin ()); i != s.end (); ++i)
    {
      *i = static_cast<char> (std::toupper (static_cast<unsigned char> (*i)));
    }

    return s;
  }

  namespace
  {
    bool
    ascii_letter_or_digit (char c)
    {
      // Explicit ranges keep the result independent of the locale; a byte outside ASCII does not
      // count as a letter.
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
             (c >= '0' && c <= '9');
    }
  }

  std::string
  identifier (std::string s)
  {
    for (std::string::iterator i (s.begin ()); i != s.end (); ++i)
    {
      if (!ascii_letter_or_digit (*i) && *i != '_') *i = '_';
    }

    // An identifier cannot start with a digit, so 3d_IDL becomes _3d_IDL. An empty string stays
    // empty.
    if (!s.empty () && s[0] >= '0' && s[0] <= '9') s.insert (0, 1, '_');

    return s;
  }

  namespace
  {
    // prefix, the leaf upper-cased with a trailing .IDL, .CIDL or .CDL
    // replaced by (or followed by) tail, every dot made '_', all of it an
    // identifier: the rule of export macros and include guards.
    std::string
    macro_name (std::string const& prefix,
                std::string const& leaf,
                std::string const& tail)
    {
      // Upper-casing first lets the pattern match an extension in any case. With the tail _EXPORT,
      // my.lib.idl becomes MY.LIB.IDL, then MY.LIB_EXPORT and at last MY_LIB_EXPORT.
      std::string const name (
        regex::perl_s (upcase (leaf),
                       "/(\\.(IDL|CIDL|CDL))?$/" + tail + "/"));

      return identifier (regex::perl_s (prefix + name, "/\\./_/"));
    }
  }

  std::string
  export_macro (CommandLine const& cl,
                std::string const& option,
                std::string const& leaf,
                std::string const& tail)
  {
    // A macro given as an option is returned unchanged, without being made an identifier. With
    // neither an option nor a leaf the result is empty, which callers must expect.
    std::string macro (cl.get_value (option, ""));

    if (macro.empty () && !leaf.empty ()) macro = macro_name ("", leaf, tail);

    return macro;
  }

  std::string
  include_guard (CommandLine const& cl,
                 std::string const& leaf,
                 std::string const& prefix,
                 std::string const& suffix_option,
                 std::string const& default_suffix)
  {
    return macro_name (
      prefix, leaf, upcase (cl.get_value (suffix_option, default_suffix)));
  }


  bool
  flush_standard_output ()
  {
    // Buffered text can still fail to arrive, so the state is tested only after the flush.
    std::cout.flush ();

    if (std::cout.good ()) return true;

    std::cerr << "standard output: error: unable to write" << std::endl;
    // Without this the stream would stay failed and refuse everything written later in the run.
    std::cout.clear ();
    return false;
  }


  // Files

  Files::
  Files (boost::filesystem::path const& input,
         std::vector<boost::filesystem::path> const& included)
      : has_input_ (false), failed_ (false)
  {
    for (boost::filesystem::path const& file : included)
    {
      Id id;
      // A file that cannot be examined is left out of the list.
      if (identify (file.string (), id)) included_.push_back (id);
    }

    if (!input.empty ())
    {
      has_input_ = identify (input.string (), input_);
    }
    else
    {
      struct stat st;

      // Standard input may be redirected from a regular file, which an output name could also
      // reach. A pipe or terminal is not recorded.
      if (fstat (0, &st) == 0 && S_ISREG (st.st_mode))
      {
        input_.device = st.st_dev;
        input_.inode = st.st_ino;
        has_input_ = true;
      }
    }
  }

  bool Files::
  identify (std::string const& name, Id& id)
  {
    struct stat st;

    // Follows symbolic links, so a link to the input is recognised as the input. regular uses
    // lstat instead, because it asks about the name itself.
    if (stat (name.c_str (), &st) != 0) return false;

    id.device = st.st_dev;
    id.inode = st.st_ino;
    return true;
  }

  bool Files::
  regular (std::string const& name, Id& id)
  {
    struct stat st;

    if (lstat (name.c_str (), &st) != 0 || !S_ISREG (st.st_mode))
      return false;

    id.device = st.st_dev;
    id.inode = st.st_ino;
    return true;
  }

  bool Files::
  same (Id const& a, Id const& b)
  {
    // An inode number is unique only within its device, so both must match. Different spellings of
    // a path and hard links then compare equal.
    return a.device == b.device && a.inode == b.inode;
  }


  // File

  File::
  File (Files& run,
        std::optional<std::string> const& name,
        std::string const& open_error,
        Fallback fallback)
      : run_ (run),
        name_ (name ? *name : std::string ()),
        stream_ (0),
        regular_ (false),
        ok_ (true),
        closed_ (false)
  {
    if (!name)
    {
      stream_ = &std::cout;
      return;
    }

    // An empty name, which a naming regex can give, names no file.
    if (name_.empty ())
    {
      // Even when the text goes to the fallback, ok_ stays false and close reports failure.
      // Without a fallback stream_ stays null.
      fail (open_error);
      if (fallback == standard_output) stream_ = &std::cout;
      return;
    }

    boost::filesystem::path path (
      Norvane::CompilerElements::portable_path (name_));

    Files::Id id;

    // These checks have to come before the open, which truncates. A name that does not exist yet
    // has no identity and cannot clash.
    if (Files::identify (name_, id))
    {
      if (run_.has_input_ && Files::same (id, run_.input_))
      {
        fail ("output file would replace the input file");
        return;
      }

      for (Files::Id const& included : run_.included_)
      {
        if (Files::same (id, included))
        {
          fail ("output file would replace an included file");
          return;
        }
      }

      for (Files::Id const& written : run_.written_)
      {
        if (Files::same (id, written))
        {
          fail ("output file name used twice");
          return;
        }
      }
    }

    // 1 << 18 is 262144 bytes. The buffer is set before the file is opened, since a later call may
    // have no effect, and must live as long as the stream uses it.
    std::size_t const buffer_size (std::size_t (1) << 18);
    buffer_.reset (new char[buffer_size]);
    file_.rdbuf ()->pubsetbuf (buffer_.get (),
                               static_cast<std::streamsize> (buffer_size));

    file_.open (path, std::ios_base::out | std::ios_base::trunc);

    if (!file_.is_open ())
    {
      fail (open_error);
      if (fallback == standard_output) stream_ = &std::cout;
      return;
    }

    // Recorded only now, because a new file has no inode before it is opened.
    if (Files::identify (name_, id)) run_.written_.push_back (id);

    // Only the name itself, not a link's target, is ever removed.
    regular_ = Files::regular (name_, opened_);

    stream_ = &file_;
  }

  File::
  ~File ()
  {
    // Reached without close, for instance when an exception leaves the generator, the half-written
    // file is removed.
    if (!closed_) remove_incomplete ();
  }

  void File::
  fail (std::string const& what)
  {
    std::cerr << name_ << ": error: " << what << std::endl;
    ok_ = false;
    run_.failed_ = true;
  }

  void File::
  remove_incomplete ()
  {
    if (file_.is_open ()) file_.close ();

    // Leaves devices and symbolic links in place. Resetting the flag makes a second call harmless.
    if (!regular_) return;
    regular_ = false;

    Files::Id now;

    // The name may refer to another file by now, so it is removed only if device and inode still
    // match those noted at opening.
    if (Files::regular (name_, now) && Files::same (now, opened_))
      std::remove (name_.c_str ());
  }

  void File::
  discard ()
  {
    if (closed_) return;
    closed_ = true;

    // Text already sent to standard output cannot be withdrawn, so it is only flushed.
    if (stream_ == &std::cout) std::cout.flush ();

    remove_incomplete ();
    stream_ = 0;
    ok_ = false;
    run_.failed_ = true;
  }

  bool File::
  close ()
  {
    // A repeated call returns the first result and does no further work.
    if (closed_) return ok_;
    closed_ = true;

    if (stream_ == &file_)
    {
      // Flushing brings out late errors such as a full disk. The state is read before the close,
      // and the close itself is tested as well because it can fail too.
      file_.flush ();
      bool written (file_.good ());

      file_.close ();
      if (file_.fail ()) written = false;

      // The file did open: say that the text did not arrive, not that
      // opening failed.
      if (!written)
      {
        fail ("unable to write");
        remove_incomplete ();
      }
    }
    else if (stream_ == &std::cout)
    {
      if (!flush_standard_output ())
      {
        ok_ = false;
        run_.failed_ = true;
      }
    }

    return ok_;
  }
}
