#ifndef PENDRIC_SERVANT_HEADER_FACET_HPP
#define PENDRIC_SERVANT_HEADER_FACET_HPP

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"

#include "ServantHeader/Common.hpp"

namespace ServantHeader
{
  // The facet servant template of an unconstrained interface and its
  // typedef, once per composition namespace.
  class FacetEmitter
    : public Norvane::IDL2::Traversal::InterfaceTemplate<
        Norvane::IDL2::SemanticGraph::UnconstrainedInterface>,
      public EmitterBase
  {
  public:
    explicit
    FacetEmitter (Context& c);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::UnconstrainedInterface& i);
  };
}

#endif
