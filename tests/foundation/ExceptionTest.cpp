/*
 * Checks exception types made by Compound from an empty tag class and a base: which handlers catch
 * them, and what text they carry when the description is given, missing or empty.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "Utility/ExH/ExH.hpp"

using namespace Utility::ExH;

namespace
{
  class A_ {};
  class B_ {};
  class C_ {};
  typedef Compound<A_, Logic::DescriptiveException> A;
  typedef Compound<B_, Logic::DescriptiveException> B;
  // Built on A, so a handler for A catches it too, while one for B does not.
  typedef Compound<C_, A> C;

  std::string
  default_text ()
  {
    // Asks the library for its own text, which differs between implementations.
    struct Plain : std::exception {} plain;
    return plain.what ();
  }
}

TEST (ExceptionKit, MissingOrEmptyDescriptionGivesTheDefaultText)
{
  EXPECT_EQ (default_text (), std::string (A (0).what ()));
  EXPECT_EQ (default_text (), std::string (A ("").what ()));
}

TEST (ExceptionKit, LongDescriptionIsKeptWhole)
{
  std::string text (10000, 'x');
  text += "end";
  EXPECT_EQ (text, A (text.c_str ()).what ());
}

TEST (ExceptionKit, TagsMakeDistinctTypesAndBasesCatchFamilies)
{
  try
  {
    // Handlers are tried in order, so the one for B must be passed over first.
    throw C ("nested");
  }
  catch (B const&)
  {
    FAIL () << "caught by an unrelated tag";
  }
  catch (A const& e)
  {
    EXPECT_STREQ ("nested", e.what ());
  }

  try
  {
    throw B ("b");
  }
  catch (Logic::DescriptiveException const& e)
  {
    EXPECT_STREQ ("b", e.what ());
  }
}

TEST (ExceptionKit, CopiesKeepTheText)
{
  C original ("copied");
  C copy (original);
  EXPECT_STREQ ("copied", copy.what ());
}

TEST (ExceptionKit, SystemDescriptiveException)
{
  EXPECT_STREQ ("sys", System::DescriptiveException ("sys").what ());
  EXPECT_EQ (default_text (),
             std::string (System::DescriptiveException ().what ()));
}
