/*
 * Checks that a diagnostic sent to the stream is printed on standard error as file, line and text,
 * and counted under its own kind.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "CaptureStream.hpp"
#include "Norvane/CompilerElements/Diagnostic.hpp"

TEST (Diagnostic, ErrorPrintsFileLineAndTextAndCounts)
{
  CaptureStream err (std::cerr);
  Diagnostic::Stream ds;

  Diagnostic::Error e ("a", 12, "");
  e << "t";
  ds << e;

  EXPECT_EQ ("a:12: t\n", err.text ());
  EXPECT_EQ (1u, ds.error_count ());
  EXPECT_EQ (0u, ds.info_count ());
  EXPECT_EQ (0u, ds.warning_count ());
}

TEST (Diagnostic, InfoEmptyAndZeroLineRecordsInOrder)
{
  CaptureStream err (std::cerr);
  Diagnostic::Stream ds;

  // An empty text still gives a whole record, ending in the blank after the colon.
  ds << Diagnostic::Info ("f.idl", 0, "");
  Diagnostic::Error e ("g.idl", 3, "");
  e << "before '" << ";" << "': " << 42;
  ds << e;

  EXPECT_EQ ("f.idl:0: \ng.idl:3: before ';': 42\n", err.text ());
  EXPECT_EQ (1u, ds.info_count ());
  EXPECT_EQ (1u, ds.error_count ());
}

TEST (Diagnostic, StreamedTextWritesOverTheSeed)
{
  CaptureStream err (std::cerr);
  Diagnostic::Stream ds;
  Diagnostic::Error e ("f", 1, "abcdef");
  // Writing starts at the front of the seed: XY replaces ab, and cdef remains.
  e << "XY";
  ds << e;
  EXPECT_EQ ("f:1: XYcdef\n", err.text ());
}
