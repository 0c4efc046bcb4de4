#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "CodeGenerationKit/Indentation/Buffer.hpp"
#include "CodeGenerationKit/Indentation/Cxx.hpp"
#include "CodeGenerationKit/Indentation/IDL.hpp"
#include "CodeGenerationKit/Indentation/Implanter.hpp"
#include "CodeGenerationKit/Indentation/XML.hpp"

using Indentation::Implanter;

namespace
{
  typedef Indentation::Buffer<char> Buffer;

  template <template <typename> class Filter>
  std::string
  filtered (std::string const& text)
  {
    std::ostringstream os;
    {
      Implanter<Filter, char> guard (os);
      os << text;
    }
    return os.str ();
  }

  // The text fed to the filter a character at a time, without a stream.
  template <template <typename> class Filter>
  std::string
  filtered_by_character (std::string const& text)
  {
    std::stringbuf sb;
    {
      Indentation::FromStreamBufAdapter<char> out (sb);
      Filter<char> f (out);
      for (char c : text) f.put (c);
      f.unbuffer ();
    }
    return sb.str ();
  }

  // Accepts a given number of characters, then refuses until raised.
  class Limited : public Buffer
  {
  public:
    explicit
    Limited (std::size_t limit)
        : limit_ (limit)
    {
    }

    virtual int
    put (char c)
    {
      if (text.size () >= limit_) return std::char_traits<char>::eof ();
      text += c;
      return static_cast<unsigned char> (c);
    }

    virtual void
    unbuffer ()
    {
    }

    void
    raise ()
    {
      limit_ = std::string::npos;
    }

    std::string text;

  private:
    std::size_t limit_;
  };

  // A stream buffer that takes a given number of characters.
  class LimitedStreamBuf : public std::streambuf
  {
  public:
    explicit
    LimitedStreamBuf (std::size_t limit, int sync_result = 0)
        : limit_ (limit), sync_result_ (sync_result)
    {
    }

    std::string text;

  protected:
    virtual int_type
    overflow (int_type c)
    {
      if (traits_type::eq_int_type (c, traits_type::eof ())) return 0;
      if (text.size () >= limit_) return traits_type::eof ();
      text += traits_type::to_char_type (c);
      return c;
    }

    virtual int
    sync ()
    {
      return sync_result_;
    }

  private:
    std::size_t limit_;
    int sync_result_;
  };

  struct Case
  {
    char const* what;
    std::string input;
    std::string output;
  };
}

TEST (CxxFilter, Table)
{
  Case const cases[] = {
    {"a first brace begins with an empty line", "{", "\n{\n"},
    {"two statements on one line", "a;b;", "a;\nb;\n"},
    {"statement and line break leave an empty line", "a;\nb", "a;\n\nb"},
    {"the empty line before a brace is dropped", "{a;\n}", "\n{\n  a;\n}\n\n"},
    {"empty lines before a brace are dropped", "a;\n\n\n\n}", "a;\n}\n\n"},
    {"brace, line break, word", "}\nx", "\n}\n\n\nx"},
    {"brace and semicolon", "struct S {int a;};x",
     "struct S \n{\n  int a;\n};\n\nx"},
    {"brace, line breaks, semicolon", "{}\n\n;", "\n{\n};\n\n"},
    {"nested scopes", "namespace N{class C{public:void f();};}",
     "namespace N\n{\n  class C\n  {\n    public:void f();\n  };\n}\n\n"},
    {"closing braces in a row", "{{}}", "\n{\n  {\n  }\n}\n\n"},
    {"semicolon in a string", "f(\";\");", "f(\";\");\n"},
    {"semicolon in a character literal", "c=';';", "c=';';\n"},
    {"escaped quote", "s=\"\\\";\";x;", "s=\"\\\";\";\nx;\n"},
    {"quote after two backslashes", "s=\"\\\\\";a;", "s=\"\\\\\";a;"},
    {"apostrophe in a comment", "// it's\na;'b;c;", "// it's\na;'b;\nc;\n"},
    {"line beginning with a backslash", "{\n\\x\n}", "\n{\n\n\\x\n}\n\n"},
    {"closing brace at level 0", "}{x", "\n}\n\n{\n  x"},
    {"braces in literals count", "\"{\"x", "\"\n{\n  \"x"},
  };

  for (Case const& c : cases)
  {
    EXPECT_EQ (c.output, filtered<Indentation::Cxx> (c.input)) << c.what;
    EXPECT_EQ (c.output, filtered<Indentation::IDL> (c.input)) << c.what;
  }
}

// Runs of ordinary characters pass the filter whole; the layout must be
// the one that a character at a time gives.
TEST (CxxFilter, RunsLayOutAsSingleCharacters)
{
  std::string const texts[] = {
    "namespace N{class C{public:void f();};}",
    "a;\n\n\nb  c{d}\ne;f\\g\n h",
    "s=\"{x;y}\";z;'{';w",
    "}\n\n;x{\n\n}y",
  };

  for (std::string const& t : texts)
  {
    EXPECT_EQ (filtered_by_character<Indentation::Cxx> (t),
               filtered<Indentation::Cxx> (t)) << t;
  }
}

// The stream collects text before the filter sees it: pieces of every
// size, across the collecting area's end and past its size, must come out
// as the characters fed one by one do.
TEST (Implanter, PiecesOfAnySizeLayOutAsSingleCharacters)
{
  std::string unit ("namespace N{class C{public:void f();};}\n"
                    "s=\"{x;y}\";z;'{';w\\\n}\n\n;x{\n\n}y\n");
  std::string text;
  while (text.size () < 20000) text += unit;

  std::size_t const sizes[] = {1, 2, 3, 5, 7, 9, 16, 17, 100,
                               4095, 4096, 4097, 9000};

  for (std::size_t size : sizes)
  {
    std::ostringstream os;
    {
      Implanter<Indentation::Cxx, char> guard (os);
      for (std::size_t i (0); i < text.size (); i += size)
      {
        std::string const piece (text.substr (i, size));
        if (piece.size () == 1) os.put (piece[0]);
        else os << piece;
      }
    }

    EXPECT_EQ (filtered_by_character<Indentation::Cxx> (text), os.str ())
      << size;
    EXPECT_EQ (filtered_by_character<Indentation::XML> (text),
               filtered<Indentation::XML> (text)) << size;
  }
}

// Pieces are copied by size class; each size copies exactly its
// characters and touches nothing on either side.
TEST (Indentation, CopyOfEverySmallSize)
{
  std::string const source ("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH");

  for (std::size_t n (0); n <= 40; ++n)
  {
    std::string target (48, '.');
    Indentation::Detail::copy (&target[4], source.data (), n);

    EXPECT_EQ (std::string (4, '.') + source.substr (0, n) +
               std::string (44 - n, '.'),
               target) << n;
  }
}

// Wherever the output refuses, a run leaves the filter as a character at
// a time would: the same text out, the same count taken, the same text
// held for the end.
TEST (CxxFilter, RunsRefusedAnywhereMatchSingleCharacters)
{
  std::string const texts[] = {
    "{{x = 1;\nlong_name_here (a, b);\n}}",
    "a\\\nb{c}d;e",
    "\"q;\"r\n\n{'s' t\n}",
    // Long enough to be laid out whole before the output sees it.
    "namespace N\n{\nclass C\n{\npublic:\nvoid f (int a, char const* b);\n"
    "char c = '}';\n};\n}\n\n\nx;\\\ny{{z}}\n",
  };

  for (std::string const& t : texts)
  {
    for (std::size_t limit (0); limit < 3 * t.size (); ++limit)
    {
      Limited whole_out (limit);
      Indentation::Cxx<char> whole (whole_out);
      std::streamsize const taken (
        whole.put (t.data (), static_cast<std::streamsize> (t.size ())));

      Limited each_out (limit);
      Indentation::Cxx<char> each (each_out);
      std::streamsize accepted (0);
      for (char c : t)
      {
        if (each.put (c) == std::char_traits<char>::eof ()) break;
        ++accepted;
      }

      EXPECT_EQ (accepted, taken) << t << " / " << limit;
      EXPECT_EQ (each_out.text, whole_out.text) << t << " / " << limit;

      whole_out.raise ();
      each_out.raise ();
      whole.unbuffer ();
      each.unbuffer ();
      EXPECT_EQ (each_out.text, whole_out.text) << t << " / " << limit;
    }
  }
}

// A run refused part-way holds its first refused character, as a
// character at a time would, and accepts nothing after it.
TEST (CxxFilter, RefusalInTheMiddleOfARun)
{
  Limited out (3);
  Indentation::Cxx<char> f (out);

  EXPECT_EQ (3, f.put ("abcdef", 6));
  EXPECT_EQ ("abc", out.text);

  out.raise ();
  f.unbuffer ();
  EXPECT_EQ ("abcd", out.text);
}

TEST (CxxFilter, EndlPushesNothingOut)
{
  std::ostringstream os;
  {
    Implanter<Indentation::Cxx, char> guard (os);
    os << "a;" << std::endl;
    EXPECT_EQ (std::string::npos, os.str ().find ('\n'));
    os << std::flush;
    EXPECT_EQ (std::string::npos, os.str ().find ('\n'));
  }
  EXPECT_EQ ("a;\n\n", os.str ());
}

TEST (CxxFilter, RefusalInTheMiddleOfAnIndentation)
{
  Limited out (8);
  Indentation::Cxx<char> f (out);

  f.put ('{');
  f.put ('{');
  EXPECT_EQ ("\n{\n  {", out.text);

  // Level 2: four blanks; the output takes the line break and one blank.
  EXPECT_EQ (std::char_traits<char>::eof (), f.put ('x'));
  EXPECT_EQ ("\n{\n  {\n ", out.text);

  // Only the refused blank was held; the rest were never made.
  out.raise ();
  f.unbuffer ();
  EXPECT_EQ ("\n{\n  {\n  ", out.text);
}

TEST (CxxFilter, UnbufferRefusedKeepsTheText)
{
  Limited out (0);
  Indentation::Cxx<char> f (out);

  EXPECT_EQ (std::char_traits<char>::eof (), f.put ('a'));

  try
  {
    f.unbuffer ();
    FAIL () << "no exception";
  }
  catch (Buffer::EndOfStream const& e)
  {
    EXPECT_STREQ ("unable to flush buffer", e.what ());
  }

  EXPECT_THROW (f.unbuffer (), Buffer::Exception);

  out.raise ();
  f.unbuffer ();
  EXPECT_EQ ("a", out.text);
}

TEST (XmlFilter, Table)
{
  Case const cases[] = {
    {"element on three lines", "<a>\n<b/>\n</a>\n", "<a>\n  <b/>\n</a>\n"},
    {"start tag, text and end tag on one line", "<a>\n<b>t</b>\n</a>",
     "<a>\n  <b>t</b>\n</a>"},
    {"two end tags on one line", "<a>\n<b>\n<c/>\n</b></a>\n",
     "<a>\n  <b>\n    <c/>\n</b></a>\n"},
    {"start tag broken after its name",
     "<r>\n<a\nx=\"1\"\ny=\"2\">\n<b/>\n</a>\n</r>",
     "<r>\n  <a\n      x=\"1\"\n      y=\"2\">\n    <b/>\n  </a>\n</r>"},
    {"empty line inside an element", "<a>\n\n<b/>\n</a>",
     "<a>\n  \n  <b/>\n</a>"},
    {"markup inside a double-quoted value", "<a x=\"/><\">\n<b/>\n</a>",
     "<a x=\"/><\">\n  <b/>\n</a>"},
    {"single-quoted value is not one", "<a x='/'>\n<b/>\n</a>",
     "<a x='/'>\n<b/>\n</a>"},
    {"comment on one line", "<a>\n<!-- c -->\n<b/>\n</a>",
     "<a>\n  <!-- c -->\n  <b/>\n</a>"},
    {"slash in a comment", "<a>\n<!-- a/b -->\n<b/>\n</a>",
     "<a>\n<!-- a/b -->\n<b/>\n</a>"},
    {"declaration", "<?xml version=\"1.0\"?>\n<a>\n<b/>\n</a>",
     "<?xml version=\"1.0\"?>\n<a>\n  <b/>\n</a>"},
    {"end tag at level 0", "</a>\n<b>\n<c/>", "</a>\n<b>\n  <c/>"},
  };

  for (Case const& c : cases)
  {
    EXPECT_EQ (c.output, filtered<Indentation::XML> (c.input)) << c.what;
  }
}

TEST (XmlFilter, LastLineOnlyOnUnbuffer)
{
  std::ostringstream os;
  {
    Implanter<Indentation::XML, char> guard (os);
    os << "<a>\n<b/>";

    // Reaching the filter hands it what the stream wrote.
    Indentation::XML<char>& filter (guard.filter ());
    EXPECT_EQ ("<a>", os.str ());

    // Flushing between files: the held line goes out, the level stays.
    filter.unbuffer ();
    EXPECT_EQ ("<a>\n  <b/>", os.str ());
    os << "\n<c/>";
  }
  EXPECT_EQ ("<a>\n  <b/>\n  <c/>", os.str ());
}

TEST (XmlFilter, RefusedLineIsKeptWhole)
{
  Limited out (3);
  Indentation::XML<char> f (out);

  for (char c : std::string ("<a>\n<b/>")) f.put (c);
  EXPECT_EQ ("<a>", out.text);

  // Nothing of the second line goes out, and no line break is added.
  EXPECT_EQ (std::char_traits<char>::eof (), f.put ('\n'));
  EXPECT_THROW (f.unbuffer (), Buffer::EndOfStream);

  out.raise ();
  f.unbuffer ();
  EXPECT_EQ ("<a>\n  <b/>", out.text);
}

TEST (FromStreamBufAdapter, FailedSyncThrows)
{
  LimitedStreamBuf good (10, 0);
  Indentation::FromStreamBufAdapter<char> a (good);
  EXPECT_EQ ('x', a.put ('x'));
  EXPECT_NO_THROW (a.unbuffer ());

  LimitedStreamBuf bad (10, -1);
  Indentation::FromStreamBufAdapter<char> b (bad);

  try
  {
    b.unbuffer ();
    FAIL () << "no exception";
  }
  catch (Buffer::Exception const& e)
  {
    EXPECT_STREQ ("underlying std::streambuf::sync failed", e.what ());
  }
}

TEST (Implanter, RestoresTheBufferAndBypassesOutsideItsLife)
{
  std::ostringstream oss;
  std::ostream& os (oss);
  std::streambuf* before (os.rdbuf ());

  os << "{";
  {
    Implanter<Indentation::Cxx, char> guard (os);
    EXPECT_NE (before, os.rdbuf ());
    os << "{x;";
  }
  os << "{";

  EXPECT_EQ (before, os.rdbuf ());
  EXPECT_TRUE (os.good ());
  EXPECT_EQ ("{\n{\n  x;\n{", oss.str ());
}

TEST (Implanter, FailedFinalFlushMarksTheStreamBad)
{
  // "a;" goes out at once; its held line break is refused at the end.
  LimitedStreamBuf sb (2);
  std::ostream os (&sb);
  {
    Implanter<Indentation::Cxx, char> guard (os);
    os << "a;";
    EXPECT_TRUE (os.good ());
  }
  EXPECT_EQ (&sb, os.rdbuf ());
  EXPECT_TRUE (os.bad ());
  EXPECT_EQ ("a;", sb.text);
}

TEST (Implanter, RefusalWhileWritingSurvivesTheRestore)
{
  LimitedStreamBuf sb (1);
  std::ostream os (&sb);
  {
    Implanter<Indentation::XML, char> guard (os);
    // More than the stream collects before the filter sees it.
    std::string text ("<a>\n");
    while (text.size () < 10000) text += "<b/>\n";
    os << text;
    EXPECT_FALSE (os.good ());
  }
  EXPECT_EQ (&sb, os.rdbuf ());
  EXPECT_TRUE (os.bad ());
}

TEST (Implanter, StreamWithExceptionsDoesNotThrowFromTheDestructor)
{
  LimitedStreamBuf sb (2);
  std::ostream os (&sb);
  os.exceptions (std::ios_base::badbit);
  {
    Implanter<Indentation::Cxx, char> guard (os);
    os << "a;";
  }
  EXPECT_TRUE (os.bad ());
}
