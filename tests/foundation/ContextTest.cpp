/*
 * Checks a container that holds one value of a given type, and a context that keeps typed values
 * under string keys. Access under another type throws Typing and leaves the value as it was. An
 * absent key throws NotFound, unless the caller passes a default.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "Norvane/CompilerElements/Context.hpp"
#include "Utility/Hetero/Container.hpp"

using Norvane::CompilerElements::Context;
using Utility::Hetero::Container;

namespace fs = boost::filesystem;

TEST (HeteroContainer, ReadsOnlyAsTheStoredType)
{
  Container c (true);
  EXPECT_TRUE (c.value<bool> ());
  EXPECT_THROW (c.value<std::string> (), Utility::Hetero::Typing);
  // No conversion takes place, not even from bool to int.
  EXPECT_THROW (c.value<int> (), Utility::Hetero::Typing);
}

TEST (HeteroContainer, CopiesDoNotShareTheValue)
{
  typedef std::vector<fs::path> Paths;
  Container a (Paths (1, fs::path ("x")));
  Container b (a);
  b.value<Paths> ().push_back ("y");
  EXPECT_EQ (1u, a.value<Paths> ().size ());
  EXPECT_EQ (2u, b.value<Paths> ().size ());
}

TEST (HeteroContainer, HoldsPointersWithoutOwningThem)
{
  int target (7);
  {
    Container c (&target);
    EXPECT_EQ (&target, c.value<int*> ());
  }
  EXPECT_EQ (7, target);
}

TEST (Context, AbsentKeys)
{
  Context c;
  EXPECT_EQ (0u, c.count ("file-path"));
  EXPECT_THROW (c.get<fs::path> ("file-path"), Context::NotFound);
  EXPECT_FALSE (c.get ("trace-semantic-action", false));
  EXPECT_EQ (std::string ("d"), c.get ("s", std::string ("d")));
}

TEST (Context, RewritingKeepsOneEntryInPlace)
{
  Context c;
  c.set ("variable-size", true);
  bool const& ref (c.get<bool> ("variable-size"));
  c.set ("variable-size", false);
  EXPECT_EQ (1u, c.count ("variable-size"));
  EXPECT_FALSE (c.get<bool> ("variable-size"));
  // The reference was taken before the second set, so this shows that the new value is written
  // into the existing object.
  EXPECT_FALSE (ref);
  EXPECT_FALSE (c.get ("variable-size", true));
}

TEST (Context, TypingErrorsLeaveTheValueAlone)
{
  Context c;
  c.set ("k", true);
  EXPECT_THROW (c.set ("k", std::string ("s")), Context::Typing);
  EXPECT_TRUE (c.get<bool> ("k"));
  EXPECT_THROW (c.get<std::string> ("k"), Context::Typing);
  // A default stands in for an absent key only and does not hide a wrong type.
  EXPECT_THROW (c.get ("k", std::string ()), Context::Typing);
}

TEST (Context, KeysAreExactStrings)
{
  Context c;
  c.set ("File-Path", fs::path ("a"));
  EXPECT_EQ (0u, c.count ("file-path"));
  EXPECT_EQ (1u, c.count ("File-Path"));
}
