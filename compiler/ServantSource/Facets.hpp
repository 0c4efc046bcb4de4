#ifndef PENDRIC_SERVANT_SOURCE_FACETS_HPP
#define PENDRIC_SERVANT_SOURCE_FACETS_HPP

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"

#include "ServantSource/Common.hpp"

namespace ServantSource
{
  // The member definitions of the facet servant template of an interface
  // that a provides port offers, once per composition namespace.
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

    class FacetOperationEmitter;
    class FacetAttributeEmitter;
    class FacetWriteAttributeEmitter;
  };
}

#endif
