#ifndef PENDRIC_EXEC_IMPL_HEADER_EXECUTORS_HPP
#define PENDRIC_EXEC_IMPL_HEADER_EXECUTORS_HPP

// The declarations of the executor classes: facet executors, then the
// component executor that needs them, and the home executor with the
// entry function that creates it.

#include <string>

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/CIDL/SemanticGraph/Executor.hpp"

#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

#include "ExecImplHeader/Declarers.hpp"

namespace ExecImplHeader
{
  namespace SGC = Norvane::CIDL::SemanticGraph;

  // The head of the executor class {name}_exec_i, derived from base, with
  // its constructor and destructor.
  void
  class_head (Context& ctx, std::string const& name, std::string const& base);

  // {I}_exec_i of a facet interface, once in each composition namespace.
  struct FacetEmitter
    : TR::InterfaceTemplate<SG::UnconstrainedInterface>, EmitterBase
  {
    FacetEmitter (Context& c);

    virtual void
    traverse (SG::UnconstrainedInterface& i);
  };

  // The facet executors that the component needs, then {C}_exec_i, which
  // derives from the composition's component executor e.
  struct ComponentExecImplEmitter : TR3::Component, EmitterBase
  {
    ComponentExecImplEmitter (Context& c, SGC::ComponentExecutor& e);

    virtual void
    pre (SG3::Component& c);

    virtual void
    post (SG3::Component& c);

  private:
    SGC::ComponentExecutor& exec_;
  };

  // {H}_exec_i, which derives from the composition's home executor e,
  // then the declaration of create{H}_Impl.
  struct HomeExecImplEmitter : TR3::Home, EmitterBase
  {
    HomeExecImplEmitter (Context& c, SGC::HomeExecutor& e);

    virtual void
    pre (SG3::Home& h);

    virtual void
    post (SG3::Home& h);

  private:
    SGC::HomeExecutor& exec_;
  };
}

#endif
