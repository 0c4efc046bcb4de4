/*
 * Checks how scope traversers run their hooks and hand on the edges of a scope. Each test builds a
 * small graph, walks it with recording traversers and compares one shared log with the expected
 * order of entries. Hooks write their own name, with the node's label where the recorder adds it,
 * and a node that reaches a Sink appears as "->S". Traversers have to be wired before the walk,
 * since an edge with no traverser for its kind leaves no entry.
 */
#include <gtest/gtest.h>

#include "TraversalSupport.hpp"

#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Member.hpp"
#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/Union.hpp"

#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"
#include "Norvane/IDL2/Traversal/Struct.hpp"
#include "Norvane/IDL2/Traversal/Union.hpp"

using namespace TraversalTest;

namespace
{
  struct RootScope : TR::ScopeTemplate<SG::Root>
  {
    RootScope (Log& log)
        : log (log)
    {
    }

    // The macro's body pushes to a member called log, so the field below has to keep that name.
    // The entry is the hook name alone, without the node's label.
    TRAV_HOOK (names_pre, SG::Root)
    TRAV_HOOK (names_post, SG::Root)

    Log& log;
  };

  // Records hooks with the scope's label.
  template <typename B, typename K>
  struct Labelled : B
  {
    Labelled (Log& log)
        : log (log)
    {
    }

    // names is not overridden here, so B still hands the edges on between names_pre and
    // names_post. With override, the build fails if B has no such hook for K.
    virtual void pre (K& n) override { log.push_back ("pre " + label (n)); }
    virtual void name (K& n) override { log.push_back ("name " + label (n)); }
    virtual void post (K& n) override { log.push_back ("post " + label (n)); }

    virtual void
    names_pre (K& n) override
    {
      log.push_back ("names_pre " + label (n));
    }

    virtual void
    names_post (K& n) override
    {
      log.push_back ("names_post " + label (n));
    }

    Log& log;
  };

  typedef Labelled<TR::Module, SG::Module> ModuleRec;
  typedef Labelled<TR::Struct, SG::Struct> StructRec;
  typedef Labelled<TR::Union, SG::Union> UnionRec;

  // Sends the names through a dispatcher of its own choosing.
  struct Redirected : ModuleRec
  {
    Redirected (Log& log, TR::EdgeDispatcherBase& other)
        : ModuleRec (log), other (other)
    {
    }

    virtual void
    names (SG::Module& m, TR::EdgeDispatcherBase&) override
    {
      // The qualified call runs the base step directly; an unqualified one would come back here
      // and recurse without end.
      TR::ScopeTemplate<SG::Module>::names (m, other);
    }

    TR::EdgeDispatcherBase& other;
  };

  // Logs a Specialized edge without needing a node traverser, so a walk that follows such an edge
  // leaves a visible entry.
  struct SpecializedProbe : TR::Edge<SG::Specialized>
  {
    SpecializedProbe (Log& log)
        : log (log)
    {
    }

    virtual void
    traverse (SG::Specialized&) override
    {
      log.push_back ("specialized");
    }

    Log& log;
  };

  // Adds a T labelled l and a Defines edge to it under the same name, then returns the node so
  // that it can be the next scope. The tests expect edges in the order of these calls.
  template <typename T>
  T&
  define (Graph& g, SG::Scope& s, char const* l)
  {
    T& n (g.node<T> (l));
    g.edge<SG::Defines> (s, n, l);
    return n;
  }
}

TEST (Scopes, EmptyModuleAndUnwiredScope)
{
  Graph g;
  Log log;
  ModuleRec m (log);

  TR::NodeDispatcherBase& d (m);
  d.traverse (g.node<SG::Module> ("M"));

  EXPECT_EQ (Log ({"pre M", "name M", "names_pre M", "names_post M",
                   "post M"}),
             log);

  // Never wired: the hooks still run in order, the edges go nowhere.
  log.clear ();
  SG::Module& full (g.node<SG::Module> ("F"));
  // The struct gives F an edge to hand on, so a log without S shows that the edge was dropped.
  define<SG::Struct> (g, full, "S");
  d.traverse (full);
  EXPECT_EQ (Log ({"pre F", "name F", "names_pre F", "names_post F",
                   "post F"}),
             log);
}

// The Names edges in the order they were added: a forward declaration
// where it stands, the definition later; an alias reaches no traverser.
TEST (Scopes, RootHandsOnNamesInSourceOrder)
{
  Graph g;
  Log log;
  AllEdges all (log);
  RootScope root (log);
  root.edge_traverser (all.d);

  SG::Root& r (g.node<SG::Root> ("root"));
  SG::Struct& s (g.node<SG::Struct> ("S"));
  SG::Long& l (g.node<SG::Long> ("long"));
  SG::Type& lt (l);

  g.edge<SG::Mentions> (r, s, "S");
  define<SG::Module> (g, r, "M");
  g.edge<SG::Aliases> (r, lt, "L");
  g.edge<SG::Defines> (r, s, "S");

  root.traverse (r);

  // Four edges give three entries: the mention, the module and the definition are logged, and the
  // alias added between M and the second S leaves nothing.
  EXPECT_EQ (Log ({"names_pre", "->S", "->M", "->S", "names_post"}), log);
}

TEST (Scopes, OverriddenNamesStepIsUsedByTraverse)
{
  Graph g;
  Log log;
  Sink other_sink (log);
  TR::Defines other_defines;
  other_defines.node_traverser (other_sink);

  AllEdges own (log);
  Redirected m (log, other_defines);
  m.edge_traverser (own.d);

  SG::Module& mod (g.node<SG::Module> ("M"));
  define<SG::Struct> (g, mod, "S");
  m.traverse (mod);

  // Only the other dispatcher saw the edge: own would have logged it too,
  // so one "->S" means the override was taken.
  EXPECT_EQ (Log ({"pre M", "name M", "names_pre M", "->S", "names_post M",
                   "post M"}),
             log);
}

TEST (Scopes, StructAndUnionWalkTheirMembersOnly)
{
  Graph g;
  Log log;
  AllEdges all (log);
  SpecializedProbe specialized (log);
  StructRec st (log);
  UnionRec un (log);
  st.edge_traverser (all.d);
  un.edge_traverser (all.d);
  un.edge_traverser (specialized);

  SG::Struct& s (g.node<SG::Struct> ("S"));
  define<SG::Member> (g, s, "a");
  define<SG::Member> (g, s, "b");

  SG::Union& u (g.node<SG::Union> ("U"));
  SG::Long& l (g.node<SG::Long> ("long"));
  // An edge besides the member. The probe is wired to un, so following this edge would add
  // "specialized" to the log.
  g.edge<SG::Specialized> (u, l);
  define<SG::UnionMember> (g, u, "m");

  TR::NodeDispatcherBase& ds (st);
  TR::NodeDispatcherBase& du (un);
  ds.traverse (s);
  du.traverse (u);

  EXPECT_EQ (Log ({"pre S", "name S", "names_pre S", "->a", "->b",
                   "names_post S", "post S",
                   "pre U", "name U", "names_pre U", "->m", "names_post U",
                   "post U"}),
             log);
}

// One Module traverser wired back to itself through Defines: the walk
// re-enters it for each level and nests the hooks.
TEST (Scopes, NestedModulesReenterOneTraverser)
{
  Graph g;
  Log log;
  ModuleRec m (log);
  TR::Defines defines;
  m.edge_traverser (defines);
  // The wiring is a loop but the graph is not: the walk ends at inner, which has no edges. One
  // recorder can serve all three levels because each hook takes its label from the node passed in.
  defines.node_traverser (m);

  SG::Module& outer (g.node<SG::Module> ("outer"));
  SG::Module& middle (define<SG::Module> (g, outer, "middle"));
  define<SG::Module> (g, middle, "inner");

  m.traverse (outer);

  EXPECT_EQ (Log ({"pre outer", "name outer", "names_pre outer",
                   "pre middle", "name middle", "names_pre middle",
                   "pre inner", "name inner", "names_pre inner",
                   "names_post inner", "post inner",
                   "names_post middle", "post middle",
                   "names_post outer", "post outer"}),
             log);
}
