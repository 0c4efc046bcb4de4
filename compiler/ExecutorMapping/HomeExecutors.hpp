/*
 * Declares the traversers that write a home's three executor interfaces as IDL text, and one more
 * for the members of the explicit one. HomeEmitter decides in traverse whether a home is walked at
 * all; the classes derived from it only override hooks, each of which supplies one piece of the
 * text during the walk. Hooks are told apart by the node type of their parameter, so a changed
 * signature adds an overload and leaves the base's hook in force.
 */
#ifndef PENDRIC_EXECUTOR_MAPPING_HOME_EXECUTORS_HPP
#define PENDRIC_EXECUTOR_MAPPING_HOME_EXECUTORS_HPP

#include <ostream>

#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

#include "ExecutorMapping/Context.hpp"
#include "ExecutorMapping/Names.hpp"

// The three interfaces of a collected home: the implicit executor
// CCM_{H}Implicit, the explicit executor CCM_{H}Explicit and the home
// executor CCM_{H} that joins them.
namespace ExecutorMapping
{
  // Walks only collected homes.
  class HomeEmitter : public Norvane::IDL3::Traversal::Home
  {
  public:
    HomeEmitter (Context& c, std::ostream& os);

    // Overridden once here, so the derived emitters get the test for collected homes without
    // repeating it. One that overrides traverse itself has to make the test again or call this
    // version.
    virtual void
    traverse (Norvane::IDL3::SemanticGraph::Home& h);

  protected:
    // Held as references: the context and the stream must outlive the emitter.
    Context& ctx;
    std::ostream& os;
  };


  // The same create operation for every home.
  class HomeImplicitEmitter : public HomeEmitter
  {
  public:
    HomeImplicitEmitter (Context& c, std::ostream& os);

    virtual void
    pre (Norvane::IDL3::SemanticGraph::Home&);

    virtual void
    name (Norvane::IDL3::SemanticGraph::Home& h);

    // Takes the place of the walk over the home's contents, since the text does not depend on the
    // home. Declaring it hides the base's other names overloads, which the using-declaration below
    // makes visible again.
    virtual void
    names (Norvane::IDL3::SemanticGraph::Home&);

    using HomeEmitter::names;

    virtual void
    post (Norvane::IDL3::SemanticGraph::Home&);
  };


  // The home's own attributes, operations, factories and finders; its base
  // home's come through the base's explicit executor.
  class HomeExplicitEmitter : public HomeEmitter
  {
  public:
    HomeExplicitEmitter (Context& c, std::ostream& os);

    virtual void
    pre (Norvane::IDL3::SemanticGraph::Home&);

    virtual void
    name (Norvane::IDL3::SemanticGraph::Home& h);

    virtual void
    inherits_pre (Norvane::IDL3::SemanticGraph::Home&);

    virtual void
    inherits_none (Norvane::IDL3::SemanticGraph::Home&);

    virtual void
    supports_pre (Norvane::IDL3::SemanticGraph::Home&);

    virtual void
    comma (Norvane::IDL3::SemanticGraph::Home&);

    virtual void
    names_pre (Norvane::IDL3::SemanticGraph::Home&);

    virtual void
    names_post (Norvane::IDL3::SemanticGraph::Home&);

    virtual void
    post (Norvane::IDL3::SemanticGraph::Home&);

  private:
    // The edge and the name printer are members so that they live as long as the emitter that
    // walks through them. With CCM_ and Explicit around its last part, a base home ::M::B is named
    // ::M::CCM_BExplicit.
    Norvane::IDL2::Traversal::Inherits inherits_;
    NameMangler explicit_name_;
  };


  class HomeMainEmitter : public HomeEmitter
  {
  public:
    HomeMainEmitter (Context& c, std::ostream& os);

    virtual void
    pre (Norvane::IDL3::SemanticGraph::Home&);

    virtual void
    name (Norvane::IDL3::SemanticGraph::Home& h);

    // Works from the home itself, because the interfaces to derive from are named after this home
    // and not after its base home.
    virtual void
    inherits (Norvane::IDL3::SemanticGraph::Home& h);

    using HomeEmitter::inherits;

    virtual void
    names (Norvane::IDL3::SemanticGraph::Home&);

    using HomeEmitter::names;

    virtual void
    post (Norvane::IDL3::SemanticGraph::Home&);
  };


  // The members of the explicit executor. Every factory and finder returns
  // the enterprise component. The owner wires types, exceptions and
  // parameters.
  class ExplicitPortEmitter
    : public AttributeEmitter,
      public Norvane::IDL2::Traversal::OperationTemplate<
        Norvane::IDL2::SemanticGraph::Operation>,
      public Norvane::IDL2::Traversal::OperationTemplate<
        Norvane::IDL3::SemanticGraph::HomeFactory>,
      public Norvane::IDL2::Traversal::OperationTemplate<
        Norvane::IDL3::SemanticGraph::HomeFinder>
  {
  public:
    // The attribute hooks come from AttributeEmitter, which also keeps the context and the stream
    // for the whole class. Operations have no returns hook here, so their return type comes
    // through the wiring; factories and finders override returns because their IDL declarations
    // state no type.
    ExplicitPortEmitter (Context& c, std::ostream& os);

    // Operations.
    virtual void
    name (Norvane::IDL2::SemanticGraph::Operation& o);

    virtual void
    receives_pre (Norvane::IDL2::SemanticGraph::Operation&);

    virtual void
    receives_post (Norvane::IDL2::SemanticGraph::Operation&);

    // IDL wants the parentheses even around an empty parameter list, which is why that case has a
    // hook of its own.
    virtual void
    receives_none (Norvane::IDL2::SemanticGraph::Operation&);

    virtual void
    raises_pre (Norvane::IDL2::SemanticGraph::Operation&);

    virtual void
    raises_post (Norvane::IDL2::SemanticGraph::Operation&);

    virtual void
    comma (Norvane::IDL2::SemanticGraph::Operation&);

    virtual void
    post (Norvane::IDL2::SemanticGraph::Operation&);

    // Factories.
    virtual void
    returns (Norvane::IDL3::SemanticGraph::HomeFactory&);

    virtual void
    name (Norvane::IDL3::SemanticGraph::HomeFactory& f);

    virtual void
    receives_pre (Norvane::IDL3::SemanticGraph::HomeFactory&);

    virtual void
    receives_post (Norvane::IDL3::SemanticGraph::HomeFactory&);

    virtual void
    receives_none (Norvane::IDL3::SemanticGraph::HomeFactory&);

    virtual void
    raises_pre (Norvane::IDL3::SemanticGraph::HomeFactory&);

    virtual void
    raises_post (Norvane::IDL3::SemanticGraph::HomeFactory&);

    virtual void
    comma (Norvane::IDL3::SemanticGraph::HomeFactory&);

    virtual void
    post (Norvane::IDL3::SemanticGraph::HomeFactory&);

    // Finders.
    virtual void
    returns (Norvane::IDL3::SemanticGraph::HomeFinder&);

    virtual void
    name (Norvane::IDL3::SemanticGraph::HomeFinder& f);

    virtual void
    receives_pre (Norvane::IDL3::SemanticGraph::HomeFinder&);

    virtual void
    receives_post (Norvane::IDL3::SemanticGraph::HomeFinder&);

    virtual void
    receives_none (Norvane::IDL3::SemanticGraph::HomeFinder&);

    virtual void
    raises_pre (Norvane::IDL3::SemanticGraph::HomeFinder&);

    virtual void
    raises_post (Norvane::IDL3::SemanticGraph::HomeFinder&);

    virtual void
    comma (Norvane::IDL3::SemanticGraph::HomeFinder&);

    virtual void
    post (Norvane::IDL3::SemanticGraph::HomeFinder&);
  };
}

#endif
