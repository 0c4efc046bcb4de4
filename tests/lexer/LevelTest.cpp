/*
 * Runs the same words and texts through the IDL2, IDL3 and CIDL lexers and checks that each level
 * adds keywords to those of the level below. The word lists feed expect_kinds, which lexes every
 * word by itself through kind_of and is told by two flags which of the added lists count at that
 * level. The later tests use whole texts, where the token sequences of two levels must agree
 * except for the added keywords. The last one uses a CIDL lexer through a pointer to the IDL2
 * lexer, its base class.
 */
#include <gtest/gtest.h>

#include <memory>

#include "LexerSupport.hpp"
#include "Norvane/CIDL/LexicalAnalyzer.hpp"
#include "Norvane/IDL2/LexicalAnalyzer.hpp"
#include "Norvane/IDL3/LexicalAnalyzer.hpp"

using namespace LexerTest;

namespace
{
  // Expected to be keywords at all three levels, so expect_kinds has no flag for this list.
  char const* const idl2_keywords[] = {
    "abstract", "attribute", "__binclude", "case", "const", "custom",
    "default", "exception", "enum", "factory", "getraises", "in", "inout",
    "interface", "__qinclude", "local", "module", "native", "oneway", "out",
    "private", "public", "raises", "readonly", "sequence", "setraises",
    "struct", "supports", "switch", "truncatable", "typedef", "typeid",
    "typeprefix", "union", "valuetype"
  };

  // Keywords for the IDL3 and CIDL lexers, plain names for the IDL2 lexer.
  char const* const idl3_keywords[] = {
    "component", "consumes", "emits", "eventtype", "home", "finder",
    "manages", "multiple", "provides", "publishes", "uses"
  };

  // Keywords for the CIDL lexer alone.
  char const* const cidl_keywords[] = {
    "composition", "entity", "executor", "implements", "process", "service",
    "session"
  };

  // Words that look like keywords of some other language but are not ours.
  char const* const non_keywords[] = {
    "string", "wstring", "long", "boolean", "Object", "TRUE", "import",
    "context", "primarykey", "getRaises", "include", "_qinclude"
  };

  // The kind that each lexer gives a word standing on its own.
  template <typename Lexer>
  std::string
  kind_of (std::string const& word)
  {
    // The semicolon ends the word before the end of the input, which avoids the missing-newline
    // warning. It also accounts for the three tokens expected below: the word, the semicolon and
    // the end of stream.
    Result r (lex<Lexer> (word + ";"));
    EXPECT_EQ ("", r.errors) << word;
    // A fatal ASSERT cannot be used in a function that returns a value. Reading tokens[0] is still
    // valid after a failure here, because lex stores at least one token under its default limit.
    EXPECT_EQ (3u, r.tokens.size ()) << word;
    EXPECT_EQ (word, r.tokens[0]->lexeme ());
    return kind (r.tokens[0]);
  }

  template <typename Lexer>
  void
  expect_kinds (std::string const& level,
                bool idl3_words_are_keywords,
                bool cidl_words_are_keywords)
  {
    for (char const* w : idl2_keywords)
      EXPECT_EQ ("Keyword", kind_of<Lexer> (w)) << level << " " << w;

    // Both outcomes are checked: where the flag is false the word must come back as a
    // SimpleIdentifier, not merely as something other than a keyword.
    for (char const* w : idl3_keywords)
      EXPECT_EQ (idl3_words_are_keywords ? "Keyword" : "SimpleIdentifier",
                 kind_of<Lexer> (w)) << level << " " << w;

    for (char const* w : cidl_keywords)
      EXPECT_EQ (cidl_words_are_keywords ? "Keyword" : "SimpleIdentifier",
                 kind_of<Lexer> (w)) << level << " " << w;

    // Only "not a keyword" is required because the kinds differ: TRUE is a BooleanLiteral, while
    // long is a SimpleIdentifier.
    for (char const* w : non_keywords)
      EXPECT_NE ("Keyword", kind_of<Lexer> (w)) << level << " " << w;

    // Letter for letter, case included.
    for (char const* w : {"Abstract", "MODULE", "Component", "HOME",
                          "Session", "COMPOSITION", "__QINCLUDE"})
      EXPECT_EQ ("SimpleIdentifier", kind_of<Lexer> (w)) << level << " " << w;
  }
}

TEST (Level, KeywordSetsPerLevel)
{
  expect_kinds<Norvane::IDL2::LexicalAnalyzer> ("IDL2", false, false);
  expect_kinds<Norvane::IDL3::LexicalAnalyzer> ("IDL3", true, false);
  expect_kinds<Norvane::CIDL::LexicalAnalyzer> ("CIDL", true, true);
}

TEST (Level, KeywordsInsideScopedNamesAreNames)
{
  // This lexer would return session, home and composition as keywords if they stood alone; being
  // part of a name with "::" takes precedence.
  Result r (lex<Norvane::CIDL::LexicalAnalyzer> (
              "M::session ::home composition::x\n"));
  EXPECT_EQ (Lines ({"Identifier M::session @1", "ScopedIdentifier ::home @1",
                     "Identifier composition::x @1"}),
             body (r));
}

TEST (Level, CompositionIsOnlyRecognisedByTheCidlLexer)
{
  char const text[] =
    "composition session C\n{\n  home executor HE\n  {\n"
    "    implements H;\n    manages E;\n  };\n};\n";

  Result cidl (lex<Norvane::CIDL::LexicalAnalyzer> (text));
  Result idl3 (lex<Norvane::IDL3::LexicalAnalyzer> (text));

  EXPECT_EQ (Lines ({
      "Keyword composition @1", "Keyword session @1",
      "SimpleIdentifier C @1", "Punctuation { @2", "Keyword home @3",
      "Keyword executor @3", "SimpleIdentifier HE @3", "Punctuation { @4",
      "Keyword implements @5", "SimpleIdentifier H @5", "Punctuation ; @5",
      "Keyword manages @6", "SimpleIdentifier E @6", "Punctuation ; @6",
      "Punctuation } @7", "Punctuation ; @7", "Punctuation } @8",
      "Punctuation ; @8"}),
    body (cidl));

  // The same eighteen tokens on the same lines. Only composition, session, executor and implements
  // change kind, while home and manages are already keywords in IDL3.
  EXPECT_EQ (Lines ({
      "SimpleIdentifier composition @1", "SimpleIdentifier session @1",
      "SimpleIdentifier C @1", "Punctuation { @2", "Keyword home @3",
      "SimpleIdentifier executor @3", "SimpleIdentifier HE @3",
      "Punctuation { @4", "SimpleIdentifier implements @5",
      "SimpleIdentifier H @5", "Punctuation ; @5", "Keyword manages @6",
      "SimpleIdentifier E @6", "Punctuation ; @6", "Punctuation } @7",
      "Punctuation ; @7", "Punctuation } @8", "Punctuation ; @8"}),
    body (idl3));
}

TEST (Level, HigherLevelsLexLikeIdl2ButForTheirKeywords)
{
  // Mixes valid declarations with an unknown character, a hex prefix without digits and an integer
  // that is too big, so error recovery is compared as well. The invalid name at the end makes both
  // lexers return end of stream there.
  char const text[] =
    "#include \"x\"\n__qinclude \"a.idl\";\n"
    "module M { component C : ::B::A supports I { provides X::Y p; };\n"
    "  home H manages C { factory make (in unsigned  long long n); };\n"
    "  const string<4> s = \"a\" \"b\" ; const char c = '\\x41';\n"
    "  const long l = 0x1F << 2 >> ~1; @ skipped; 0x; 99999999999999999999;\n"
    "  entity :: 1";

  Result idl2 (lex<Norvane::IDL2::LexicalAnalyzer> (text));
  Result cidl (lex<Norvane::CIDL::LexicalAnalyzer> (text));

  EXPECT_EQ (idl2.errors, cidl.errors);
  // Without this, two empty error texts would satisfy the comparison above.
  EXPECT_NE ("", idl2.errors);
  // Fatal, because the loop indexes both lists by the size of the first.
  ASSERT_EQ (idl2.tokens.size (), cidl.tokens.size ());

  // Counts the differing tokens, so the loop cannot pass merely because the two lists are
  // identical.
  std::size_t keywords_added (0);

  for (std::size_t i (0); i < idl2.tokens.size (); ++i)
  {
    std::string a (describe (idl2.tokens[i]));
    std::string b (describe (cidl.tokens[i]));

    if (a != b)
    {
      // The one difference allowed is a plain name that became a keyword with the same spelling.
      EXPECT_EQ ("SimpleIdentifier", kind (idl2.tokens[i])) << a;
      EXPECT_EQ ("Keyword", kind (cidl.tokens[i])) << b;
      EXPECT_EQ (idl2.tokens[i]->lexeme (), cidl.tokens[i]->lexeme ());
      ++keywords_added;
    }
  }

  // component, supports is IDL2, provides, home, manages, entity.
  EXPECT_EQ (5u, keywords_added);
}

TEST (Level, DestroyedThroughTheBase)
{
  // Declared before the lexer that reads from it, so it is destroyed after it.
  StringSource source ("session;");
  // The unique_ptr deletes the CIDL lexer through the IDL2 type, which is defined behaviour only
  // if the base has a virtual destructor.
  std::unique_ptr<Norvane::IDL2::LexicalAnalyzer> lexer (
    new Norvane::CIDL::LexicalAnalyzer (source));
  // The CIDL keyword set must apply even when next is called through the base type.
  EXPECT_EQ ("Keyword session @1", describe (lexer->next ()));
}
