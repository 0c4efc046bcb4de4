/*
 * Declares the traverser that writes a component's servant class: pre writes everything up to the
 * last member, and post closes the class.
 */
#ifndef PENDRIC_SERVANT_HEADER_COMPONENT_SERVANT_HPP
#define PENDRIC_SERVANT_HEADER_COMPONENT_SERVANT_HPP

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

#include "ServantHeader/Common.hpp"

namespace ServantHeader
{
  // The servant class of a component.
  class ServantEmitter
    : public Norvane::IDL3::Traversal::Component,
      public EmitterBase
  {
  public:
    explicit
    ServantEmitter (Context& c);

    virtual void
    pre (Norvane::IDL3::SemanticGraph::Component& c);

    virtual void
    post (Norvane::IDL3::SemanticGraph::Component&);

  private:
    // Nested, so these names do not clash with the classes of the same names in ContextEmitter.
    class PortsEmitterPublic;
    class PortsEmitterProtected;
    class PortsEmitterPrivate;
  };
}

#endif
