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

  std::ostringstream quiet_target;
  OpenDetector quiet (*quiet_target.rdbuf ());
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
    StreamBufferSwap installed (os, detector);
    os << "seen";
    EXPECT_TRUE (detector.error ());
  }
  EXPECT_EQ (real.rdbuf (), os.rdbuf ());
  os << "!";
  EXPECT_EQ ("seen!", real.str ());
}
