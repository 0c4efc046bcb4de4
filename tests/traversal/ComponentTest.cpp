/*
 * Builds small semantic graphs of components, homes, event types, factories and ports, walks them
 * with traversers whose hooks log their own names, and compares the whole log with an expected
 * sequence. A sink behind the edge traversers adds "->" and the label of the node an edge leads
 * to, so the log shows where in the hook order each edge is handed on. Most checks go through
 * walk, which wires one traverser to all edge kinds; the others assemble dispatchers by hand to
 * test fallback or call one view function directly. Traversers hold the log by reference, so a log
 * is declared before whatever writes to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "TraversalSupport.hpp"

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL2/Traversal/ValueType.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/IDL3/Traversal/Elements.hpp"
#include "Norvane/IDL3/Traversal/EventType.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

using namespace TraversalTest;

namespace
{
  namespace SG3 = Norvane::IDL3::SemanticGraph;
  namespace TR3 = Norvane::IDL3::Traversal;

  // The hooks that Component, Home and EventTypeTemplate share.
  template <typename B, typename T>
  struct Typed : B
  {
    // The base is default-constructed, so a new instance has no edge traversers until
    // edge_traverser is called on it. The log must outlive the object.
    Typed (Log& log) : log (log) {}

    // T has to be the node type that the hooks of B take, which is why the typedefs below name the
    // same type twice.
    TRAV_HOOK (pre, T)
    TRAV_HOOK (name, T)
    TRAV_HOOK (inherits_pre, T)
    TRAV_HOOK (inherits_post, T)
    TRAV_HOOK (inherits_none, T)
    TRAV_HOOK (supports_pre, T)
    TRAV_HOOK (supports_post, T)
    TRAV_HOOK (supports_none, T)
    TRAV_HOOK (names_pre, T)
    TRAV_HOOK (names_post, T)
    TRAV_HOOK (post, T)
    TRAV_HOOK (comma, T)

    Log& log;
  };

  typedef Typed<TR3::Component, SG3::Component> Component;
  typedef Typed<TR3::EventTypeTemplate<SG3::EventType>, SG3::EventType>
  EventType;

  // Adds the two hooks that components and event types lack. The expected logs place them after
  // the supports hooks and before names_pre.
  struct Home : Typed<TR3::Home, SG3::Home>
  {
    Home (Log& log) : Typed<TR3::Home, SG3::Home> (log) {}

    TRAV_HOOK (manages_pre, SG3::Home)
    TRAV_HOOK (manages_post, SG3::Home)
  };

  // IDL2 edge traversers plus Manages, all into one sink.
  struct Edges : AllEdges
  {
    Edges (Log& log)
        : AllEdges (log)
    {
      // Done in the constructor body because manages is a member of this struct and exists only
      // once AllEdges has been built. Without this call a home's walk would log manages_pre and
      // manages_post with no "->C" between them.
      wire (manages);
    }

    TR3::Manages manages;
  };

  // Runs a fresh T over n and returns what was logged. T must be constructible from a Log alone.
  // The log comes first because both the edge traversers and t refer to it, and locals are
  // destroyed in reverse order.
  template <typename T>
  Log
  walk (SG::Node& n)
  {
    Log log;
    Edges all (log);
    T t (log);
    t.edge_traverser (all.d);

    // n is known here only as an SG::Node, so it enters through the dispatcher base, which chooses
    // a traverser by the node's run-time type. That lets the same helper test fallback, as when
    // walk<ValueType> is given an event type.
    TR::NodeDispatcherBase& d (t);
    d.traverse (n);
    return log;
  }

  struct Model : Graph
  {
    SG::Interface&
    interface (char const* l)
    {
      return node<SG::UnconstrainedInterface> (l);
    }

    // A component with an optional base and some supported interfaces,
    // declaring one provides port.
    SG3::Component&
    component (char const* l, SG3::Component* base, unsigned supports)
    {
      // supports indexes this array, so it may be at most 3.
      static char const* const names[] = {"I1", "I2", "I3"};

      SG3::Component& c (node<SG3::Component> (l));
      // A null base adds no Inherits edge, and the walk then logs inherits_none in place of the
      // inherits_pre and inherits_post pair.
      if (base)
        edge<SG::Inherits> (c, *base);
      // Edges are added in index order and the walks are expected to keep it: supports = 2 gives
      // I1, then I2.
      for (unsigned k (0); k < supports; ++k)
        edge<SG::Supports> (c, interface (names[k]));

      // The port's own type F does not turn up in the component walks: they log "->facet", and the
      // sink goes no deeper.
      SG3::Provider& p (node<SG3::Provider> ("facet"));
      edge<SG::Belongs> (p, interface ("F"));
      SG::Scope& s (c);
      edge<SG::Defines> (s, p, std::string ("facet"));
      return c;
    }
  };
}

// An empty list calls its none hook alone; a filled one calls pre, the elements with comma between
// them, then post. Each block uses its own Model, so labels such as "C" can be reused.
TEST (Components, BaseAndSupportedInterfaces)
{
  {
    Model g;
    EXPECT_EQ (Log ({"pre", "name", "inherits_none", "supports_none",
                     "names_pre", "->facet", "names_post", "post"}),
               walk<Component> (g.component ("C", 0, 0)));
  }

  {
    Model g;
    // B has a facet of its own, but the expected log holds one "->facet": inheriting hands on the
    // base as a node and does not merge in its ports.
    SG3::Component& b (g.component ("B", 0, 0));
    EXPECT_EQ (Log ({"pre", "name", "inherits_pre", "->B", "inherits_post",
                     "supports_none",
                     "names_pre", "->facet", "names_post", "post"}),
               walk<Component> (g.component ("C", &b, 0)));
  }

  {
    Model g;
    // Three interfaces give two commas, since comma falls between elements and not after the last.
    EXPECT_EQ (Log ({"pre", "name", "inherits_none",
                     "supports_pre", "->I1", "comma", "->I2", "comma", "->I3",
                     "supports_post",
                     "names_pre", "->facet", "names_post", "post"}),
               walk<Component> (g.component ("C", 0, 3)));
  }

  // The two-argument forms: nothing for a missing base.
  {
    Model g;
    Log log;
    Edges all (log);
    Component c (log);
    SG3::Component& b (g.component ("B", 0, 0));
    SG3::Component& n (g.component ("C", 0, 2));
    SG3::Component& d (g.component ("D", &b, 0));
    // The dispatcher is passed in, so c needs no wiring, and these calls log no hooks or commas. n
    // has no base and adds nothing, its two interfaces give "->I1" and "->I2", and d gives "->B".
    c.inherits (n, all.d);
    c.supports (n, all.d);
    c.inherits (d, all.d);
    EXPECT_EQ (Log ({"->I1", "->I2", "->B"}), log);
  }
}

// Expects inherits, supports, manages and then names. The edges are added in that same order,
// while the lone home shows that the hooks are called without them.
TEST (Homes, ManagedComponentAfterSupports)
{
  Model g;
  SG3::Component& c (g.component ("C", 0, 0));

  SG3::Home& base (g.node<SG3::Home> ("HB"));
  SG3::Home& h (g.node<SG3::Home> ("H"));
  g.edge<SG::Inherits> (h, base);
  g.edge<SG::Supports> (h, g.interface ("I1"));
  g.edge<SG::Supports> (h, g.interface ("I2"));
  g.edge<SG3::Manages> (h, c);

  EXPECT_EQ (Log ({"pre", "name", "inherits_pre", "->HB", "inherits_post",
                   "supports_pre", "->I1", "comma", "->I2", "supports_post",
                   "manages_pre", "->C", "manages_post",
                   "names_pre", "names_post", "post"}),
             walk<Home> (h));

  // A home that lost its Manages edge still calls the hooks.
  SG3::Home& lone (g.node<SG3::Home> ("L"));
  // Manages has no none hook, unlike inherits and supports, so a missing component shows as
  // manages_pre directly followed by manages_post.
  EXPECT_EQ (Log ({"pre", "name", "inherits_none", "supports_none",
                   "manages_pre", "manages_post",
                   "names_pre", "names_post", "post"}),
             walk<Home> (lone));
}

namespace
{
  // Builds an event type with plain value types as its bases. Both counts may be at most 2, the
  // length of the label arrays.
  SG3::EventType&
  event_type (Model& g, unsigned bases, unsigned supports)
  {
    static char const* const b[] = {"V1", "V2"};
    static char const* const i[] = {"I1", "I2"};

    SG3::ConcreteEventType& e (g.node<SG3::ConcreteEventType> ("E"));
    // The Inherits and Supports edges are attached to the event type seen as a value type, the
    // same view that the fallback test relies on.
    SG::ValueType& v (e);
    for (unsigned k (0); k < bases; ++k)
    {
      SG::ValueType& base (g.node<SG::ConcreteValueType> (b[k]));
      g.edge<SG::Inherits> (v, base);
    }
    for (unsigned k (0); k < supports; ++k)
      g.edge<SG::Supports> (v, g.interface (i[k]));
    return e;
  }

  // Has the same hooks as EventType above but is registered for SG::ValueType, so that its log can
  // be compared hook by hook.
  typedef Typed<TR::ValueTypeTemplate<SG::ValueType>, SG::ValueType>
  ValueType;
}

TEST (EventTypes, WalkedLikeValueTypes)
{
  {
    Model g;
    // Two bases give one comma; the single interface gives none.
    EXPECT_EQ (Log ({"pre", "name",
                     "inherits_pre", "->V1", "comma", "->V2", "inherits_post",
                     "supports_pre", "->I1", "supports_post",
                     "names_pre", "names_post", "post"}),
               walk<EventType> (event_type (g, 2, 1)));
  }

  {
    Model g;
    EXPECT_EQ (Log ({"pre", "name", "inherits_none", "supports_none",
                     "names_pre", "names_post", "post"}),
               walk<EventType> (event_type (g, 0, 0)));
  }

  // With no event type traverser, a value type traverser takes it.
  {
    Model g;
    EXPECT_EQ (Log ({"pre", "name", "inherits_none",
                     "supports_pre", "->I1", "comma", "->I2", "supports_post",
                     "names_pre", "names_post", "post"}),
               walk<ValueType> (event_type (g, 0, 2)));
  }
}

namespace
{
  // Logs a tag instead of a hook name, so the log tells which of several registered instances
  // received a node.
  template <typename T>
  struct Operation : TR::OperationTemplate<T>
  {
    Operation (Log& log, std::string tag) : log (log), tag (tag) {}

    virtual void
    pre (T&) override
    {
      log.push_back (tag);
    }

    Log& log;
    std::string tag;
  };

  // Makes an operation of kind O that returns result. The nodes all carry the label "f", so a test
  // has to tell them apart by the tag of the traverser that took them.
  template <typename O, typename R>
  O&
  factory (Model& g, R& result)
  {
    O& f (g.node<O> ("f"));
    SG::Operation& o (f);
    SG::Type& t (result);
    g.edge<SG::Returns> (o, t);
    return f;
  }
}

// Home factories and finders, and event type factories, go to the most
// derived operation instance registered.
TEST (Factories, MostDerivedOperationInstance)
{
  Model g;
  SG3::Component& c (g.component ("C", 0, 0));
  SG3::HomeFactory& hf (factory<SG3::HomeFactory> (g, c));
  SG3::HomeFinder& hfind (factory<SG3::HomeFinder> (g, c));
  SG3::EventTypeFactory& ef (
    factory<SG3::EventTypeFactory> (g, event_type (g, 0, 0)));

  Log log;
  Sink sink (log);
  TR::Returns returns;
  returns.node_traverser (sink);

  Operation<SG::Operation> op (log, "operation");
  Operation<SG::ValueTypeFactory> vf (log, "value type factory");
  Operation<SG3::HomeFactory> home_factory (log, "home factory");
  // Only op gets an edge traverser. The home factory also returns C, but its walk logs just the
  // tag because home_factory has nowhere to hand the Returns edge.
  op.edge_traverser (returns);

  // One dispatcher holds all three registrations. hf fits both op and home_factory, and the more
  // derived one wins; ef has no traverser of its own kind and goes to vf rather than op.
  TR::NodeDispatcherBase d;
  TR::copy_registrations<SG::Node> (op, d);
  TR::copy_registrations<SG::Node> (vf, d);
  TR::copy_registrations<SG::Node> (home_factory, d);

  d.traverse (hf);
  d.traverse (hfind);
  d.traverse (ef);

  // The finder falls back to Operation, whose walk reaches the component
  // that the home manages.
  EXPECT_EQ (Log ({"home factory", "operation", "->C",
                   "value type factory"}),
             log);
}

namespace
{
  // B is the port view under test and T the port kind. The place of the port's type among these
  // hooks is what sets the views apart.
  template <typename B, typename T>
  struct Accessor : B
  {
    Accessor (Log& log) : log (log) {}

    TRAV_HOOK (pre, T)
    TRAV_HOOK (name, T)
    TRAV_HOOK (receives_pre, T)
    TRAV_HOOK (receives_post, T)
    TRAV_HOOK (raises_pre, T)
    TRAV_HOOK (raises_post, T)
    TRAV_HOOK (post, T)

    Log& log;
  };

  template <typename T>
  struct Data : TR3::PortDataTemplate<T>
  {
    // The default tag lets walk build this from a log alone.
    Data (Log& log, std::string tag = "user") : log (log), tag (tag) {}

    virtual void
    pre (T&) override
    {
      log.push_back (tag);
    }

    TRAV_HOOK (name, T)
    TRAV_HOOK (post, T)

    Log& log;
    std::string tag;
  };

  template <typename T>
  struct Reference : TR3::PortTemplate<T>
  {
    // The log parameter exists just to fit walk. This view logs no hooks, so its entries come from
    // the sink.
    Reference (Log&) {}
  };

  // P must convert to SG::Instance and T to SG::Type, because the Belongs edge is made between
  // those two views.
  template <typename P, typename T>
  P&
  port (Model& g, char const* l, T& type)
  {
    P& p (g.node<P> (l));
    SG::Instance& i (p);
    SG::Type& t (type);
    g.edge<SG::Belongs> (i, t);
    return p;
  }
}

TEST (Ports, AccessorViews)
{
  Model g;
  SG3::Provider& facet (port<SG3::Provider> (g, "facet", g.interface ("I")));
  SG3::Emitter& source (
    port<SG3::Emitter> (g, "source", event_type (g, 0, 0)));

  // The getter hands on the type before name, as a return type. The extra parentheses around walk
  // keep the comma in the template argument list from splitting the macro argument.
  EXPECT_EQ (Log ({"pre", "->I", "name", "receives_pre", "receives_post",
                   "raises_pre", "raises_post", "post"}),
             (walk<Accessor<TR3::PortGetTemplate<SG3::Provider>,
                            SG3::Provider> > (facet)));

  // The setter hands on the type as a parameter, between receives_pre and receives_post.
  EXPECT_EQ (Log ({"pre", "name", "receives_pre", "->E", "receives_post",
                   "raises_pre", "raises_post", "post"}),
             (walk<Accessor<TR3::PortSetTemplate<SG3::Emitter>,
                            SG3::Emitter> > (source)));

  // The plain accessor view hands on no type in its own walk, even though all edges are wired.
  EXPECT_EQ (Log ({"pre", "name", "receives_pre", "receives_post",
                   "raises_pre", "raises_post", "post"}),
             (walk<Accessor<TR3::PortAccessorTemplate<SG3::Emitter>,
                            SG3::Emitter> > (source)));

  EXPECT_EQ (Log ({"->I"}),
             walk<Reference<SG3::Provider> > (facet));

  // returns and receives hand the same Belongs edge; raises nothing.
  Log log;
  Edges all (log);
  Accessor<TR3::PortAccessorTemplate<SG3::Provider>, SG3::Provider> a (log);
  a.returns (facet, all.d);
  a.receives (facet, all.d);
  a.raises (facet, all.d);
  EXPECT_EQ (Log ({"->I", "->I"}), log);

  // Never wired: a port reference does nothing at all.
  Log none;
  Reference<SG3::Provider> r (none);
  r.traverse (facet);
  EXPECT_TRUE (none.empty ());
}

TEST (Ports, DataViewAndUserKinds)
{
  Model g;
  SG::Interface& i (g.interface ("I"));
  SG3::SingleUser& single (port<SG3::SingleUser> (g, "single", i));
  SG3::MultiUser& multi (port<SG3::MultiUser> (g, "multi", i));

  // A traverser for User accepts a SingleUser, and the data view puts the type before the name.
  EXPECT_EQ (Log ({"user", "->I", "name", "post"}),
             walk<Data<SG3::User> > (single));

  Log log;
  Sink sink (log);
  TR::Belongs belongs;
  belongs.node_traverser (sink);
  Data<SG3::User> user (log, "user");
  Data<SG3::SingleUser> one (log, "single");
  user.edge_traverser (belongs);
  one.edge_traverser (belongs);

  // With both registered, single goes to the SingleUser traverser alone, while multi has no closer
  // match than User.
  TR::NodeDispatcherBase d;
  TR::copy_registrations<SG::Node> (user, d);
  TR::copy_registrations<SG::Node> (one, d);
  d.traverse (single);
  d.traverse (multi);

  EXPECT_EQ (Log ({"single", "->I", "name", "post",
                   "user", "->I", "name", "post"}),
             log);
}
