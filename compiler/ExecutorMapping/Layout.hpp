#ifndef PENDRIC_EXECUTOR_MAPPING_LAYOUT_HPP
#define PENDRIC_EXECUTOR_MAPPING_LAYOUT_HPP

#include <ostream>

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/CIDL/SemanticGraph/Composition.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/CIDL/Traversal/Composition.hpp"

#include "ExecutorMapping/Context.hpp"

// The frame of the mapping below its head lines: the include lines of the
// principal file, the module blocks that hold something collected, the
// composition modules and the executors of facet interfaces.
namespace ExecutorMapping
{
  // The include line of each include directive, as written in the source.
  class IncludesEmitter
    : public Norvane::IDL2::Traversal::Edge<
        Norvane::IDL2::SemanticGraph::QuoteIncludes>,
      public Norvane::IDL2::Traversal::Edge<
        Norvane::IDL2::SemanticGraph::BracketIncludes>
  {
  public:
    IncludesEmitter (Context& c, std::ostream& os);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::QuoteIncludes& e);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::BracketIncludes& e);

  private:
    Context& ctx;
    std::ostream& os;
  };


  // A module block, only for a module that holds, at any depth, something
  // that gets text.
  class ModuleEmitter : public Norvane::IDL2::Traversal::Module
  {
  public:
    ModuleEmitter (Context& c, std::ostream& os);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Module& m);

    virtual void
    pre (Norvane::IDL2::SemanticGraph::Module&);

    virtual void
    name (Norvane::IDL2::SemanticGraph::Module& m);

    virtual void
    names_pre (Norvane::IDL2::SemanticGraph::Module&);

    virtual void
    names_post (Norvane::IDL2::SemanticGraph::Module&);

    virtual void
    post (Norvane::IDL2::SemanticGraph::Module&);

  private:
    // Sets the flag when it meets a node that the test accepts; never
    // descends.
    template <typename Base, typename N>
    class Finder;

    class InterfaceFwdFinder;

    Context& ctx;
    std::ostream& os;
  };


  // The module CIDL_{X} of a collected composition.
  class CompositionEmitter
    : public Norvane::CIDL::Traversal::CompositionTemplate<
        Norvane::CIDL::SemanticGraph::Composition>
  {
  public:
    CompositionEmitter (Context& c, std::ostream& os);

    virtual void
    traverse (Norvane::CIDL::SemanticGraph::Composition& x);

    virtual void
    pre (Norvane::CIDL::SemanticGraph::Composition&);

    virtual void
    name (Norvane::CIDL::SemanticGraph::Composition& x);

    virtual void
    names_pre (Norvane::CIDL::SemanticGraph::Composition&);

    virtual void
    names_post (Norvane::CIDL::SemanticGraph::Composition&);

    virtual void
    post (Norvane::CIDL::SemanticGraph::Composition&);

  private:
    Context& ctx;
    std::ostream& os;
  };


  // The facet executor CCM_{I} at the definition of a collected interface:
  // derived from the interface itself, with an empty body.
  class InterfaceEmitter
    : public Norvane::IDL2::Traversal::InterfaceTemplate<
        Norvane::IDL2::SemanticGraph::UnconstrainedInterface>
  {
  public:
    InterfaceEmitter (Context& c, std::ostream& os);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::UnconstrainedInterface& i);

    virtual void
    pre (Norvane::IDL2::SemanticGraph::UnconstrainedInterface&);

    virtual void
    name (Norvane::IDL2::SemanticGraph::UnconstrainedInterface& i);

    virtual void
    inherits (Norvane::IDL2::SemanticGraph::UnconstrainedInterface& i);

    using Norvane::IDL2::Traversal::InterfaceTemplate<
      Norvane::IDL2::SemanticGraph::UnconstrainedInterface>::inherits;

    virtual void
    names_pre (Norvane::IDL2::SemanticGraph::UnconstrainedInterface&);

    virtual void
    names_post (Norvane::IDL2::SemanticGraph::UnconstrainedInterface&);

    virtual void
    post (Norvane::IDL2::SemanticGraph::UnconstrainedInterface&);

  private:
    Context& ctx;
    std::ostream& os;
  };


  // A forward declaration of CCM_{I}, at the first forward declaration of
  // a collected interface that comes before its executor.
  class InterfaceFwdEmitter
    : public Norvane::IDL2::Traversal::InterfaceTemplate<
        Norvane::IDL2::SemanticGraph::UnconstrainedInterface>
  {
  public:
    InterfaceFwdEmitter (Context& c, std::ostream& os);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::UnconstrainedInterface& i);

  private:
    Context& ctx;
    std::ostream& os;
  };
}

#endif
