/*
 * Declares the traversers that write a collected component's executor and context interfaces.
 * ComponentEmitter holds the context and the stream and decides whether a component is walked; the
 * two emitters derived from it supply the hooks for the interface around the members. The monolith
 * emitter carries the traversers of its attributes, facets and sinks, while the context emitter
 * relies on a separately attached ContextPortEmitter. The emitters keep references, so the
 * context, the stream and the command line must outlive them.
 */
#ifndef PENDRIC_EXECUTOR_MAPPING_COMPONENT_EXECUTORS_HPP
#define PENDRIC_EXECUTOR_MAPPING_COMPONENT_EXECUTORS_HPP

#include <ostream>

#include "CodeGenerationKit/CommandLine.hpp"

#include "Norvane/IDL3/SemanticGraph/Component.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

#include "ExecutorMapping/Context.hpp"
#include "ExecutorMapping/Names.hpp"

// The two interfaces of a collected component: its monolithic executor
// CCM_{C} and its context CCM_{C}_Context.
namespace ExecutorMapping
{
  // Walks only collected components.
  class ComponentEmitter : public Norvane::IDL3::Traversal::Component
  {
  public:
    ComponentEmitter (Context& c, std::ostream& os);

    // The one place where membership is tested. Neither derived emitter overrides it, so emitters
    // that share a Context write both interfaces of a component or neither.
    virtual void
    traverse (Norvane::IDL3::SemanticGraph::Component& c);

  protected:
    Context& ctx;
    std::ostream& os;
  };


  // CCM_{C}: the attributes, one accessor per facet returning the facet's
  // executor, one push operation per event sink, the supported interfaces.
  class MonolithEmitter : public ComponentEmitter
  {
  public:
    // Wires base, attributes, facets and sinks. The Supports edge is left to the owner; without it
    // the names of the supported interfaces do not reach the stream.
    MonolithEmitter (Context& c, std::ostream& os);

    virtual void
    pre (Norvane::IDL3::SemanticGraph::Component&);

    virtual void
    name (Norvane::IDL3::SemanticGraph::Component& c);

    virtual void
    inherits_pre (Norvane::IDL3::SemanticGraph::Component&);

    // Takes the place of inherits_pre when the component has no base, and so writes the colon
    // itself.
    virtual void
    inherits_none (Norvane::IDL3::SemanticGraph::Component&);

    virtual void
    supports_pre (Norvane::IDL3::SemanticGraph::Component&);

    virtual void
    comma (Norvane::IDL3::SemanticGraph::Component&);

    virtual void
    names_pre (Norvane::IDL3::SemanticGraph::Component&);

    virtual void
    names_post (Norvane::IDL3::SemanticGraph::Component&);

    virtual void
    post (Norvane::IDL3::SemanticGraph::Component&);

  private:
    // An event sink becomes an operation that takes the event, hence the set form of the port
    // traversal: a fixed void result and the type in the parameter list.
    class Consumer
      : public Norvane::IDL3::Traversal::PortSetTemplate<
          Norvane::IDL3::SemanticGraph::Consumer>
    {
    public:
      explicit
      Consumer (std::ostream& os);

      // By C++ name lookup this overload hides the others of the base class; the using declaration
      // below brings them back.
      virtual void
      returns (Norvane::IDL3::SemanticGraph::Consumer&);

      using Norvane::IDL3::Traversal::PortSetTemplate<
        Norvane::IDL3::SemanticGraph::Consumer>::returns;

      virtual void
      name (Norvane::IDL3::SemanticGraph::Consumer& p);

      virtual void
      receives_pre (Norvane::IDL3::SemanticGraph::Consumer&);

      virtual void
      receives_post (Norvane::IDL3::SemanticGraph::Consumer&);

      virtual void
      post (Norvane::IDL3::SemanticGraph::Consumer&);

    private:
      std::ostream& os;
    };

    // A facet becomes an operation that hands something out, hence the get form: the type is the
    // result and the parameter list stays empty.
    class Provider
      : public Norvane::IDL3::Traversal::PortGetTemplate<
          Norvane::IDL3::SemanticGraph::Provider>
    {
    public:
      explicit
      Provider (std::ostream& os);

      virtual void
      name (Norvane::IDL3::SemanticGraph::Provider& p);

      virtual void
      receives_pre (Norvane::IDL3::SemanticGraph::Provider&);

      virtual void
      receives_post (Norvane::IDL3::SemanticGraph::Provider&);

      virtual void
      post (Norvane::IDL3::SemanticGraph::Provider&);

    private:
      std::ostream& os;
    };

    Norvane::IDL2::Traversal::Inherits inherits_;
    Norvane::IDL2::Traversal::Defines defines_;
    NameMangler executor_name_;
    AttributeEmitter attribute_;
    Consumer consumer_;
    Provider provider_;
    Norvane::IDL2::Traversal::Belongs belongs_;
    // Kept apart from belongs_, so that a facet's interface comes out as its executor name while
    // an attribute of the same interface type keeps the plain name.
    Norvane::IDL2::Traversal::Belongs facet_belongs_;
    TypeNameEmitter type_name_;
  };


  // CCM_{C}_Context: one accessor per receptacle and one push operation
  // per event source.
  class ContextEmitter : public ComponentEmitter
  {
  public:
    // The command line is read when the base is written, not here, so it must stay valid until the
    // walk is over.
    ContextEmitter (Context& c, std::ostream& os, CommandLine const& cl);

    virtual void
    pre (Norvane::IDL3::SemanticGraph::Component&);

    virtual void
    name (Norvane::IDL3::SemanticGraph::Component& c);

    virtual void
    inherits_pre (Norvane::IDL3::SemanticGraph::Component&);

    virtual void
    inherits_none (Norvane::IDL3::SemanticGraph::Component&);

    virtual void
    names_pre (Norvane::IDL3::SemanticGraph::Component&);

    virtual void
    names_post (Norvane::IDL3::SemanticGraph::Component&);

    virtual void
    post (Norvane::IDL3::SemanticGraph::Component&);

  private:
    Norvane::IDL2::Traversal::Inherits inherits_;
    // Puts CCM_ in front and _Context behind, so the context of D derived from B inherits from
    // CCM_B_Context.
    NameMangler context_name_;
    CommandLine const& cl_;
  };


  // The members of the context: receptacle accessors and push operations
  // of event sources. The owner wires the port types.
  class ContextPortEmitter
    : public Norvane::IDL3::Traversal::PortGetTemplate<
        Norvane::IDL3::SemanticGraph::MultiUser>,
      public Norvane::IDL3::Traversal::PortGetTemplate<
        Norvane::IDL3::SemanticGraph::SingleUser>,
      public Norvane::IDL3::Traversal::PortSetTemplate<
        Norvane::IDL3::SemanticGraph::Publisher>,
      public Norvane::IDL3::Traversal::PortSetTemplate<
        Norvane::IDL3::SemanticGraph::Emitter>
  {
  public:
    // Sets up no edges. The owner must attach a Belongs edge that leads to a type name emitter, or
    // interface and event types are missing from the text.
    ContextPortEmitter (Context& c, std::ostream& os);

    // uses multiple
    virtual void
    returns (Norvane::IDL3::SemanticGraph::MultiUser& p);

    // Ports are told apart by overload: each port kind has its own set of hooks, so changing the
    // text of one leaves the others as they are.
    virtual void
    name (Norvane::IDL3::SemanticGraph::MultiUser& p);

    virtual void
    receives_pre (Norvane::IDL3::SemanticGraph::MultiUser&);

    virtual void
    receives_post (Norvane::IDL3::SemanticGraph::MultiUser&);

    virtual void
    post (Norvane::IDL3::SemanticGraph::MultiUser&);

    // uses
    virtual void
    name (Norvane::IDL3::SemanticGraph::SingleUser& p);

    virtual void
    receives_pre (Norvane::IDL3::SemanticGraph::SingleUser&);

    virtual void
    receives_post (Norvane::IDL3::SemanticGraph::SingleUser&);

    virtual void
    post (Norvane::IDL3::SemanticGraph::SingleUser&);

    // publishes
    virtual void
    returns (Norvane::IDL3::SemanticGraph::Publisher&);

    virtual void
    name (Norvane::IDL3::SemanticGraph::Publisher& p);

    virtual void
    receives_pre (Norvane::IDL3::SemanticGraph::Publisher&);

    virtual void
    receives_post (Norvane::IDL3::SemanticGraph::Publisher&);

    virtual void
    post (Norvane::IDL3::SemanticGraph::Publisher&);

    // emits
    virtual void
    returns (Norvane::IDL3::SemanticGraph::Emitter&);

    virtual void
    name (Norvane::IDL3::SemanticGraph::Emitter& p);

    virtual void
    receives_pre (Norvane::IDL3::SemanticGraph::Emitter&);

    virtual void
    receives_post (Norvane::IDL3::SemanticGraph::Emitter&);

    virtual void
    post (Norvane::IDL3::SemanticGraph::Emitter&);

  private:
    Context& ctx;
    std::ostream& os;
  };
}

#endif
