#ifndef PENDRIC_SERVANT_SOURCE_SERVANT_HPP
#define PENDRIC_SERVANT_SOURCE_SERVANT_HPP

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

#include "ServantSource/Common.hpp"

namespace ServantSource
{
  // The members of a component's servant class, after its context.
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
    post (Norvane::IDL3::SemanticGraph::Component& c);

    // The receptacle operations of c's servant, those of c's bases first.
    void
    emit_receptacles (Norvane::IDL3::SemanticGraph::Component& c);

    // The servant's own operations of each receptacle, which hand the call
    // to the context; built for the component whose servant is written.
    class UsesEmitter
      : public Norvane::IDL3::Traversal::PortDataTemplate<
          Norvane::IDL3::SemanticGraph::SingleUser>,
        public Norvane::IDL3::Traversal::PortDataTemplate<
          Norvane::IDL3::SemanticGraph::MultiUser>,
        public EmitterBase
    {
    public:
      UsesEmitter (Context& c, Norvane::IDL3::SemanticGraph::Component& comp);

      virtual void
      traverse (Norvane::IDL3::SemanticGraph::SingleUser& u);

      virtual void
      traverse (Norvane::IDL3::SemanticGraph::MultiUser& u);

      using Norvane::IDL3::Traversal::PortDataTemplate<
        Norvane::IDL3::SemanticGraph::SingleUser>::belongs;
      using Norvane::IDL3::Traversal::PortDataTemplate<
        Norvane::IDL3::SemanticGraph::MultiUser>::belongs;

    private:
      TypeNameEmitter type_name_emitter;
      Norvane::IDL2::Traversal::Belongs type_name;
      Norvane::IDL3::SemanticGraph::Component& scope;
    };
  };
}

#endif
