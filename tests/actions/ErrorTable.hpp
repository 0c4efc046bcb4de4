#ifndef PENDRIC_TESTS_ACTIONS_ERROR_TABLE_HPP
#define PENDRIC_TESTS_ACTIONS_ERROR_TABLE_HPP

// A table of inputs, each with every line the actions write on standard
// error for it, in order.

#include <cstddef>

#include <gtest/gtest.h>

#include "FrontEnd.hpp"

namespace ErrorTable
{
  struct Case
  {
    char const* input;
    char const* errors;
  };

  template <std::size_t N>
  void
  check (Case const (&cases)[N],
         FrontEndTest::Outcome::Value outcome = FrontEndTest::Outcome::parsed)
  {
    for (Case const& c : cases)
    {
      SCOPED_TRACE (c.input);

      FrontEndTest::FrontEnd fe;
      fe.compile (c.input);

      EXPECT_EQ (c.errors, fe.errors);
      EXPECT_EQ (outcome, fe.outcome);

      // Semantic errors are plain lines, not diagnostics.
      EXPECT_EQ (0u, fe.error_count);
    }
  }
}

#endif
