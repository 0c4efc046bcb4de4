#ifndef PENDRIC_EXEC_IMPL_SOURCE_EXECUTORS_HPP
#define PENDRIC_EXEC_IMPL_SOURCE_EXECUTORS_HPP

// The definitions of the executor classes: facet executors, then the
// component executor that needs them, and the home executor with the
// entry function that creates it.

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

#include "ExecImplSource/Stubs.hpp"

namespace ExecImplSource
{
  // {I}_exec_i of a facet interface, once in each composition namespace.
  struct FacetEmitter
    : TR::InterfaceTemplate<SG::UnconstrainedInterface>, EmitterBase
  {
    FacetEmitter (Context& c);

    virtual void
    traverse (SG::UnconstrainedInterface& i);
  };

  // The facet executors that the component needs, then {C}_exec_i.
  struct ComponentExecImplEmitter : TR3::Component, EmitterBase
  {
    ComponentExecImplEmitter (Context& c);

    virtual void
    pre (SG3::Component& c);
  };

  // {H}_exec_i, then create{H}_Impl.
  struct HomeExecImplEmitter : TR3::Home, EmitterBase
  {
    HomeExecImplEmitter (Context& c);

    virtual void
    pre (SG3::Home& h);

    virtual void
    post (SG3::Home& h);
  };

  // The class banner of the definitions of one executor class, then its
  // constructor and destructor.
  void
  class_head (std::ostream& os, char const* kind, std::string const& name);
}

#endif
