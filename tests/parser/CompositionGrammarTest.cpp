// Compositions: main input only, top level and module bodies.

#include <gtest/gtest.h>

#include "ParserSupport.hpp"

using namespace ParserTest;

namespace
{
  // Shared by several tests, so that the same text can be run through different pairs of lexer and
  // parser.
  char const* const composition =
    "composition session S { home executor HE { implements H; "
    "manages E; }; };";

  // The number behind the name is the kind of composition. The rows below give 0 for entity, 1 for
  // process, 2 for service and 3 for session, so reordering those values changes the logs.
  char const* const composition_calls =
    "Composition.begin(S,3) Composition.open_scope HomeExecutor.begin(HE) "
    "HomeExecutor.implements(H) HomeExecutor.manages(E) HomeExecutor.end "
    "Composition.close_scope Composition.end";
}

// One row for each of the four kinds, with process placed inside a module to cover the module
// body. The name after "implements" may be scoped, as ::M::H shows.
TEST (CompositionGrammar, WellFormedCallLogs)
{
  Case const cases[] = {
    {composition, composition_calls, ""},
    {"composition entity S { home executor HE { implements ::M::H; "
     "manages E; }; };",
     "Composition.begin(S,0) Composition.open_scope HomeExecutor.begin(HE) "
     "HomeExecutor.implements(::M::H) HomeExecutor.manages(E) "
     "HomeExecutor.end Composition.close_scope Composition.end",
     ""},
    {"module M { composition process S { home executor HE { "
     "implements H; manages E; }; }; };",
     "Module.begin(M) Module.open_scope Composition.begin(S,1) "
     "Composition.open_scope HomeExecutor.begin(HE) "
     "HomeExecutor.implements(H) HomeExecutor.manages(E) HomeExecutor.end "
     "Composition.close_scope Composition.end Module.close_scope Module.end",
     ""},
    {"composition service S { home executor HE { implements H; "
     "manages E; }; };",
     "Composition.begin(S,2) Composition.open_scope HomeExecutor.begin(HE) "
     "HomeExecutor.implements(H) HomeExecutor.manages(E) HomeExecutor.end "
     "Composition.close_scope Composition.end",
     ""},
  };

  check_cidl (cases);
}

// The begin call fetches the composition action from the factory anew.
TEST (CompositionGrammar, BeginFetchesCompositionAction)
{
  Result r (cidl (composition));
  // The count stays at 1 although the log of this input also has open_scope, close_scope and end
  // calls: those work on the action already fetched.
  EXPECT_EQ (1u, r.accessed["composition"]);
}

// The body has a fixed form: one home executor with "implements" first and then "manages", both
// required.
TEST (CompositionGrammar, NoMatch)
{
  // The log shows how far each row got. With "manages" first it stops after HomeExecutor.begin;
  // with "manages M::E" it stops after implements(H), since that name must be a simple one. With
  // "native N;" behind the executor, HomeExecutor.end is logged but the composition's scope is
  // never closed. Without a kind, as in "composition S", not even begin is called.
  Case const cases[] = {
    {"composition session S { home executor HE { manages E; "
     "implements H; }; };",
     "Composition.begin(S,3) Composition.open_scope HomeExecutor.begin(HE)",
     "x.idl:1: before 'composition': declaration expected\n"},
    {"composition session S { home executor HE { implements H; }; };",
     "Composition.begin(S,3) Composition.open_scope HomeExecutor.begin(HE) "
     "HomeExecutor.implements(H)",
     "x.idl:1: before 'composition': declaration expected\n"},
    {"composition session S { home executor HE { implements H; "
     "manages M::E; }; };",
     "Composition.begin(S,3) Composition.open_scope HomeExecutor.begin(HE) "
     "HomeExecutor.implements(H)",
     "x.idl:1: before 'composition': declaration expected\n"},
    {"composition session S { home executor HE { implements H; "
     "manages E; }; native N; };",
     "Composition.begin(S,3) Composition.open_scope HomeExecutor.begin(HE) "
     "HomeExecutor.implements(H) HomeExecutor.manages(E) HomeExecutor.end",
     "x.idl:1: before 'composition': declaration expected\n"},
    {"composition S { };", "",
     "x.idl:1: before 'composition': declaration expected\n"},
    // Inside a module the module rule reports it.
    {"module M { composition session S { }; };",
     "Module.begin(M) Module.open_scope Composition.begin(S,3) "
     "Composition.open_scope Module.close_scope Module.end",
     "x.idl:1: before 'composition': declaration expected\n"},
  };

  check_cidl (cases);
}

// Included files are parsed with the IDL3 lexer and parser: there the
// implementation keywords are names, and the IDL3 hook matches nothing even
// over CIDL keywords.
TEST (CompositionGrammar, IncludedFilesHaveNoCompositions)
{
  // An empty log is expected: no part of the composition reaches an action. The error text is the
  // same as for a malformed composition in CIDL input.
  Result included (idl3 (composition));
  EXPECT_EQ (Lines (), included.calls);
  EXPECT_EQ ("x.idl:1: before 'composition': declaration expected\n",
             included.errors);

  // Pairs the CIDL lexer with the IDL3 parser, so that only the parser can be what turns the
  // composition down.
  Result keywords (
    parse<Norvane::CIDL::LexicalAnalyzer, Norvane::IDL3::Parser> (
      composition));
  EXPECT_EQ (Lines (), keywords.calls);
  EXPECT_EQ ("x.idl:1: before 'composition': declaration expected\n",
             keywords.errors);

  // The module still gets its close_scope and end after the error. Unlike the same text read as
  // CIDL, no Composition.begin is logged in between.
  Result module (idl3 ("module M { composition session S { }; };"));
  EXPECT_EQ (words ("Module.begin(M) Module.open_scope Module.close_scope "
                    "Module.end"),
             module.calls);
  EXPECT_EQ ("x.idl:1: before 'composition': declaration expected\n",
             module.errors);
}
