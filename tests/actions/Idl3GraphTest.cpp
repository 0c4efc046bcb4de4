// What the IDL3 and CIDL actions leave in the graph: nodes, their kinds and
// the edges between them, in the orders that the generators rely on.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FrontEnd.hpp"

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/CIDL/SemanticGraph/Composition.hpp"
#include "Norvane/CIDL/SemanticGraph/Executor.hpp"

using FrontEndTest::FrontEnd;
using FrontEndTest::Outcome;

namespace SG = Norvane::IDL2::SemanticGraph;
namespace G3 = Norvane::IDL3::SemanticGraph;
namespace GC = Norvane::CIDL::SemanticGraph;

namespace
{
  // "kind name" of each naming edge of a scope, in order.
  std::vector<std::string>
  names (SG::Scope const& s)
  {
    std::vector<std::string> r;

    for (SG::Scope::NamesIterator i (s.names_begin ());
         i != s.names_end ();
         ++i)
    {
      // dynamic_cast on a pointer gives zero for another kind of edge, so the chain falls through
      // to the next kind. An edge that is neither would show as "other" and fail the comparison
      // instead of being skipped.
      char const* kind (dynamic_cast<SG::Defines*> (*i) != 0
                        ? "defines "
                        : dynamic_cast<SG::Mentions*> (*i) != 0
                        ? "mentions "
                        : "other ");

      r.push_back (kind + (*i)->name ().str ());
    }

    return r;
  }

  // The names of an operation's parameters, in order.
  std::vector<std::string>
  parameters (SG::Operation const& op)
  {
    std::vector<std::string> r;

    for (SG::Operation::ReceivesIterator i (op.receives_begin ());
         i != op.receives_end ();
         ++i)
    {
      // An operation reaches a parameter over a Receives edge, and the name is read from the
      // parameter node, so a refused parameter simply has no entry here.
      r.push_back ((*i)->parameter ().name ());
    }

    return r;
  }

  // Short name for the expected lists. In the checks they stand in extra parentheses, because the
  // commas inside braces would otherwise split the macro's arguments.
  typedef std::vector<std::string> Strings;
}

TEST (Idl3Graph, FactoriesAndFinders)
{
  FrontEnd fe;
  // The unknown type X stands between two good parameters, which shows whether a failure disturbs
  // its neighbours.
  fe.compile ("exception E {};\n"
              "component C {};\n"
              "home H manages C {\n"
              "  factory create (in long a, in X bad, in string b) "
              "raises (E);\n"
              "  finder find ();\n"
              "};\n"
              "eventtype V { factory make (in long n); };\n");

  // fe.errors is not compared, since the bad parameter writes a message; the run has to reach its
  // end all the same.
  ASSERT_EQ (Outcome::parsed, fe.outcome);

  G3::Component* c (fe.find<G3::Component> ("::C"));
  G3::Home* h (fe.find<G3::Home> ("::H"));
  G3::HomeFactory* f (fe.find<G3::HomeFactory> ("::H::create"));
  G3::HomeFinder* n (fe.find<G3::HomeFinder> ("::H::find"));

  // The assertion ends the test here, before a zero pointer can be dereferenced below.
  ASSERT_TRUE (c && h && f && n);

  // Both return the managed component and are defined in the home.
  EXPECT_EQ (c, &f->returns ().type ());
  // The finder names no type in the source; its result comes from the home's manages clause.
  EXPECT_EQ (c, &n->returns ().type ());
  EXPECT_EQ ((Strings {"defines create", "defines find"}), names (*h));

  // The parameter that failed is left out; the others keep their order.
  EXPECT_EQ ((Strings {"a", "b"}), parameters (*f));
  EXPECT_TRUE (parameters (*n).empty ());

  // The count is asserted first because the next check dereferences raises_begin ().
  ASSERT_EQ (1, f->raises_end () - f->raises_begin ());
  EXPECT_EQ (fe.find<SG::Exception> ("::E"),
             &(*f->raises_begin ())->exception ());

  // The event type factory returns its event type.
  G3::EventType* v (fe.find<G3::EventType> ("::V"));
  G3::EventTypeFactory* m (fe.find<G3::EventTypeFactory> ("::V::make"));
  ASSERT_TRUE (v && m);
  EXPECT_EQ (v, &m->returns ().type ());
  EXPECT_EQ ((Strings {"n"}), parameters (*m));
}

TEST (Idl3Graph, Composition)
{
  FrontEnd fe;
  // D is declared twice with the same inner names; its two compositions are separate scopes, so DH
  // and DE do not clash.
  fe.compile ("component K {};\n"
              "home H manages K {};\n"
              "composition entity A { home executor AH { implements H; "
              "manages AE; }; };\n"
              "composition process B { home executor BH { implements H; "
              "manages BE; }; };\n"
              "composition service C { home executor CH { implements H; "
              "manages CE; }; };\n"
              "composition session D { home executor DH { implements H; "
              "manages DE; }; };\n"
              "composition session D { home executor DH { implements H; "
              "manages DE; }; };\n");

  ASSERT_EQ ("", fe.errors);

  EXPECT_TRUE (fe.find<GC::EntityComposition> ("::A") != 0);
  EXPECT_TRUE (fe.find<GC::ProcessComposition> ("::B") != 0);
  EXPECT_TRUE (fe.find<GC::ServiceComposition> ("::C") != 0);

  // A second composition of one name is a node of its own.
  EXPECT_EQ (2u, fe.lookup ("::D").size ());

  GC::Composition* s (fe.find<GC::Composition> ("::A"));
  ASSERT_TRUE (s != 0);

  // The component executor is named first.
  EXPECT_EQ ((Strings {"defines AE", "defines AH"}), names (*s));

  // AE is written inside the body of AH but belongs to the composition, so its scoped name is
  // ::A::AE and not ::A::AH::AE.
  GC::HomeExecutor* he (fe.find<GC::HomeExecutor> ("::A::AH"));
  GC::ComponentExecutor* ce (fe.find<GC::ComponentExecutor> ("::A::AE"));
  ASSERT_TRUE (he && ce);

  ASSERT_TRUE (he->implements () != 0);
  EXPECT_EQ (fe.find<G3::Home> ("::H"), &he->implements ()->implementee ());

  ASSERT_TRUE (ce->implements () != 0);
  // The composition does not mention K: AE gets it through H, which manages K.
  EXPECT_EQ (fe.find<G3::Component> ("::K"),
             &ce->implements ()->implementee ());

  ASSERT_TRUE (he->manages () != 0);
  // The executors mirror what they implement: AH manages AE, as H manages K.
  EXPECT_EQ (ce, &he->manages ()->managee ());
}

TEST (Idl3Graph, Ports)
{
  FrontEnd fe;
  // The failed uses multiple comes first, right before a plain uses; a flag left set would turn
  // single into a MultiUser.
  fe.compile ("interface I {};\n"
              "eventtype E {};\n"
              "component C {\n"
              "  uses multiple X bad;\n"
              "  uses I single;\n"
              "  uses multiple I many;\n"
              "  uses I single2;\n"
              "  provides I facet;\n"
              "  publishes E pub;\n"
              "  emits E em;\n"
              "  consumes E sink;\n"
              "};\n");

  G3::Component* c (fe.find<G3::Component> ("::C"));
  ASSERT_TRUE (c != 0);

  // One scope holds ports of all kinds in source order, and bad is missing because its type was
  // not found.
  EXPECT_EQ ((Strings {"defines single", "defines many", "defines single2",
                       "defines facet", "defines pub", "defines em",
                       "defines sink"}),
             names (*c));

  // The multiple flag does not outlive its declaration, failed or not.
  EXPECT_TRUE (fe.find<G3::SingleUser> ("::C::single") != 0);
  EXPECT_TRUE (fe.find<G3::MultiUser> ("::C::many") != 0);
  EXPECT_TRUE (fe.find<G3::SingleUser> ("::C::single2") != 0);

  // i and e are not asserted; a zero here would still fail the address comparisons below.
  SG::Interface* i (fe.find<SG::Interface> ("::I"));
  G3::EventType* e (fe.find<G3::EventType> ("::E"));

  G3::Provider* p (fe.find<G3::Provider> ("::C::facet"));
  G3::Publisher* pub (fe.find<G3::Publisher> ("::C::pub"));
  G3::Emitter* em (fe.find<G3::Emitter> ("::C::em"));
  G3::Consumer* sink (fe.find<G3::Consumer> ("::C::sink"));

  ASSERT_TRUE (p && pub && em && sink);

  EXPECT_EQ (i, &p->belongs ().type ());
  EXPECT_EQ (e, &pub->belongs ().type ());
  EXPECT_EQ (e, &em->belongs ().type ());
  EXPECT_EQ (e, &sink->belongs ().type ());
}

TEST (Idl3Graph, ComponentsAndHomes)
{
  FrontEnd fe;
  fe.compile ("interface I {};\n"
              "interface J {};\n"
              "component B;\n"
              "component B {};\n"
              "component C : B supports I, I, J {};\n"
              "home HB manages B {};\n"
              "home H : HB supports J manages C {};\n"
              "home H manages C {};\n");

  G3::Component* b (fe.find<G3::Component> ("::B"));
  G3::Component* c (fe.find<G3::Component> ("::C"));
  G3::Home* hb (fe.find<G3::Home> ("::HB"));
  G3::Home* h (fe.find<G3::Home> ("::H"));

  ASSERT_TRUE (b && c && hb && h);

  // Forward declaration and definition share a node.
  EXPECT_EQ (1u, fe.lookup ("::B").size ());
  // The global scope is reached from B through its first naming edge. A forward declaration leaves
  // a Mentions edge and a definition a Defines edge, so B is listed once as each, and H twice as
  // defined.
  EXPECT_EQ ((Strings {"defines I", "defines J", "mentions B", "defines B",
                       "defines C", "defines HB", "defines H", "defines H"}),
             names ((*b->named_begin ())->scope ()));

  ASSERT_TRUE (c->inherits () != 0);
  EXPECT_EQ (b, &c->inherits ()->inheritee ());

  // The repeated I is refused: one Supports edge each to I and J, each
  // followed by its Extends edge.
  ASSERT_EQ (2, c->supports_end () - c->supports_begin ());
  EXPECT_EQ (fe.find<SG::Interface> ("::I"),
             &(*c->supports_begin ())->supportee ());
  EXPECT_EQ (fe.find<SG::Interface> ("::J"),
             &(*(c->supports_begin () + 1))->supportee ());

  // Extends edges cover both the base and the supported interfaces, in source order, so C gives B,
  // I, J.
  std::vector<SG::Scope const*> extended;
  for (SG::Scope::ExtendsIterator i (c->extends_begin ());
       i != c->extends_end ();
       ++i)
  {
    extended.push_back (&(*i)->extendee ());
  }

  EXPECT_EQ ((std::vector<SG::Scope const*> {
               b, fe.find<SG::Interface> ("::I"),
               fe.find<SG::Interface> ("::J")}),
             extended);

  // A home declared twice is one node with two Defines edges.
  EXPECT_EQ (1u, fe.lookup ("::H").size ());
  EXPECT_EQ (2, h->named_end () - h->named_begin ());

  // The second declaration of H gives no base, and the edge to HB from the first remains.
  ASSERT_TRUE (h->inherits () != 0);
  EXPECT_EQ (hb, &h->inherits ()->inheritee ());
  ASSERT_TRUE (h->manages () != 0);
  EXPECT_EQ (c, &h->manages ()->managee ());
}

TEST (Idl3Graph, EventTypeBases)
{
  FrontEnd fe;
  // C is concrete and stands first, with the abstract A and B after it, which is the order the
  // inheritance rules accept.
  fe.compile ("valuetype C {};\n"
              "abstract valuetype A {};\n"
              "abstract eventtype B {};\n"
              "interface I {};\n"
              "eventtype E : C, A, B supports I {};\n");

  ASSERT_EQ ("", fe.errors);

  G3::ConcreteEventType* e (fe.find<G3::ConcreteEventType> ("::E"));
  ASSERT_TRUE (e != 0);

  std::vector<SG::Nameable const*> bases;
  for (SG::ValueType::InheritsIterator i (e->inherits_begin ());
       i != e->inherits_end ();
       ++i)
  {
    bases.push_back (&(*i)->inheritee ());
  }

  // The three bases keep the order of the source. B is an event type and is found as a ValueType,
  // so event type nodes are value types too.
  EXPECT_EQ ((std::vector<SG::Nameable const*> {
               fe.find<SG::ValueType> ("::C"),
               fe.find<SG::ValueType> ("::A"),
               fe.find<SG::ValueType> ("::B")}),
             bases);

  ASSERT_EQ (1, e->supports_end () - e->supports_begin ());
  // Three bases and one supported interface, so 3 + 1 = 4 Extends edges.
  EXPECT_EQ (4, e->extends_end () - e->extends_begin ());

  EXPECT_TRUE (fe.find<G3::AbstractEventType> ("::B") != 0);
}
