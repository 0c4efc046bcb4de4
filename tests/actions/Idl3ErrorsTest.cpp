// The semantic errors of the IDL3 and CIDL constructs: each row a few lines
// of input and every line the actions write on standard error, in order.

#include <string>

#include <gtest/gtest.h>

#include "ErrorTable.hpp"

using FrontEndTest::FrontEnd;
using FrontEndTest::Outcome;
using ErrorTable::Case;
using ErrorTable::check;

TEST (Idl3Errors, EventTypeInherits)
{
  // The abstract/concrete rules have a wording of their own: no leading error line, the event type
  // by its plain name and the base by its scoped name. With A, C, M::D the concrete C and M::D
  // stand second and third, so both are reported, while C, A passes because C is first. In C, C
  // the second C would also break the first-place rule, but the duplicate message alone is
  // expected.
  Case const cases[] = {
    {"valuetype C {};\n"
     "abstract eventtype E : C {};",
     "abstract eventtype `E' may not inherit from concrete valuetype "
     "`::C'\n"},

    // Abstract bases anywhere; a concrete one only first.
    {"abstract valuetype A {};\n"
     "valuetype C {};\n"
     "module M { valuetype D {}; };\n"
     "eventtype E : A, C, M::D {};",
     "concrete valuetype `::C' is not the first in the inheritance list of "
     "eventtype `E'\n"
     "concrete valuetype `::M::D' is not the first in the inheritance list "
     "of eventtype `E'\n"},

    {"valuetype C {};\n"
     "abstract valuetype A {};\n"
     "eventtype E : C, A {};",
     ""},

    // The duplicate test comes before the rules.
    {"valuetype C {};\n"
     "eventtype E : C, C {};",
     "error: invalid inheritance specification\n"
     "directly inheriting from valuetype '::C' more than once is illegal\n"},

    {"module M { valuetype V; eventtype E : V {}; };",
     "error: invalid inheritance specification\n"
     "attempt to inherit from the forward-declared valuetype ::M::V\n"
     "inheritance from a forward-declared valuetype is illegal\n"},

    {"module M { eventtype E : X {}; };",
     "error: invalid inheritance specification\n"
     "no valuetype with name 'X' visible from scope '::M'\n"},

    {"interface I {};\n"
     "eventtype E : I {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    // An event type may be the base of another.
    {"abstract eventtype A {};\n"
     "eventtype B : A {};\n"
     "eventtype E : B {};",
     ""},
  };

  check (cases);
}

TEST (Idl3Errors, EventTypeSupports)
{
  // X is looked up from the scope that holds E, not from E itself; the global scope has an empty
  // name, hence scope ''. A supported type has to be an interface, be defined and be listed once;
  // the rows after the unknown name break these one at a time.
  Case const cases[] = {
    {"eventtype E supports X {};",
     "error: invalid supports specification\n"
     "no interface with name 'X' visible from scope ''\n"},

    {"struct S { long a; };\n"
     "eventtype E supports S {};",
     "error: invalid supports specification\n"
     "incompatible type in supports specification\n"},

    {"interface I;\n"
     "eventtype E supports I {};",
     "error: invalid supports specification\n"
     "attempt to support forward-declared interface ::I\n"
     "support of forward-declared interface is illegal\n"},

    {"interface I {};\n"
     "eventtype E supports I, I {};",
     "error: invalid supports specification\n"
     "directly supporting interface '::I' more than once is illegal\n"},
  };

  check (cases);
}

TEST (Idl3Errors, Component)
{
  // A component's base has to be found, has to be a component and has to be defined. An interface
  // as base and a component as supported type are the same mistake from opposite sides, and each
  // is reported under the clause it stands in. The last row has to find C defined although it was
  // first forward-declared.
  Case const cases[] = {
    {"module M { component C; component D : C {}; };",
     "error: invalid inheritance specification\n"
     "attempt to inherit from forward-declared component ::M::C\n"
     "inheritance from forward-declared component is illegal\n"},

    {"interface I {};\n"
     "component D : I {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"module M { component D : X {}; };",
     "error: invalid inheritance specification\n"
     "no component with name 'X' visible from scope '::M'\n"},

    {"component D supports X {};",
     "error: invalid supports specification\n"
     "no interface with name 'X' visible from scope ''\n"},

    {"component C {};\n"
     "component D supports C {};",
     "error: invalid supports specification\n"
     "incompatible type in supports specification\n"},

    {"interface I;\n"
     "component D supports I {};",
     "error: invalid supports specification\n"
     "attempt to support forward-declared interface ::I\n"
     "support of forward-declared interface is illegal\n"},

    {"interface I {};\n"
     "component D supports I, I {};",
     "error: invalid supports specification\n"
     "directly supporting interface '::I' more than once is illegal\n"},

    // Forward declaration, then definition: one node, no error.
    {"component C;\n"
     "component C {};\n"
     "component D : C {};",
     ""},
  };

  check (cases);
}

TEST (Idl3Errors, Home)
{
  Case const cases[] = {
    {"component C {};\n"
     "home H : X manages C {};",
     "error: invalid inheritance specification\n"
     "no home with name 'X' visible from scope ''\n"},

    {"component C {};\n"
     "home H : C manages C {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"interface I;\n"
     "component C {};\n"
     "home H supports I manages C {};",
     "error: invalid supports specification\n"
     "attempt to support forward-declared interface ::I\n"
     "support of forward-declared interface is illegal\n"},

    {"interface I {};\n"
     "component C {};\n"
     "home H supports I, I manages C {};",
     "error: invalid supports specification\n"
     "directly supporting interface '::I' more than once is illegal\n"},

    {"component C {};\n"
     "home H supports X manages C {};",
     "error: invalid supports specification\n"
     "no interface with name 'X' visible from scope ''\n"},

    {"component C {};\n"
     "home H supports C manages C {};",
     "error: invalid supports specification\n"
     "incompatible type in supports specification\n"},

    {"interface I {};\n"
     "home H manages I {};",
     "error: invalid manages specification\n"
     "incompatible type in manages specification\n"},

    {"module M { home H manages U {}; };",
     "error: invalid manages specification\n"
     "no component with name 'U' visible from scope '::M'\n"},

    {"component C;\n"
     "home H manages C {};",
     "error: invalid manages specification\n"
     "attempt to manage forward-declared component ::C\n"
     "management of forward-declared component is illegal\n"},

    // Resolved from the enclosing scope outward.
    {"component C {};\n"
     "module M { home G manages C {}; home H : G manages ::C {}; };",
     ""},
  };

  check (cases);
}

TEST (Idl3Errors, FactoriesAndFinders)
{
  // Parameters and raises are looked up from the body, so the scope in the messages is that of the
  // home or event type, unlike the header clauses, which name the enclosing scope. The non-type
  // text names the construct, factory or finder. N is a module and T a struct: both are found but
  // are of the wrong kind, which reads differently from the not-found text for X. In the last row
  // the raises clause is still checked after the parameter has failed, in source order.
  Case const cases[] = {
    {"component C {};\n"
     "home H manages C { factory f (in X x); };",
     "error: invalid parameter declaration\n"
     "no type with name 'X' visible from scope '::H'\n"},

    {"module N { typedef long L; };\n"
     "component C {};\n"
     "home H manages C { factory f (in N x); };",
     "error: invalid parameter declaration\n"
     "declaration with name 'N' visible from scope '::H' is not a type "
     "declaration\n"
     "using non-type as an factory parameter type is illegal\n"},

    {"module N { typedef long L; };\n"
     "component C {};\n"
     "home H manages C { finder f (in N x); };",
     "error: invalid parameter declaration\n"
     "declaration with name 'N' visible from scope '::H' is not a type "
     "declaration\n"
     "using non-type as an finder parameter type is illegal\n"},

    {"struct S;\n"
     "component C {};\n"
     "home H manages C { finder f (in S s); };",
     "error: invalid parameter declaration\n"
     "type '::S' is not complete\n"},

    {"struct T { long a; };\n"
     "component C {};\n"
     "home H manages C { factory f () raises (T); };",
     "error: invalid raises declaration\n"
     "declaration with name 'T' visible from scope '::H' is not an "
     "exception declaration\n"
     "using non-exception type in raises declaration is illegal\n"},

    {"component C {};\n"
     "home H manages C { finder f () raises (X); };",
     "error: invalid raises declaration\n"
     "no exception with name 'X' visible from scope '::H'\n"},

    {"module M { eventtype E { factory f (in X x); }; };",
     "error: invalid parameter declaration\n"
     "no type with name 'X' visible from scope '::M::E'\n"},

    {"module N { typedef long L; };\n"
     "eventtype E { factory f (in N x) raises (N); };",
     "error: invalid parameter declaration\n"
     "declaration with name 'N' visible from scope '::E' is not a type "
     "declaration\n"
     "using non-type as an factory parameter type is illegal\n"
     "error: invalid raises declaration\n"
     "declaration with name 'N' visible from scope '::E' is not an "
     "exception declaration\n"
     "using non-exception type in raises declaration is illegal\n"},
  };

  check (cases);
}

TEST (Idl3Errors, Ports)
{
  // Two wordings exist for a type of the wrong kind. provides and uses give a short text without
  // name or scope; publishes, emits and consumes first say which declaration was found and from
  // which scope. uses multiple reports like plain uses, without the word multiple.
  Case const cases[] = {
    {"eventtype E {};\n"
     "component C { provides E p; };",
     "error: invalid provides declaration\n"
     "using non-interface type in provides declaration is illegal\n"},

    {"component C { provides X p; };",
     "error: invalid provides declaration\n"
     "no interface with name 'X' visible from scope '::C'\n"},

    {"eventtype E {};\n"
     "component C { uses multiple E p; };",
     "error: invalid uses declaration\n"
     "using non-interface type in uses declaration is illegal\n"},

    {"module M { component C { uses X u; }; };",
     "error: invalid uses declaration\n"
     "no interface with name 'X' visible from scope '::M::C'\n"},

    {"interface I {};\n"
     "component C { publishes I p; };",
     "error: invalid publishes declaration\n"
     "declaration with name 'I' visible from scope '::C' is not an "
     "eventtype declaration\n"
     "using non-eventtype in publishes declaration is illegal\n"},

    {"component C { emits X e; };",
     "error: invalid emits declaration\n"
     "no eventtype with name 'X' visible from scope '::C'\n"},

    {"interface I {};\n"
     "component C { emits I e; };",
     "error: invalid emits declaration\n"
     "declaration with name 'I' visible from scope '::C' is not an "
     "eventtype declaration\n"
     "using non-eventtype in emits declaration is illegal\n"},

    {"component C { consumes X c; };",
     "error: invalid consumes declaration\n"
     "no eventtype with name 'X' visible from scope '::C'\n"},

    {"interface I {};\n"
     "component C { consumes I c; };",
     "error: invalid consumes declaration\n"
     "declaration with name 'I' visible from scope '::C' is not an "
     "eventtype declaration\n"
     "using non-eventtype in consumes declaration is illegal\n"},

    // Forward-declared types are enough for ports, and a repeated port
    // name is no error.
    {"interface I; eventtype E;\n"
     "component C { provides I p; uses I p; publishes E p; };",
     ""},
  };

  check (cases);
}

TEST (Idl3Errors, HomeExecutor)
{
  // The name after implements has to be a home and is looked up from the composition, hence scope
  // '::S' and not the executor's. The name after manages is introduced here: E is declared nowhere
  // and still gives no error.
  Case const cases[] = {
    {"interface I {};\n"
     "composition session S { home executor HE { implements I; "
     "manages E; }; };",
     "error: invalid implements specification\n"
     "incompatible type in implements specification\n"},

    {"composition session S { home executor HE { implements X; "
     "manages E; }; };",
     "error: invalid implements specification\n"
     "no home with name 'X' visible from scope '::S'\n"},

    {"module M { component C {}; home H manages C {}; };\n"
     "composition session S { home executor HE { implements ::M::H; "
     "manages E; }; };",
     ""},
  };

  check (cases);
}

// Names already taken by a declaration of another kind end the run
// through the driver's handler, without an "error: invalid" line.
TEST (Idl3Errors, KindClashesEndTheRun)
{
  // In these rows the second declaration finds a node of another kind under its name. This holds
  // for interface against component or home, for abstract against concrete event types, and for
  // valuetype against eventtype, although an event type may have a valuetype as base.
  Case const cases[] = {
    {"interface X;\n"
     "component X;",
     "bad cast exception\n"},

    {"interface H {};\n"
     "component C {};\n"
     "home H manages C {};",
     "bad cast exception\n"},

    {"abstract eventtype E;\n"
     "eventtype E {};",
     "bad cast exception\n"},

    {"valuetype V {};\n"
     "eventtype V {};",
     "bad cast exception\n"},
  };

  // The expected outcome is passed here because the run ends in the handler instead of finishing
  // the parse.
  check (cases, Outcome::bad_cast);
}

// A home whose manages clause failed has no Manages edge: its factories
// and finders are left out and a home executor implementing it gets
// nothing, without a further message and without a crash.
TEST (Idl3Errors, HomeWithoutManagedComponent)
{
  FrontEnd fe;
  fe.compile ("exception E {};\n"
              "interface I {};\n"
              "home H manages I {\n"
              "  factory create (in long n) raises (E);\n"
              "  finder find (in X x) raises (E);\n"
              "};\n"
              "composition session S {\n"
              "  home executor HE { implements H; manages CE; };\n"
              "};");

  // One refusal in all: neither X in the finder nor H in the implements clause adds a line.
  EXPECT_EQ ("error: invalid manages specification\n"
             "incompatible type in manages specification\n",
             fe.errors);
  // The failed clause does not stop the run; the home's body and the composition are still parsed.
  EXPECT_EQ (Outcome::parsed, fe.outcome);

  namespace SG = Norvane::IDL2::SemanticGraph;
  namespace CG = Norvane::CIDL::SemanticGraph;

  // lookup is used instead of find, so a node of whatever kind under these names would fail the
  // check.
  EXPECT_TRUE (fe.lookup ("::H::create").empty ());
  EXPECT_TRUE (fe.lookup ("::H::find").empty ());
  // The component executor takes its component from the home's manages clause, so without that
  // edge neither HE nor CE is made.
  EXPECT_TRUE (fe.lookup ("::S::HE").empty ());
  EXPECT_TRUE (fe.lookup ("::S::CE").empty ());

  // The home itself is there, with no Implements edge reaching it.
  Norvane::IDL3::SemanticGraph::Home* h (
    fe.find<Norvane::IDL3::SemanticGraph::Home> ("::H"));
  ASSERT_TRUE (h != 0);
  // manages () returns zero when the edge is absent, so code that follows it has to test the
  // result first.
  EXPECT_TRUE (h->manages () == 0);

  SG::Scope* s (fe.find<SG::Scope> ("::S"));
  ASSERT_TRUE (s != 0);
  // The composition is there but names nothing, which also covers executors under names other than
  // the two looked up above.
  EXPECT_TRUE (s->names_begin () == s->names_end ());
}

// A base that is the declaration itself or reaches it through its bases is
// refused like an invalid base, so that no walk over bases can be endless.
TEST (Idl3Errors, SelfAndCyclicBases)
{
  // In the self-reference rows the name is already found while the base is read; otherwise the
  // text would say that no such component or home is visible. For A {}, B : A, A : B, the walk
  // from B over its bases reaches A, so B is refused as base of the second A. The message appears
  // once, whatever the length of the way back. In the last row B : A is given twice, but A has no
  // base that could lead back to B.
  Case const cases[] = {
    {"eventtype E : E {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"abstract eventtype E : E {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"eventtype A {};\n"
     "eventtype B : A {};\n"
     "eventtype A : B {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"abstract eventtype A {};\n"
     "abstract eventtype B : A {};\n"
     "abstract eventtype C : B {};\n"
     "abstract eventtype A : C {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"component A : A {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"component A {};\n"
     "component B : A {};\n"
     "component A : B {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"component C {};\n"
     "home H : H manages C {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    {"component C {};\n"
     "home G manages C {};\n"
     "home H : G manages C {};\n"
     "home G : H manages C {};",
     "error: invalid inheritance specification\n"
     "incompatible type in inheritance specification\n"},

    // Redeclaring with the same acyclic base stays legal.
    {"component A {};\n"
     "component B : A {};\n"
     "component B : A {};",
     ""},
  };

  check (cases);
}
