/*
 * Checks that edge traversers hand on the right node and that a translation unit is walked in
 * source order. The first tests pass single edges to one traverser, or to a dispatcher holding
 * many, and a Sink records what comes out. The walk tests share the graph built by IncludingFile;
 * those that go through Walk differ in the include traversers they add. There, control runs from
 * unit to region to root to module, and an include traverser leads back to the same region
 * traverser. All wiring has to be in place before traverse is called.
 */
#include <gtest/gtest.h>

#include <boost/filesystem/path.hpp>

#include "TraversalSupport.hpp"

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Member.hpp"
#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"

#include "Norvane/IDL2/Traversal/Attribute.hpp"
#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"

using namespace TraversalTest;

namespace
{
  // Hands e to a fresh traverser of class T wired to a recording sink.
  template <typename T, typename E>
  Log
  hand_on (E& e)
  {
    Log log;
    Sink sink (log);
    T t;
    t.node_traverser (sink);

    // Calling through the base reference dispatches on the edge's own kind instead of picking an
    // overload of T. That lets a test give T an edge of another kind, such as a bracket include to
    // TR::QuoteIncludes.
    TR::EdgeDispatcherBase& d (t);
    d.traverse (e);
    return log;
  }
}

// Every edge traverser hands the node at the edge's right end on, and
// nothing else.
TEST (EdgeTraversers, HandOnTheRightEnd)
{
  Graph g;
  SG::Struct& s (g.node<SG::Struct> ("S"));
  SG::Member& m (g.node<SG::Member> ("m"));
  SG::TwoWayOperation& op (g.node<SG::TwoWayOperation> ("op"));
  SG::InParameter& p (g.node<SG::InParameter> ("p", std::string ("p")));
  SG::Exception& x (g.node<SG::Exception> ("X"));
  SG::ReadWriteAttribute& a (g.node<SG::ReadWriteAttribute> ("a"));
  SG::Module& mod (g.node<SG::Module> ("M"));
  SG::UnconstrainedInterface& i (g.node<SG::UnconstrainedInterface> ("I"));
  SG::UnconstrainedInterface& j (g.node<SG::UnconstrainedInterface> ("J"));
  SG::ConcreteValueType& v (g.node<SG::ConcreteValueType> ("V"));
  SG::TranslationRegion& r (g.node<SG::TranslationRegion> ("R"));
  SG::TranslationRegion& q (g.node<SG::TranslationRegion> ("Q"));
  SG::TranslationRegion& b (g.node<SG::TranslationRegion> ("B"));
  SG::Root& root (g.node<SG::Root> ("root"));
  // Graph::edge deduces its end types from its arguments, so these references decide the static
  // types an edge is built with. The one attribute a, for instance, serves as a ReadAttribute for
  // GetRaises and as a WriteAttribute for SetRaises.
  SG::Scope& scope (mod);
  SG::ReadAttribute& ra (a);
  SG::WriteAttribute& wa (a);
  SG::Type& st (s);
  SG::Operation& o (op);
  SG::Interface& ii (i);
  SG::Interface& ji (j);
  SG::ValueType& vv (v);

  EXPECT_EQ (Log ({"->S"}), hand_on<TR::Belongs> (g.edge<SG::Belongs> (m, st)));
  EXPECT_EQ (Log ({"->S"}), hand_on<TR::Returns> (g.edge<SG::Returns> (o, st)));
  EXPECT_EQ (Log ({"->p"}),
             hand_on<TR::Receives> (g.edge<SG::Receives> (o, p)));
  EXPECT_EQ (Log ({"->X"}), hand_on<TR::Raises> (g.edge<SG::Raises> (o, x)));
  EXPECT_EQ (Log ({"->X"}),
             hand_on<TR::GetRaises> (g.edge<SG::GetRaises> (ra, x)));
  EXPECT_EQ (Log ({"->X"}),
             hand_on<TR::SetRaises> (g.edge<SG::SetRaises> (wa, x)));
  EXPECT_EQ (Log ({"->S"}),
             hand_on<TR::Defines> (g.edge<SG::Defines> (scope, s, "S")));
  EXPECT_EQ (Log ({"->S"}),
             hand_on<TR::Mentions> (g.edge<SG::Mentions> (scope, s, "S")));
  EXPECT_EQ (Log ({"->J"}),
             hand_on<TR::Inherits> (g.edge<SG::Inherits> (ii, ji)));
  EXPECT_EQ (Log ({"->I"}),
             hand_on<TR::Supports> (g.edge<SG::Supports> (vv, ii)));
  EXPECT_EQ (Log ({"->R"}), hand_on<TR::ContainsPrincipal> (
                              g.edge<SG::ContainsPrincipal> (g.tu, r)));
  EXPECT_EQ (Log ({"->root"}),
             hand_on<TR::ContainsRoot> (g.edge<SG::ContainsRoot> (r, root)));

  boost::filesystem::path f ("f.idl");
  // Both edges are kept because each goes to more than one traverser: its own kind and Includes
  // accept it, while TR::QuoteIncludes leaves the log empty for the bracket edge.
  SG::QuoteIncludes& qi (g.edge<SG::QuoteIncludes> (r, q, f));
  SG::BracketIncludes& bi (g.edge<SG::BracketIncludes> (r, b, f));
  EXPECT_EQ (Log ({"->Q"}), hand_on<TR::QuoteIncludes> (qi));
  EXPECT_EQ (Log ({"->B"}), hand_on<TR::BracketIncludes> (bi));
  EXPECT_EQ (Log ({"->Q"}), hand_on<TR::Includes> (qi));
  EXPECT_EQ (Log ({"->B"}), hand_on<TR::Includes> (bi));
  EXPECT_TRUE (hand_on<TR::QuoteIncludes> (bi).empty ());

  // A Returns edge where only Belongs is registered goes to Belongs.
  EXPECT_EQ (Log ({"->S"}), hand_on<TR::Belongs> (g.edge<SG::Returns> (o, st)));

  // An unwired edge traverser drops what it is handed.
  TR::Belongs unwired;
  TR::EdgeDispatcherBase& d (unwired);
  // Nothing is compared here; the check is that the call returns normally with no node traverser
  // to go to.
  d.traverse (g.edge<SG::Belongs> (m, st));
}

// The kinds without a traverser class reach nothing, even with every
// edge traverser registered.
TEST (EdgeTraversers, KindsWithoutClassAreDropped)
{
  Graph g;
  Log log;
  AllEdges all (log);

  SG::Module& mod (g.node<SG::Module> ("M"));
  SG::Long& l (g.node<SG::Long> ("long"));
  SG::UnboundedSequence& seq (g.node<SG::UnboundedSequence> ("seq"));
  SG::UnconstrainedInterface& i (g.node<SG::UnconstrainedInterface> ("I"));
  SG::UnconstrainedInterface& j (g.node<SG::UnconstrainedInterface> ("J"));
  SG::TranslationRegion& r (g.node<SG::TranslationRegion> ("R"));
  SG::Scope& scope (mod);
  SG::Type& lt (l);
  SG::Scope& is (i);
  SG::Scope& js (j);

  all.d.traverse (g.edge<SG::Aliases> (scope, lt, "L"));
  all.d.traverse (g.edge<SG::Specialized> (seq, lt));
  all.d.traverse (g.edge<SG::Extends> (is, js));
  all.d.traverse (g.edge<SG::ContainsImplied> (g.tu, r, ".fundamental"));

  // A dispatcher that dropped everything would also leave the log empty, which is why a Defines
  // edge is sent through it next.
  EXPECT_TRUE (log.empty ());

  // ...while a kind with a class still gets through the same dispatcher.
  all.d.traverse (g.edge<SG::Defines> (scope, lt, "long"));
  EXPECT_EQ (Log ({"->long"}), log);
}

namespace
{
  // Logs a root when its names are about to be handed on, so the entry comes before those of its
  // modules. The unnamed namespace keeps this type apart from the RootScope in ScopeTest.cpp.
  struct RootScope : TR::ScopeTemplate<SG::Root>
  {
    RootScope (Log& log)
        : log (log)
    {
    }

    virtual void
    names_pre (SG::Root& r) override
    {
      log.push_back ("root " + label (r));
    }

    Log& log;
  };

  struct Mod : TR::Module
  {
    Mod (Log& log)
        : log (log)
    {
    }

    virtual void
    pre (SG::Module& m) override
    {
      log.push_back ("module " + label (m));
    }

    Log& log;
  };

  struct QuoteLogged : TR::QuoteIncludes
  {
    QuoteLogged (Log& log)
        : log (log)
    {
    }

    virtual void
    traverse (SG::QuoteIncludes& e) override
    {
      log.push_back ("quote");
      // The base call hands on the included region; without it the edge would be logged but the
      // file behind it never walked.
      TR::QuoteIncludes::traverse (e);
    }

    Log& log;
  };

  struct IncludesLogged : TR::Includes
  {
    IncludesLogged (Log& log)
        : log (log)
    {
    }

    virtual void
    traverse (SG::Includes& e) override
    {
      log.push_back ("includes");
      TR::Includes::traverse (e);
    }

    Log& log;
  };

  // The unit of a file with two include lines, as the front end builds
  // it: the implied region first, then the principal region, whose list
  // reads root, include, root, include, root.
  struct IncludingFile : Graph
  {
    IncludingFile ()
    {
      boost::filesystem::path a ("a.idl"), b ("b.idl");

      SG::TranslationRegion& fund (node<SG::TranslationRegion> ("fund"));
      SG::Root& froot (node<SG::Root> ("froot"));
      edge<SG::ContainsImplied> (tu, fund, ".fundamental");
      edge<SG::ContainsRoot> (fund, froot);
      // Gives the implied root some content, so a walk that strayed into this region would log
      // "root froot".
      define<SG::Long> (froot, "long");

      SG::TranslationRegion& main (node<SG::TranslationRegion> ("main"));
      edge<SG::ContainsPrincipal> (tu, main);

      SG::Root& r1 (root (main, "r1"));
      define<SG::Module> (r1, "a");

      SG::TranslationRegion& ia (node<SG::TranslationRegion> ("ia"));
      // Has to come after r1 and before r2, since the walk tests expect the order in which edges
      // are added to main.
      edge<SG::QuoteIncludes> (main, ia, a);
      define<SG::Module> (root (ia, "ra"), "inA");

      SG::Root& r2 (root (main, "r2"));
      define<SG::Module> (r2, "b");

      SG::TranslationRegion& ib (node<SG::TranslationRegion> ("ib"));
      edge<SG::BracketIncludes> (main, ib, b);
      define<SG::Module> (root (ib, "rb"), "inB");

      SG::Root& r3 (root (main, "r3"));
      define<SG::Module> (r3, "c");
    }

    // Makes a root labelled l and attaches it to r at once, so the place of this call among the
    // other edge calls fixes the root's place in the region's list.
    SG::Root&
    root (SG::TranslationRegion& r, char const* l)
    {
      SG::Root& root (node<SG::Root> (l));
      edge<SG::ContainsRoot> (r, root);
      return root;
    }

    template <typename T>
    void
    define (SG::Scope& s, char const* l)
    {
      T& n (node<T> (l));
      edge<SG::Defines> (s, n, l);
    }
  };

  // The chain that the passes build: unit, ContainsPrincipal, region,
  // ContainsRoot (and optionally the include edges back to the region),
  // root scope, Defines, module.
  struct Walk
  {
    Walk (Log& log)
        : root_scope (log), module (log)
    {
      // ContainsPrincipal is the one edge traverser given to the unit, which is why the region
      // attached by ContainsImplied is not entered.
      unit.edge_traverser (principal);
      principal.node_traverser (region);
      region.edge_traverser (contains_root);
      contains_root.node_traverser (root_scope);
      root_scope.edge_traverser (defines);
      defines.node_traverser (module);
    }

    // Links t in both directions: region hands its include edges to t, and t hands the included
    // region back to region. The walk therefore recurses into included files and ends where a
    // region has no further include edge. It can be called again with another traverser, as the
    // fallback test does.
    template <typename T>
    void
    include (T& t)
    {
      region.edge_traverser (t);
      t.node_traverser (region);
    }

    TR::TranslationUnit unit;
    TR::ContainsPrincipal principal;
    TR::TranslationRegion region;
    TR::ContainsRoot contains_root;
    RootScope root_scope;
    TR::Defines defines;
    Mod module;
  };
}

// Each included file is walked at the place of its include line, and the
// implied region never.
TEST (TranslationWalk, IncludedFilesInSourceOrder)
{
  IncludingFile f;
  Log log;
  Walk w (log);
  TR::Includes includes;
  w.include (includes);

  w.unit.traverse (f.tu);

  // main lists r1, ia, r2, ib, r3, so ra is logged between r1 and r2, and rb between r2 and r3.
  EXPECT_EQ (Log ({"root r1", "module a",
                   "root ra", "module inA",
                   "root r2", "module b",
                   "root rb", "module inB",
                   "root r3", "module c"}),
             log);
}

TEST (TranslationWalk, WithoutIncludeTraverserOnlyOwnRoots)
{
  IncludingFile f;
  Log log;
  Walk w (log);

  w.unit.traverse (f.tu);

  // The two include edges find no traverser, so ra and rb drop out and the other roots keep their
  // order.
  EXPECT_EQ (Log ({"root r1", "module a",
                   "root r2", "module b",
                   "root r3", "module c"}),
             log);
}

// A quote include goes to the QuoteIncludes traverser where there is one;
// a bracket include falls back to Includes.
TEST (TranslationWalk, IncludeKindsFallBackToIncludes)
{
  IncludingFile f;
  Log log;
  Walk w (log);
  QuoteLogged quote (log);
  IncludesLogged includes (log);
  w.include (quote);
  w.include (includes);

  w.unit.traverse (f.tu);

  // The quote edge is logged once, as "quote" and not also as "includes": the closer registration
  // takes it alone.
  EXPECT_EQ (Log ({"root r1", "module a",
                   "quote", "root ra", "module inA",
                   "root r2", "module b",
                   "includes", "root rb", "module inB",
                   "root r3", "module c"}),
             log);
}

TEST (TranslationWalk, UnwiredUnitVisitsNothing)
{
  IncludingFile f;
  Log log;
  Sink sink (log);
  TR::TranslationUnit unit;

  unit.traverse (f.tu);
  EXPECT_TRUE (log.empty ());

  // With only ContainsPrincipal the principal region is reached, and the
  // implied one is not.
  TR::ContainsPrincipal principal;
  principal.node_traverser (sink);
  unit.edge_traverser (principal);
  unit.traverse (f.tu);
  // The Sink records the region and goes no further, so no root or module follows "->main".
  EXPECT_EQ (Log ({"->main"}), log);
}
