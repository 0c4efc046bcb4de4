/*
 * Turns text into names and back and checks the rules between Name, ScopedName and SimpleName. A
 * name is a row of simple parts, and an absolute one begins with an empty part, which is how ::A
 * and A differ. The cases go from parsing and refusal through comparison to building names from
 * ranges, from a scope and a relative name, and by adding text. InvalidName is expected wherever a
 * result would break these rules.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

using namespace Norvane::IDL2::SemanticGraph;

namespace
{
  // Reads the parts through the iterators, so that the empty first part becomes visible: ::A gives
  // an empty string and then A.
  std::vector<std::string>
  parts (Name const& n)
  {
    std::vector<std::string> r;
    for (Name::Iterator i (n.begin ()); i != n.end (); ++i)
      r.push_back (i->str ());
    return r;
  }

  // Goes through operator<<, so the printed form is checked apart from str ().
  template <typename T>
  std::string
  printed (T const& x)
  {
    std::ostringstream os;
    os << x;
    return os.str ();
  }

  typedef std::vector<std::string> Parts;
}

TEST (Names, SplitsTextIntoParts)
{
  // In this table simple means exactly one part and scoped means that the first part is empty. The
  // empty text is both, and blanks do not split a part.
  struct Case
  {
    char const* text;
    Parts parts;
    bool simple;
    bool scoped;
  };

  Case const cases[] = {
    {"", {""}, true, true},
    {"A", {"A"}, true, false},
    {"::A", {"", "A"}, false, true},
    {"A::B", {"A", "B"}, false, false},
    {"::A::B", {"", "A", "B"}, false, true},
    {"unsigned long", {"unsigned long"}, true, false},
  };

  for (Case const& c : cases)
  {
    SCOPED_TRACE (c.text);

    Name const n (c.text);
    EXPECT_EQ (c.parts, parts (n));
    EXPECT_EQ (c.simple, n.simple ());
    EXPECT_EQ (c.scoped, n.scoped ());
    EXPECT_EQ (c.text, n.str ());
    EXPECT_EQ (c.text, printed (n));
    EXPECT_EQ (c.text, Name (std::string (c.text)).str ());

    // ScopedName takes just the texts marked scoped; a relative one such as A::B is refused, not
    // made absolute.
    if (c.scoped)
      EXPECT_EQ (c.text, ScopedName (c.text).str ());
    else
      EXPECT_THROW (ScopedName (c.text), InvalidName);
  }
}

TEST (Names, RefuseMalformedText)
{
  char const* const malformed[] = {
    "::", "A::", "A::::B", ":A", "A:B", "A:::B", ":::A", ":", "A::B:"};

  for (char const* text : malformed)
  {
    SCOPED_TRACE (text);
    EXPECT_THROW (Name n (text), InvalidName);
    // Without the inner parentheses this would declare a function n with a parameter called text,
    // and nothing would be constructed or thrown.
    EXPECT_THROW (Name n ((std::string (text))), InvalidName);
    EXPECT_THROW (ScopedName n (text), InvalidName);
  }

  // A simple name may hold no colon at all, not even as a leading scope mark.
  EXPECT_THROW (SimpleName n ("a:b"), InvalidName);
  EXPECT_THROW (SimpleName n (std::string (":")), InvalidName);
  EXPECT_THROW (SimpleName n ("::A"), InvalidName);
}

TEST (Names, SimpleNamesCompareByteForByte)
{
  EXPECT_TRUE (SimpleName ("Foo") == SimpleName ("Foo"));
  EXPECT_FALSE (SimpleName ("Foo") == SimpleName ("foo"));
  // Upper case letters have lower byte values than lower case ones, so Foo sorts before foo.
  EXPECT_TRUE (SimpleName ("Foo") < SimpleName ("foo"));
  EXPECT_FALSE (SimpleName ("foo") < SimpleName ("Foo"));
  EXPECT_TRUE (SimpleName ("long") < SimpleName ("long long"));
  EXPECT_TRUE (SimpleName ("") < SimpleName ("A"));
  EXPECT_EQ ("long double", printed (SimpleName ("long double")));
  EXPECT_EQ ("", SimpleName ("").str ());
}

TEST (Names, RangesBuildNamesAndScopedNames)
{
  Name const full ("::M::N::X");
  // No part at all is not a name, while one empty part, as in root below, is the file scope.
  std::vector<SimpleName> const none;
  std::vector<SimpleName> const root (1, SimpleName (""));

  // The parts are an empty one, M, N and X. Leaving out the first makes the name relative, which
  // is why a ScopedName from the same range is refused below.
  EXPECT_EQ ("M::N::X", Name (full.begin () + 1, full.end ()).str ());
  EXPECT_EQ ("::M::N", ScopedName (full.begin (), full.end () - 1).str ());
  EXPECT_EQ ("X", Name (SimpleName ("X")).str ());

  EXPECT_THROW (Name (none.begin (), none.end ()), InvalidName);
  EXPECT_THROW (ScopedName (none.begin (), none.end ()), InvalidName);
  EXPECT_THROW (ScopedName (full.begin () + 1, full.end ()), InvalidName);

  ScopedName const r (root.begin (), root.end ());
  EXPECT_EQ ("", r.str ());
  EXPECT_TRUE (r.simple ());
  EXPECT_TRUE (r.scoped ());

  EXPECT_EQ ("::A", ScopedName (Name ("::A")).str ());
  EXPECT_THROW (ScopedName (Name ("A")), InvalidName);
}

TEST (Names, JoinAScopeWithAName)
{
  // The file scope adds just its empty part, so the result is ::A with one separator.
  EXPECT_EQ ("::A", ScopedName (ScopedName (""), Name ("A")).str ());
  EXPECT_EQ ("::M::X", ScopedName (ScopedName ("::M"), Name ("X")).str ());
  EXPECT_EQ ("::M::A::B",
             ScopedName (ScopedName ("::M"), Name ("A::B")).str ());
  EXPECT_EQ (Parts ({"", "M", "A", "B"}),
             parts (ScopedName (ScopedName ("::M"), Name ("A::B"))));

  // The second name must be relative. The empty name is refused too, since it counts as absolute.
  EXPECT_THROW (ScopedName (ScopedName ("::M"), Name ("::X")), InvalidName);
  EXPECT_THROW (ScopedName (ScopedName ("::M"), Name ("")), InvalidName);
  EXPECT_THROW (ScopedName (ScopedName (""), Name ("")), InvalidName);
}

TEST (Names, ScopeNameAndSimpleName)
{
  ScopedName const ab ("::A::B");
  EXPECT_EQ ("::A", ab.scope_name ().str ());
  EXPECT_EQ ("B", ab.simple_name ().str ());

  ScopedName const a ("::A");
  // Taking A away leaves the single empty part, which is still a valid absolute name.
  EXPECT_EQ ("", a.scope_name ().str ());
  EXPECT_TRUE (a.scope_name ().scoped ());
  EXPECT_EQ ("", printed (a.scope_name ()));

  // The file scope has no enclosing scope to return, so this throws instead of giving a name
  // without parts.
  EXPECT_THROW (ScopedName ("").scope_name (), ScopedName::FileScope);
  EXPECT_EQ ("", ScopedName ("").simple_name ().str ());
}

TEST (Names, ConcatenateTextToSimpleNames)
{
  SimpleName const h ("Home");

  EXPECT_EQ ("CCM_Home", ("CCM_" + h).str ());
  EXPECT_EQ ("HomeExplicit", (h + "Explicit").str ());
  EXPECT_EQ ("CCM_HomeExplicit", (std::string ("CCM_") + h + "Explicit").str ());

  // The joined text is checked again as a simple name: A:Home holds a colon.
  EXPECT_THROW (std::string ("A:") + h, InvalidName);
  EXPECT_THROW (h + std::string ("::X"), InvalidName);
}
