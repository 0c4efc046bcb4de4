/*
 * Checks how IDL names become names usable in C++: a part that is a C++ keyword or an alternative
 * token gets the prefix _cxx_, and other parts stay as they are. A lookup decides what counts as a
 * keyword. Scoped names then come in two forms, of, which maps each part, and before, which leaves
 * the last part as written.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

#include "CxxName.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;

TEST (CxxName, KeywordsAndAlternativeTokens)
{
  char const* const keywords[] = {
    "alignas", "alignof", "asm", "auto", "bool", "break", "case", "catch",
    "char", "char16_t", "char32_t", "class", "const", "constexpr",
    "const_cast", "continue", "decltype", "default", "delete", "do",
    "double", "dynamic_cast", "else", "enum", "explicit", "export",
    "extern", "false", "float", "for", "friend", "goto", "if", "inline",
    "int", "long", "mutable", "namespace", "new", "noexcept", "nullptr",
    "operator", "private", "protected", "public", "register",
    "reinterpret_cast", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this",
    "thread_local", "throw", "true", "try", "typedef", "typeid",
    "typename", "union", "unsigned", "using", "virtual", "void",
    "volatile", "wchar_t", "while",
    // Alternative tokens.
    "and", "and_eq", "bitand", "bitor", "compl", "not", "not_eq", "or",
    "or_eq", "xor", "xor_eq"};

  // 73 keywords and 11 alternative tokens make 84, so a word lost from the list above is noticed.
  EXPECT_EQ (84u, sizeof (keywords) / sizeof (keywords[0]));

  for (char const* k : keywords) EXPECT_TRUE (CxxName::keyword (k)) << k;
}

TEST (CxxName, NearMissesAreNoKeywords)
{
  // The lookup has to match whole words exactly: a change of case, an added character or a missing
  // underscore makes a word ordinary. "_cxx_class" is in the list too, so a name that already has
  // the prefix is not a keyword again.
  char const* const others[] = {
    "", "a", "Class", "CLASS", "classes", "_class", "class_", "_cxx_class",
    "New", "delete2", "xor_", "andeq", "not_", "y", "zz",
    // Words of later standards, identifiers with a special meaning, and
    // IDL's type names that C++ does not have.
    "char8_t", "concept", "requires", "co_await", "final", "override",
    "import", "module", "boolean", "octet", "wchar", "string", "any",
    "Object", "NULL", "std"};

  for (char const* o : others) EXPECT_FALSE (CxxName::keyword (o)) << o;
}

namespace
{
  template <typename P>
  std::string
  text (P const& p)
  {
    // Works with whatever can be streamed, so the tests depend on the text written and not on the
    // types that of and before return.
    std::ostringstream os;
    os << p;
    return os.str ();
  }
}

TEST (CxxName, SimpleNames)
{
  EXPECT_EQ ("_cxx_new", text (CxxName::of (SG::SimpleName ("new"))));
  EXPECT_EQ ("_cxx_and", text (CxxName::of (std::string ("and"))));
  EXPECT_EQ ("News", text (CxxName::of (SG::SimpleName ("News"))));
}

TEST (CxxName, ScopedNamesPartByPart)
{
  // A scoped name as IDL spells it, then the texts expected from of and from before.
  struct Row
  {
    char const* name;
    char const* of;
    char const* before;
  };

  // Take "delete::x::new": of gives "_cxx_delete::x::_cxx_new", while before gives
  // "_cxx_delete::x::new". The last part can stay because a suffix will be joined to it, and
  // newConsumer is no keyword. A single part is also the last one, so before leaves "class" alone.
  Row const rows[] = {
    {"::M::N::T", "::M::N::T", "::M::N::T"},
    {"::delete::M::class", "::_cxx_delete::M::_cxx_class",
     "::_cxx_delete::M::class"},
    // Relative names, as skeleton names take them: POA_ joined before the
    // first part leaves it spelled (POA__cxx_delete::_cxx_new,
    // POA__cxx_delete::newConsumer).
    {"delete::new", "_cxx_delete::_cxx_new", "_cxx_delete::new"},
    {"delete::x::new", "_cxx_delete::x::_cxx_new", "_cxx_delete::x::new"},
    {"klass::I", "klass::I", "klass::I"},
    {"M::new::I", "M::_cxx_new::I", "M::_cxx_new::I"},
    // One part: POA__cxx_class, but POA_classConsumer.
    {"class", "_cxx_class", "class"},
    {"::or", "::_cxx_or", "::or"},
  };

  for (Row const& r : rows)
  {
    SG::Name n (r.name);
    EXPECT_EQ (r.of, text (CxxName::of (n))) << r.name;
    EXPECT_EQ (r.before, text (CxxName::before (n))) << r.name;
  }
}
