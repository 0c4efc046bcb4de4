/*
 * Checks a stream buffer that hands written text on to another buffer and remembers whether there
 * was any. The tests put a detector in front of a string buffer or a counting one, write through
 * an ostream, and compare the flag with the text that arrived. The flag starts out false, and
 * flushes, end-of-file values and empty writes leave it so.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "ErrorDetector.hpp"

namespace
{
  // Reaches the protected overflow directly.
  struct OpenDetector : ErrorDetector
  {
    using ErrorDetector::ErrorDetector;
    using ErrorDetector::overflow;
  };
}

TEST (ErrorDetector, PassesTextOnAndRemembersIt)
{
  std::ostringstream target;
  ErrorDetector detector (*target.rdbuf ());
  std::ostream os (&detector);

  EXPECT_FALSE (detector.error ());
  os << "x.idl:1: oops" << std::endl;
  EXPECT_TRUE (detector.error ());
  EXPECT_EQ ("x.idl:1: oops\n", target.str ());
}

TEST (ErrorDetector, FlushesAndEndOfFileWriteNothing)
{
  std::ostringstream target;
  ErrorDetector detector (*target.rdbuf ());
  std::ostream os (&detector);

  os.flush ();
  EXPECT_FALSE (detector.error ());

  // An end-of-file value handed to overflow is a flush, not a character.
  EXPECT_FALSE (std::ostream::traits_type::eq_int_type (
                  detector.sputc ('a'), std::ostream::traits_type::eof ()));
  EXPECT_TRUE (detector.error ());

  // A second detector is needed, since the sputc above has already set the flag of the first.
  std::ostringstream quiet_target;
  OpenDetector quiet (*quiet_target.rdbuf ());
  // The result must differ from end-of-file, which would tell the caller that the flush had
  // failed.
  EXPECT_FALSE (std::ostream::traits_type::eq_int_type (
                  quiet.overflow (std::ostream::traits_type::eof ()),
                  std::ostream::traits_type::eof ()));
  EXPECT_FALSE (quiet.error ());
  EXPECT_EQ ("", quiet_target.str ());
}

TEST (ErrorDetector, SwapPutsThePreviousBufferBack)
{
  std::ostringstream real;
  std::ostream os (real.rdbuf ());
  {
    ErrorDetector detector (*os.rdbuf ());
    // Declared after the detector and so destroyed before it: os is back on its own buffer by the
    // time the detector goes away.
    StreamBufferSwap installed (os, detector);
    os << "seen";
    EXPECT_TRUE (detector.error ());
  }
  EXPECT_EQ (real.rdbuf (), os.rdbuf ());
  os << "!";
  EXPECT_EQ ("seen!", real.str ());
}

namespace
{
  // Counts the calls through which text arrives.
  class CallCounter : public std::streambuf
  {
  public:
    int runs = 0;
    int characters = 0;
    std::string text;

  protected:
    std::streamsize
    xsputn (char const* s, std::streamsize n) override
    {
      ++runs;
      text.append (s, static_cast<std::size_t> (n));
      return n;
    }

    int_type
    overflow (int_type c) override
    {
      ++characters;
      text += traits_type::to_char_type (c);
      return c;
    }
  };
}

// Standard error writes every call at once: a message must not reach it a
// character at a time.
TEST (ErrorDetector, RunsPassOnWhole)
{
  CallCounter target;
  ErrorDetector detector (target);
  std::ostream os (&detector);

  os.write ("", 0);
  EXPECT_FALSE (detector.error ());
  // The empty write may or may not have reached the target as a run, so the count starts from
  // here.
  int const before (target.runs);

  os << "warning: something";
  EXPECT_TRUE (detector.error ());
  EXPECT_EQ (before + 1, target.runs);
  EXPECT_EQ (0, target.characters);
  EXPECT_EQ ("warning: something", target.text);
}
