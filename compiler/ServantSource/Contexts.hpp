#ifndef PENDRIC_SERVANT_SOURCE_CONTEXTS_HPP
#define PENDRIC_SERVANT_SOURCE_CONTEXTS_HPP

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

#include "ServantSource/Common.hpp"

namespace ServantSource
{
  // The facet servants of a component, then the members of its context
  // class: the connection bookkeeping of every uses, emits and publishes
  // port of the component and of its bases.
  class ContextEmitter
    : public Norvane::IDL3::Traversal::Component,
      public EmitterBase
  {
  public:
    explicit
    ContextEmitter (Context& c);

    virtual void
    pre (Norvane::IDL3::SemanticGraph::Component& c);

    virtual void
    post (Norvane::IDL3::SemanticGraph::Component& c);

    class ContextPortsEmitter;
    class SwappableGetConsumersEmitter;
  };
}

#endif
