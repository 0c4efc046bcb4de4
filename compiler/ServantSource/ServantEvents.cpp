// The servant's event sources: the operations of emits and publishes
// ports, which hand the call to the context, and their branches in the
// generic connect_consumer, subscribe and unsubscribe.

#include "ServantSource/Servant.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

namespace ServantSource
{
  using namespace Text;

  // connect_{p} and disconnect_{p} of an emits port; built for the
  // component whose servant is written.
  class ServantEmitter::EmitsEmitter
    : public TR3::PortDataTemplate<SG3::Emitter>,
      public EmitterBase
  {
  public:
    EmitsEmitter (Context& c, SG3::Component& comp)
        : EmitterBase (c), type_name_emitter (c.os), scope (comp)
    {
      type_name.node_traverser (type_name_emitter);
    }

    virtual void
    traverse (SG3::Emitter& e)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (e.name ());

      os << "void" << std::endl
         << C << "_Servant::connect_" << p << " (" << std::endl;
      belongs (e, type_name); os << "Consumer_ptr c" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {ALREADY_CONNECTED}
         << "{" << "this->context_->connect_" << p << " (" << std::endl
         << "c" << std::endl
         << ENV_ARG_PARAMETER << ");" << std::endl
         << "}";

      belongs (e, type_name); os << "Consumer_ptr" << std::endl
         << C << "_Servant::disconnect_" << p << " (" << std::endl
         << ENV_SINGLE_ARG_DECL << ")" << std::endl
         << Throws {NO_CONNECTION}
         << "{" << "return this->context_->disconnect_" << p << " ("
         << std::endl
         << ENV_SINGLE_ARG_PARAMETER << ");" << std::endl
         << "}";
    }

    using TR3::PortDataTemplate<SG3::Emitter>::belongs;

  private:
    TypeNameEmitter type_name_emitter;
    TR::Belongs type_name;
    SG3::Component& scope;
  };


  // One branch of connect_consumer: the consumer narrowed to the port's
  // consumer interface goes to the servant's connect_{p}.
  class ServantEmitter::NavigationEmitsEmitter
    : public TR3::PortDataTemplate<SG3::Emitter>,
      public EmitterBase
  {
  public:
    explicit
    NavigationEmitsEmitter (Context& c)
        : EmitterBase (c), type_name_emitter (c.os)
    {
      type_name.node_traverser (type_name_emitter);
    }

    virtual void
    traverse (SG3::Emitter& e)
    {
      SG::SimpleName p (e.name ());

      os << "if (KESTO_OS::strcmp (emitter_name, \"" << p << "\") == 0)"
         << std::endl
         << "{"; belongs (e, type_name);
      os << "Consumer_var _vanto_consumer =" << std::endl;
      belongs (e, type_name); os << "Consumer::_narrow (" << std::endl
         << "consumer" << std::endl
         << ENV_ARG_PARAMETER << ");" << "KESTO_CHECK;" << std::endl
         << "if (::CORBA::is_nil (_vanto_consumer.in ()))" << std::endl
         << "{" << "KESTO_THROW (" << INVALID_CONNECTION << " ());"
         << std::endl
         << "}" << "this->connect_" << p << " (" << std::endl
         << "_vanto_consumer.in ()" << std::endl
         << ENV_ARG_PARAMETER << ");" << std::endl
         << "return;" << "}";
    }

    using TR3::PortDataTemplate<SG3::Emitter>::belongs;

  private:
    TypeNameEmitter type_name_emitter;
    TR::Belongs type_name;
  };


  // subscribe_{p}, subscribe_{p}_generic and unsubscribe_{p} of a
  // publishes port; built for the component whose servant is written.
  class ServantEmitter::PublishesEmitter
    : public TR3::PortDataTemplate<SG3::Publisher>,
      public EmitterBase
  {
  public:
    PublishesEmitter (Context& c, SG3::Component& comp)
        : EmitterBase (c), type_name_emitter (c.os), scope (comp)
    {
      type_name.node_traverser (type_name_emitter);
    }

    virtual void
    traverse (SG3::Publisher& pub)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (pub.name ());
      bool upgradeable (ctx.upgradeable ());

      // subscribe_{p}
      os << COOKIE << " *" << std::endl
         << C << "_Servant::subscribe_" << p << " (" << std::endl;
      belongs (pub, type_name); os << "Consumer_ptr c" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {EXCEEDED_CONNECTION_LIMIT}
         << "{";

      if (upgradeable) activate () << " (0);" << std::endl;

      os << "return this->context_->subscribe_" << p << " (" << std::endl
         << "c" << std::endl
         << ENV_ARG_PARAMETER << ");" << std::endl
         << "}";

      // subscribe_{p}_generic
      os << COOKIE << " *" << std::endl
         << C << "_Servant::subscribe_" << p << "_generic (" << std::endl
         << EVENT_CONSUMER_BASE << "_ptr c" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {EXCEEDED_CONNECTION_LIMIT}
         << "{";

      if (upgradeable) activate () << " (0);" << std::endl;

      os << "return this->context_->subscribe_" << p << "_generic ("
         << std::endl
         << "c" << std::endl
         << ENV_ARG_PARAMETER << ");" << std::endl
         << "}";

      // unsubscribe_{p}
      belongs (pub, type_name); os << "Consumer_ptr" << std::endl
         << C << "_Servant::unsubscribe_" << p << " (" << std::endl
         << COOKIE << " *ck" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {INVALID_CONNECTION}
         << "{";

      if (upgradeable)
      {
        activate () << " ("; belongs (pub, type_name);
        os << "Consumer::_nil ());" << std::endl;
      }

      os << "return this->context_->unsubscribe_" << p << " (" << std::endl
         << "ck" << std::endl
         << ENV_ARG_PARAMETER << ");" << std::endl
         << "}";
    }

    using TR3::PortDataTemplate<SG3::Publisher>::belongs;

  private:
    // The component-swapping prologue, up to the check's value.
    std::ostream&
    activate ()
    {
      return os << "this->activate_component (" << ENV_SINGLE_ARG_PARAMETER
                << ");" << CHECK_RETURN;
    }

  private:
    TypeNameEmitter type_name_emitter;
    TR::Belongs type_name;
    SG3::Component& scope;
  };


  // One branch of the generic subscribe: a subscriber of the port's
  // consumer interface is subscribed as such; any other only when it takes
  // the port's event type, as a generic subscriber. A nil subscriber is
  // refused before it is asked anything.
  class ServantEmitter::PublishesSubscribeEmitter
    : public TR3::PortDataTemplate<SG3::Publisher>,
      public EmitterBase
  {
  public:
    explicit
    PublishesSubscribeEmitter (Context& c)
        : EmitterBase (c), type_name_emitter (c.os)
    {
      type_name.node_traverser (type_name_emitter);
    }

    virtual void
    traverse (SG3::Publisher& pub)
    {
      SG::SimpleName p (pub.name ());

      os << "if (KESTO_OS::strcmp (publisher_name, \"" << p << "\") == 0)"
         << std::endl
         << "{"; belongs (pub, type_name); os << "Consumer_var sub ="
         << std::endl;
      belongs (pub, type_name); os << "Consumer::_narrow (" << std::endl
         << "subscribe" << std::endl
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (0);" << std::endl
         << "if (CORBA::is_nil (sub.in ()))" << std::endl
         << "{" << "if (CORBA::is_nil (subscribe))" << std::endl
         << "{" << THROW_RETURN << " (" << INVALID_CONNECTION << " (), 0);"
         << std::endl
         << "}" << "CORBA::Boolean substitutable =" << std::endl
         << "subscribe->vanto_is_substitutable (" << std::endl;
      belongs (pub, type_name);
      os << "::_lumo_obv_static_repository_id ()" << std::endl
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (0);" << std::endl
         << "if (substitutable)" << std::endl
         << "{" << "return this->subscribe_" << p << "_generic (" << std::endl
         << "subscribe" << std::endl
         << ENV_ARG_PARAMETER << ");" << std::endl
         << "}" << "else" << std::endl
         << "{" << THROW_RETURN << " (" << INVALID_CONNECTION << " (), 0);"
         << std::endl
         << "}" << "}" << "else" << std::endl
         << "{" << "return this->subscribe_" << p << " (" << std::endl
         << "sub.in ()" << std::endl
         << ENV_ARG_PARAMETER << ");" << std::endl
         << "}" << "}";
    }

    using TR3::PortDataTemplate<SG3::Publisher>::belongs;

  private:
    TypeNameEmitter type_name_emitter;
    TR::Belongs type_name;
  };


  // One branch of the generic unsubscribe.
  class ServantEmitter::PublishesUnsubscribeEmitter
    : public TR3::PortDataTemplate<SG3::Publisher>,
      public EmitterBase
  {
  public:
    explicit
    PublishesUnsubscribeEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    traverse (SG3::Publisher& pub)
    {
      SG::SimpleName p (pub.name ());

      os << "if (KESTO_OS::strcmp (publisher_name, \"" << p << "\") == 0)"
         << std::endl
         << "{" << "return this->unsubscribe_" << p << " (" << std::endl
         << "ck" << std::endl
         << ENV_ARG_PARAMETER << ");" << std::endl
         << "}";
    }
  };


  void ServantEmitter::
  emit_publishers (SG3::Component& c)
  {
    walk_definitions<PublishesEmitter> (c, ctx, c);
  }

  void ServantEmitter::
  emit_connect_consumer_branches (SG3::Component& c)
  {
    walk_definitions<NavigationEmitsEmitter> (c, ctx);
  }

  void ServantEmitter::
  emit_subscribe_branches (SG3::Component& c)
  {
    walk_definitions<PublishesSubscribeEmitter> (c, ctx);
  }

  void ServantEmitter::
  emit_unsubscribe_branches (SG3::Component& c)
  {
    walk_definitions<PublishesUnsubscribeEmitter> (c, ctx);
  }

  void ServantEmitter::
  emit_emitters (SG3::Component& c)
  {
    walk_definitions<EmitsEmitter> (c, ctx, c);
  }
}
