#ifndef PENDRIC_EXECUTOR_MAPPING_COMPOSITION_EXECUTORS_HPP
#define PENDRIC_EXECUTOR_MAPPING_COMPOSITION_EXECUTORS_HPP

#include <ostream>

#include "Norvane/CIDL/SemanticGraph/Executor.hpp"

#include "Norvane/CIDL/Traversal/Elements.hpp"
#include "Norvane/CIDL/Traversal/Executor.hpp"

#include "ExecutorMapping/Context.hpp"
#include "ExecutorMapping/Names.hpp"

// The executors of a collected composition, inside its module CIDL_{X}.
// They refer to the executor interfaces of what they implement by scoped
// name, declared in this file or not.
namespace ExecutorMapping
{
  // typedef of the implemented component's context: {CE}_Context.
  class ComponentContextEmitter
    : public Norvane::CIDL::Traversal::ComponentExecutor
  {
  public:
    ComponentContextEmitter (Context& c, std::ostream& os);

    virtual void
    pre (Norvane::CIDL::SemanticGraph::ComponentExecutor& e);

    virtual void
    name (Norvane::CIDL::SemanticGraph::ComponentExecutor& e);

    virtual void
    implements (Norvane::CIDL::SemanticGraph::ComponentExecutor&);

    using Norvane::CIDL::Traversal::ComponentExecutor::implements;

    virtual void
    post (Norvane::CIDL::SemanticGraph::ComponentExecutor&);

  private:
    Context& ctx;
    std::ostream& os;
    NameMangler context_name_;
    Norvane::CIDL::Traversal::Implements implements_;
  };


  // The component executor: the implemented component's executor and
  // the session component.
  class ComponentExecutorEmitter
    : public Norvane::CIDL::Traversal::ComponentExecutor
  {
  public:
    ComponentExecutorEmitter (Context& c, std::ostream& os);

    virtual void
    pre (Norvane::CIDL::SemanticGraph::ComponentExecutor&);

    virtual void
    name (Norvane::CIDL::SemanticGraph::ComponentExecutor& e);

    virtual void
    implements (Norvane::CIDL::SemanticGraph::ComponentExecutor& e);

    using Norvane::CIDL::Traversal::ComponentExecutor::implements;

    virtual void
    post (Norvane::CIDL::SemanticGraph::ComponentExecutor&);

  private:
    Context& ctx;
    std::ostream& os;
    NameMangler executor_name_;
    Norvane::CIDL::Traversal::Implements implements_;
  };


  // The home executor: the implemented home's executor.
  class HomeExecutorEmitter : public Norvane::CIDL::Traversal::HomeExecutor
  {
  public:
    HomeExecutorEmitter (Context& c, std::ostream& os);

    virtual void
    pre (Norvane::CIDL::SemanticGraph::HomeExecutor&);

    virtual void
    name (Norvane::CIDL::SemanticGraph::HomeExecutor& e);

    virtual void
    implements (Norvane::CIDL::SemanticGraph::HomeExecutor& e);

    using Norvane::CIDL::Traversal::HomeExecutor::implements;

    virtual void
    post (Norvane::CIDL::SemanticGraph::HomeExecutor&);

  private:
    Context& ctx;
    std::ostream& os;
    NameMangler executor_name_;
    Norvane::CIDL::Traversal::Implements implements_;
  };
}

#endif
