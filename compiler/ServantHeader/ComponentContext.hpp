#ifndef PENDRIC_SERVANT_HEADER_COMPONENT_CONTEXT_HPP
#define PENDRIC_SERVANT_HEADER_COMPONENT_CONTEXT_HPP

#include "CodeGenerationKit/CommandLine.hpp"

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

#include "ServantHeader/Common.hpp"

namespace ServantHeader
{
  // The context class of a component, preceded by the facet servants of
  // its provides ports and a declaration of its servant class.
  class ContextEmitter
    : public Norvane::IDL3::Traversal::Component,
      public EmitterBase
  {
  public:
    ContextEmitter (Context& c, CommandLine const& cl);

    virtual void
    pre (Norvane::IDL3::SemanticGraph::Component& c);

    virtual void
    post (Norvane::IDL3::SemanticGraph::Component&);

  private:
    class PortsEmitterPublic;
    class PortsEmitterProtected;
    class PortsEmitterMembers;

    CommandLine const& cl_;
  };
}

#endif
