/*
 * Checks the walk over operations and their parameters. For an operation the log runs pre, result
 * type, name, parameters, exceptions, post, with a none hook where a list is empty. Op builds the
 * graphs, walk wires an AllEdges dispatcher into a walker and dispatches one node, and later tests
 * wire TR::Returns, TR::Belongs and TR::Receives by hand to follow an edge into further
 * traversers. Which traverser runs depends on the kind of the edge or node, not on the order of
 * wiring.
 */
#include <gtest/gtest.h>

#include <string>

#include "TraversalSupport.hpp"

#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"

#include "Norvane/IDL2/Traversal/Operation.hpp"

using namespace TraversalTest;

namespace
{
  template <typename T>
  struct Operation : TR::OperationTemplate<T>
  {
    Operation (Log& log) : log (log) {}

    TRAV_HOOK (pre, T)
    TRAV_HOOK (name, T)
    TRAV_HOOK (receives_pre, T)
    TRAV_HOOK (receives_post, T)
    TRAV_HOOK (receives_none, T)
    TRAV_HOOK (raises_pre, T)
    TRAV_HOOK (raises_post, T)
    TRAV_HOOK (raises_none, T)
    TRAV_HOOK (post, T)
    TRAV_HOOK (comma, T)

    Log& log;
  };

  struct OwnSteps : Operation<SG::Operation>
  {
    OwnSteps (Log& log) : Operation<SG::Operation> (log) {}

    // Called by the one-argument returns, so it replaces the result entry. The using declarations
    // below keep the one-argument overloads visible, which these two overrides would otherwise
    // hide.
    virtual void
    returns (SG::Operation&, TR::EdgeDispatcherBase&) override
    {
      log.push_back ("own returns");
    }

    virtual void
    receives (SG::Operation&, TR::EdgeDispatcherBase&) override
    {
      log.push_back ("own receives");
    }

    using Operation<SG::Operation>::returns;
    using Operation<SG::Operation>::receives;
  };

  template <typename T>
  struct Parameter : TR::ParameterTemplate<T>
  {
    Parameter (Log& log, std::string tag) : log (log), tag (tag) {}

    // Logs the tag with the parameter's name in place of the word pre, so the log tells which of
    // several instances took which parameter.
    virtual void
    pre (T& p) override
    {
      log.push_back (tag + " " + p.name ());
    }

    TRAV_HOOK (name, T)
    TRAV_HOOK (post, T)

    Log& log;
    std::string tag;
  };

  struct ReturnsLogged : TR::Returns
  {
    ReturnsLogged (Log& log) : log (log) {}

    virtual void
    traverse (SG::Returns& e) override
    {
      log.push_back ("returns");
      // Passes the edge on to the wired node traverser; without this call "->R" would not appear.
      TR::Returns::traverse (e);
    }

    Log& log;
  };

  struct BelongsLogged : TR::Belongs
  {
    BelongsLogged (Log& log) : log (log) {}

    virtual void
    traverse (SG::Belongs& e) override
    {
      log.push_back ("belongs");
      TR::Belongs::traverse (e);
    }

    Log& log;
  };

  template <typename T>
  Log
  walk (SG::Node& n)
  {
    Log log;
    AllEdges all (log);
    T t (log);
    t.edge_traverser (all.d);

    TR::NodeDispatcherBase& d (t);
    d.traverse (n);
    return log;
  }

  struct Op : Graph
  {
    Op ()
        : result (node<SG::Struct> ("R"))
    {
    }

    // params and raises may each be at most 3, the length of the name arrays. Each operation made
    // gets a Returns edge, one-way ones included.
    template <typename O>
    O&
    make (unsigned params, unsigned raises)
    {
      static char const* const p[] = {"p1", "p2", "p3"};
      static char const* const x[] = {"X1", "X2", "X3"};

      O& o (node<O> ("op"));
      SG::Operation& op (o);
      edge<SG::Returns> (op, result);

      for (unsigned k (0); k < params; ++k)
      {
        SG::InParameter& in (node<SG::InParameter> (p[k], std::string (p[k])));
        SG::Parameter& pp (in);
        edge<SG::Belongs> (pp, result);
        edge<SG::Receives> (op, pp);
      }

      for (unsigned k (0); k < raises; ++k)
        edge<SG::Raises> (op, node<SG::Exception> (x[k]));

      return o;
    }

    SG::Type& result;
  };
}

TEST (Operations, HookOrderOverParametersAndExceptions)
{
  {
    Op g;
    EXPECT_EQ (Log ({"pre", "->R", "name", "receives_none", "raises_none",
                     "post"}),
               walk<Operation<SG::Operation> > (
                 g.make<SG::TwoWayOperation> (0, 0)));
  }

  {
    Op g;
    EXPECT_EQ (Log ({"pre", "->R", "name",
                     "receives_pre", "->p1", "receives_post",
                     "raises_pre", "->X1", "raises_post", "post"}),
               walk<Operation<SG::Operation> > (
                 g.make<SG::OneWayOperation> (1, 1)));
  }

  {
    Op g;
    // n entries need n - 1 commas: two for three parameters, one for two exceptions.
    EXPECT_EQ (Log ({"pre", "->R", "name",
                     "receives_pre", "->p1", "comma", "->p2", "comma", "->p3",
                     "receives_post",
                     "raises_pre", "->X1", "comma", "->X2", "raises_post",
                     "post"}),
               walk<Operation<SG::Operation> > (
                 g.make<SG::TwoWayOperation> (3, 2)));
  }
}

// returns(n) goes through the virtual two-argument form; receives(n)
// walks the own dispatcher itself.
TEST (Operations, TwoArgumentOverrides)
{
  Op g;
  // "->R" is replaced by "own returns", yet p1 and p2 appear with their hooks and "own receives"
  // does not.
  EXPECT_EQ (Log ({"pre", "own returns", "name",
                   "receives_pre", "->p1", "comma", "->p2", "receives_post",
                   "raises_none", "post"}),
             walk<OwnSteps> (g.make<SG::TwoWayOperation> (2, 0)));

  Log log;
  AllEdges all (log);
  Operation<SG::Operation> o (log);
  SG::TwoWayOperation& n (g.make<SG::TwoWayOperation> (2, 2));
  // o has no edges wired, so these entries come from the dispatcher passed in, without hooks.
  o.returns (n, all.d);
  o.receives (n, all.d);
  o.raises (n, all.d);
  EXPECT_EQ (Log ({"->R", "->p1", "->p2", "->X1", "->X2"}), log);
}

TEST (Operations, ResultThroughReturnsOrBelongs)
{
  Op g;
  SG::TwoWayOperation& op (g.make<SG::TwoWayOperation> (0, 0));

  {
    Log log;
    Sink sink (log);
    BelongsLogged belongs (log);
    belongs.node_traverser (sink);
    Operation<SG::Operation> o (log);
    // With TR::Belongs alone wired, the Returns edge falls back to its base kind, as in plain
    // dispatch.
    o.edge_traverser (belongs);
    o.traverse (op);
    EXPECT_EQ (Log ({"pre", "belongs", "->R", "name", "receives_none",
                     "raises_none", "post"}),
               log);
  }

  {
    Log log;
    Sink sink (log);
    BelongsLogged belongs (log);
    ReturnsLogged returns (log);
    belongs.node_traverser (sink);
    returns.node_traverser (sink);
    Operation<SG::Operation> o (log);
    // Belongs is wired first and still stays silent: for a Returns edge the entry for Returns is
    // the more derived one, so the result is logged once.
    o.edge_traverser (belongs);
    o.edge_traverser (returns);
    o.traverse (op);
    EXPECT_EQ (Log ({"pre", "returns", "->R", "name", "receives_none",
                     "raises_none", "post"}),
               log);
  }
}

TEST (Operations, FactoriesAndMostDerivedInstance)
{
  Op g;
  SG::ValueTypeFactory& f (g.make<SG::ValueTypeFactory> (0, 0));
  Log expected ({"pre", "->R", "name", "receives_none", "raises_none",
                 "post"});

  // Only the Operation instance: it walks the factory.
  EXPECT_EQ (expected, walk<Operation<SG::Operation> > (f));

  // With the factory instance beside it, only the latter runs.
  Log op_log, factory_log;
  Operation<SG::Operation> op (op_log);
  Operation<SG::ValueTypeFactory> factory (factory_log);
  TR::NodeDispatcherBase d;
  TR::copy_registrations<SG::Node> (op, d);
  TR::copy_registrations<SG::Node> (factory, d);
  // f matches both copied registrations and SG::ValueTypeFactory covers SG::Operation. factory has
  // no edges wired, which is why "->R" is missing from its log.
  d.traverse (f);

  EXPECT_TRUE (op_log.empty ());
  EXPECT_EQ (Log ({"pre", "name", "receives_none", "raises_none", "post"}),
             factory_log);
}

// Parameters: type before name; the direction is told by the instance
// that receives the parameter.
TEST (Parameters, DirectionByInstance)
{
  Graph g;
  Log log;
  Sink sink (log);
  SG::Long& l (g.node<SG::Long> ("long"));
  SG::Type& lt (l);

  SG::TwoWayOperation& op (g.node<SG::TwoWayOperation> ("op"));
  SG::Operation& o (op);
  SG::Parameter& in (g.node<SG::InParameter> ("a", std::string ("a")));
  SG::Parameter& out (g.node<SG::OutParameter> ("b", std::string ("b")));
  SG::Parameter& inout (g.node<SG::InOutParameter> ("c", std::string ("c")));
  SG::Parameter* ps[] = {&in, &out, &inout};
  for (SG::Parameter* p : ps)
  {
    g.edge<SG::Belongs> (*p, lt);
    g.edge<SG::Receives> (o, *p);
  }

  TR::Receives receives;
  TR::Belongs belongs;
  Parameter<SG::Parameter> any (log, "any");
  Parameter<SG::InParameter> in_only (log, "in");
  // Both instances go into one dispatcher. For a the InParameter entry covers the Parameter entry,
  // so in_only runs; b and c match only any.
  receives.node_traverser (any);
  receives.node_traverser (in_only);
  belongs.node_traverser (sink);
  // Each instance needs this wiring of its own, or its type would not show between pre and name.
  any.edge_traverser (belongs);
  in_only.edge_traverser (belongs);

  Operation<SG::Operation> walker (log);
  walker.edge_traverser (receives);
  // Calls the receives step on its own, so no pre, name or raises hooks of the operation appear.
  // The name and post entries come from the parameter instances, the commas from walker.
  walker.receives (op);

  EXPECT_EQ (Log ({"receives_pre",
                   "in a", "->long", "name", "post", "comma",
                   "any b", "->long", "name", "post", "comma",
                   "any c", "->long", "name", "post",
                   "receives_post"}),
             log);
}
