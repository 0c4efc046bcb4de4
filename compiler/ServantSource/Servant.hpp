#ifndef PENDRIC_SERVANT_SOURCE_SERVANT_HPP
#define PENDRIC_SERVANT_SOURCE_SERVANT_HPP

#include <ostream>

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

#include "ServantSource/Common.hpp"

namespace ServantSource
{
  // The members of a component's servant class, after its context.
  //
  // Every section that depends on the declarations of the component walks
  // the component and its bases, the most basic first, with one nested
  // emitter; what a base declares is written as a member of the servant of
  // the component at hand.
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

    // The sections, each written for c and its bases.
    //
    // In the constructor: the default value factory of each consumed
    // event type, or a warning on standard error where none can exist.
    void
    register_value_factories (Norvane::IDL3::SemanticGraph::Component& c);

    // In the loop of set_attributes: one block per read-write attribute.
    void
    emit_attribute_settings (Norvane::IDL3::SemanticGraph::Component& c);

    // provide_{p} and provide_{p}_i of each facet.
    void
    emit_facets (Norvane::IDL3::SemanticGraph::Component& c);

    // The subscription operations of each publishes port.
    void
    emit_publishers (Norvane::IDL3::SemanticGraph::Component& c);

    // The consumer servant and the accessors of each consumes port.
    void
    emit_consumers (Norvane::IDL3::SemanticGraph::Component& c);

    // The branches of connect and of disconnect, one per receptacle.
    void
    emit_connect_branches (Norvane::IDL3::SemanticGraph::Component& c);

    void
    emit_disconnect_branches (Norvane::IDL3::SemanticGraph::Component& c);

    // The receptacle operations of c's servant, those of c's bases first.
    void
    emit_receptacles (Norvane::IDL3::SemanticGraph::Component& c);

    // The branches of connect_consumer (one per emits port), of subscribe
    // and of unsubscribe (one per publishes port).
    void
    emit_connect_consumer_branches (
      Norvane::IDL3::SemanticGraph::Component& c);

    void
    emit_subscribe_branches (Norvane::IDL3::SemanticGraph::Component& c);

    void
    emit_unsubscribe_branches (Norvane::IDL3::SemanticGraph::Component& c);

    // connect_{p} and disconnect_{p} of each emits port.
    void
    emit_emitters (Norvane::IDL3::SemanticGraph::Component& c);

    // The branches of get_facet_executor, one per facet.
    void
    emit_facet_executor_branches (Norvane::IDL3::SemanticGraph::Component& c);

    // The operations and attributes of the supported interfaces, each
    // interface once, bases first.
    void
    emit_supported (Norvane::IDL3::SemanticGraph::Component& c);

    // The get and set operations of the component's attributes.
    void
    emit_attributes (Norvane::IDL3::SemanticGraph::Component& c);

    // The body of populate_port_tables.
    void
    emit_port_tables (Norvane::IDL3::SemanticGraph::Component& c);


    // The name of a facet's servant type: the interface's simple name and
    // "_Servant".
    class ServantTypeNameEmitter : public Norvane::IDL2::Traversal::Type
    {
    public:
      explicit
      ServantTypeNameEmitter (std::ostream& os_);

      virtual void
      traverse (Norvane::IDL2::SemanticGraph::Type& t);

    private:
      std::ostream& os;
    };

    class PortTablePopulator;
    class NavigationGetFacetExecEmitter;
    class SetAttributesEmitter;
    class RegisterValueFactoryEmitter;
    class FacetProvidesEmitter;
    class UsesConnectEmitter;
    class UsesDisconnectEmitter;
    class EmitsEmitter;
    class NavigationEmitsEmitter;
    class PublishesEmitter;
    class PublishesSubscribeEmitter;
    class PublishesUnsubscribeEmitter;
    class ConsumesEmitter;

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
