/*
 * Walks executors and compositions and compares the logged hook calls and edges with expected
 * sequences. Model links a component and a home to their executors and declares both executors in
 * a composition. walk sends all edge kinds to one sink, which logs "->" and a label, while tests
 * that chain traversers by hand let an edge lead into a further full walk. The last test checks
 * the order of type identifiers without walking anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "TraversalSupport.hpp"

#include "Norvane/CIDL/SemanticGraph/Composition.hpp"
#include "Norvane/CIDL/SemanticGraph/Elements.hpp"
#include "Norvane/CIDL/SemanticGraph/Executor.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

#include "Norvane/CIDL/Traversal/Composition.hpp"
#include "Norvane/CIDL/Traversal/Elements.hpp"
#include "Norvane/CIDL/Traversal/Executor.hpp"
#include "Norvane/IDL3/Traversal/Elements.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

using namespace TraversalTest;

namespace
{
  namespace SG3 = Norvane::IDL3::SemanticGraph;
  namespace SGC = Norvane::CIDL::SemanticGraph;
  namespace TR3 = Norvane::IDL3::Traversal;
  namespace TRC = Norvane::CIDL::Traversal;

  template <typename B, typename T>
  struct Exec : B
  {
    Exec (Log& log) : log (log) {}

    // Logs the label as well, since executors of both kinds can write to one log and their other
    // hooks look alike.
    virtual void pre (T& n) override { log.push_back ("pre " + label (n)); }

    TRAV_HOOK (name, T)
    TRAV_HOOK (implements_pre, T)
    TRAV_HOOK (implements_post, T)
    TRAV_HOOK (post, T)

    Log& log;
  };

  typedef Exec<TRC::Executor, SGC::Executor> Executor;
  typedef Exec<TRC::ComponentExecutor, SGC::ComponentExecutor>
  ComponentExecutor;

  // Only a home executor manages something, so these two hooks are added here and not in Exec.
  struct HomeExecutor : Exec<TRC::HomeExecutor, SGC::HomeExecutor>
  {
    HomeExecutor (Log& log) : Exec<TRC::HomeExecutor, SGC::HomeExecutor> (log)
    {
    }

    TRAV_HOOK (manages_pre, SGC::HomeExecutor)
    TRAV_HOOK (manages_post, SGC::HomeExecutor)
  };

  // names_pre and names_post enclose the declared executors, so a nested executor walk appears
  // between them.
  struct Composition : TRC::CompositionTemplate<SGC::Composition>
  {
    Composition (Log& log) : log (log) {}

    virtual void
    pre (SGC::Composition& c) override
    {
      log.push_back ("pre " + label (c));
    }

    TRAV_HOOK (name, SGC::Composition)
    TRAV_HOOK (names_pre, SGC::Composition)
    TRAV_HOOK (names_post, SGC::Composition)
    TRAV_HOOK (post, SGC::Composition)

    Log& log;
  };

  // Overrides pre alone, so a full walk of a home leaves one entry, "home H".
  struct Home : TR3::Home
  {
    Home (Log& log) : log (log) {}

    virtual void
    pre (SG3::Home& h) override
    {
      log.push_back ("home " + label (h));
    }

    Log& log;
  };

  // IDL2 edge traversers plus Manages and Implements, all into one sink.
  struct Edges : AllEdges
  {
    Edges (Log& log)
        : AllEdges (log)
    {
      // Both members are constructed after the AllEdges base, so they can be wired no earlier than
      // in this body.
      wire (manages);
      wire (implements);
    }

    TR3::Manages manages;
    TRC::Implements implements;
  };

  // Each call uses a new log and a new T. The node enters through the dispatcher base, so T may be
  // registered for a base kind of the node, as Executor is for a home executor.
  template <typename T>
  Log
  walk (SG::Node& n)
  {
    Log log;
    Edges all (log);
    T t (log);
    t.edge_traverser (all.d);

    TR::NodeDispatcherBase& d (t);
    d.traverse (n);
    return log;
  }

  // A composition as the front end finishes it: the component executor
  // named first, the home executor second.
  struct Model : Graph
  {
    // The Graph base is built before the members, so the reference members can be bound to nodes
    // it creates. The initializers follow the order in which the members are declared.
    Model ()
        : component (node<SG3::Component> ("C")),
          home (node<SG3::Home> ("H")),
          composition (node<SGC::SessionComposition> ("Comp")),
          home_executor (node<SGC::HomeExecutor> ("HE")),
          component_executor (node<SGC::ComponentExecutor> ("CE"))
    {
      edge<SG3::Manages> (home, component);
      edge<SGC::Implements> (home_executor, home);
      edge<SGC::Implements> (component_executor, component);

      SG::Scope& s (composition);
      // The order of these two Defines edges decides the order of the composition's walk. It is
      // the reverse of the order in which the two executor nodes were created, so the test cannot
      // pass by creation order.
      edge<SG::Defines> (s, component_executor, std::string ("CE"));
      edge<SG::Defines> (s, home_executor, std::string ("HE"));
      // Repeats at executor level the link between home and component above, with the same edge
      // type.
      edge<SG3::Manages> (home_executor, component_executor);
    }

    SG3::Component& component;
    SG3::Home& home;
    SGC::SessionComposition& composition;
    SGC::HomeExecutor& home_executor;
    SGC::ComponentExecutor& component_executor;
  };
}

// The home executor hands on the home it implements and then the component executor it manages. A
// component executor ends after its implements hooks.
TEST (Executors, HomeExecutorImplementsThenManages)
{
  Model g;
  EXPECT_EQ (Log ({"pre HE", "name", "implements_pre", "->H",
                   "implements_post", "manages_pre", "->CE", "manages_post",
                   "post"}),
             walk<HomeExecutor> (g.home_executor));

  EXPECT_EQ (Log ({"pre CE", "name", "implements_pre", "->C",
                   "implements_post", "post"}),
             walk<ComponentExecutor> (g.component_executor));

  // Never wired: the hooks, and no edge.
  Log log;
  // edge_traverser is not called on he, so the links in g are present but lead to no "->" entry.
  HomeExecutor he (log);
  he.traverse (g.home_executor);
  EXPECT_EQ (Log ({"pre HE", "name", "implements_pre", "implements_post",
                   "manages_pre", "manages_post", "post"}),
             log);

  // An executor without its links hands nothing on.
  SGC::HomeExecutor& bare (g.node<SGC::HomeExecutor> ("bare"));
  // The opposite case: walk wires all edges, but the node has none. The log has the same shape, so
  // the hooks depend on neither wiring nor links.
  EXPECT_EQ (Log ({"pre bare", "name", "implements_pre", "implements_post",
                   "manages_pre", "manages_post", "post"}),
             walk<HomeExecutor> (bare));
}

TEST (Executors, ExecutorFallsBackForBothKinds)
{
  Model g;

  // The Manages edge is wired and present, yet "->CE" is absent, because the Executor walk covers
  // implements and stops there.
  EXPECT_EQ (Log ({"pre HE", "name", "implements_pre", "->H",
                   "implements_post", "post"}),
             walk<Executor> (g.home_executor));
  EXPECT_EQ (Log ({"pre CE", "name", "implements_pre", "->C",
                   "implements_post", "post"}),
             walk<Executor> (g.component_executor));

  // Beside HomeExecutor, Executor no longer receives home executors.
  Log exec_log, home_log;
  // Separate logs show which traverser took which node. Neither is wired, so the implements and
  // manages pairs stay empty.
  Executor e (exec_log);
  HomeExecutor h (home_log);
  TR::NodeDispatcherBase d;
  // With both sets of registrations in d, the home executor goes to the more derived HomeExecutor,
  // and the component executor falls back to Executor.
  TR::copy_registrations<SG::Node> (e, d);
  TR::copy_registrations<SG::Node> (h, d);
  d.traverse (g.home_executor);
  d.traverse (g.component_executor);

  EXPECT_EQ (Log ({"pre CE", "name", "implements_pre", "implements_post",
                   "post"}),
             exec_log);
  EXPECT_EQ (Log ({"pre HE", "name", "implements_pre", "implements_post",
                   "manages_pre", "manages_post", "post"}),
             home_log);
}

// implements(n, d) reaches the implemented home in full without any
// executor hook.
TEST (Executors, ImplementsThroughOwnDispatcher)
{
  Model g;
  Log log;
  Home home (log);
  TRC::Implements implements;
  // The edge leads to a real home traverser instead of the sink, so the home is walked and not
  // just named.
  implements.node_traverser (home);

  HomeExecutor he (log);
  he.implements (g.home_executor, implements);

  EXPECT_EQ (Log ({"home H"}), log);
}

// Control runs from the composition through defines to the executor traversers. These have no edge
// traversers of their own, so their implements and manages pairs are empty.
TEST (Compositions, DeclaredExecutorsInOrder)
{
  Model g;
  Log log;
  Composition c (log);
  TR::Defines defines;
  HomeExecutor he (log);
  ComponentExecutor ce (log);
  c.edge_traverser (defines);
  // he is registered before ce, but CE is logged first: the order follows the Defines edges and
  // not the registrations.
  defines.node_traverser (he);
  defines.node_traverser (ce);

  TR::NodeDispatcherBase& d (c);
  d.traverse (g.composition);

  EXPECT_EQ (Log ({"pre Comp", "name", "names_pre",
                   "pre CE", "name", "implements_pre", "implements_post",
                   "post",
                   "pre HE", "name", "implements_pre", "implements_post",
                   "manages_pre", "manages_post", "post",
                   "names_post", "post"}),
             log);

  // Every category is a Composition; an empty one walks the hooks only.
  Graph h;
  // A separate graph, whose compositions define nothing, so names_pre is followed at once by
  // names_post.
  SG::Node* empty[] = {&h.node<SGC::EntityComposition> ("entity"),
                       &h.node<SGC::ProcessComposition> ("process"),
                       &h.node<SGC::ServiceComposition> ("service"),
                       &h.node<SGC::SessionComposition> ("session")};
  for (SG::Node* n : empty)
    EXPECT_EQ (Log ({"pre " + label (*n), "name", "names_pre", "names_post",
                     "post"}),
               walk<Composition> (*n));
}

// Kinds of the three levels sort by their namespaces' encoded names.
TEST (Compositions, LevelsInTypeIdentifierOrder)
{
  // Expects CIDL kinds before IDL2 kinds and those before IDL3 kinds; the last check compares the
  // two outer levels directly. Encoded type names depend on the platform's C++ ABI, and so does
  // this order.
  TR::NodeDispatcherBase::TypeIdComparator less;

  EXPECT_TRUE (less (typeid (SGC::Composition), typeid (SG::Type)));
  EXPECT_TRUE (less (typeid (SG::Type), typeid (SG3::Component)));
  EXPECT_TRUE (less (typeid (SGC::Executor), typeid (SG3::Home)));
}
