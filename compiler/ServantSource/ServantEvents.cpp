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
        : EmitterBase (c), consumer_name_emitter (c.os), scope (comp)
    {
      consumer_name.node_traverser (consumer_name_emitter);
    }

    // For a port p on component C this gives C_Servant::connect_p and C_Servant::disconnect_p. The
    // servant keeps no connection state for the port; the context does, and it is the context that
    // reports a port already connected or not connected. The exception lists written here have to
    // match what those context operations may raise.
    virtual void
    traverse (SG3::Emitter& e)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (e.name ());

      os << "void\n"
         << C << "_Servant::connect_" << p << " (\n";
      belongs (e, consumer_name); os << "_ptr c\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {ALREADY_CONNECTED}
         << "{" "this->context_->connect_" << p << " (\n"
            "c\n"
         << ENV_ARG_PARAMETER << ");\n"
            "}";

      // The reference from the context is returned as it is, without a duplicate, so its ownership
      // passes on to the caller.
      belongs (e, consumer_name); os << "_ptr\n"
         << C << "_Servant::disconnect_" << p << " (\n"
         << ENV_SINGLE_ARG_DECL << ")\n"
         << Throws {NO_CONNECTION}
         << "{" "return this->context_->disconnect_" << p << " (\n"
         << ENV_SINGLE_ARG_PARAMETER << ");\n"
            "}";
    }

    using TR3::PortDataTemplate<SG3::Emitter>::belongs;

  private:
    ConsumerTypeNameEmitter consumer_name_emitter;
    TR::Belongs consumer_name;
    // This is the component whose servant is written, which for an inherited port is not the one
    // that declares it.
    SG3::Component& scope;
  };


  // One branch of connect_consumer: the consumer narrowed to the port's
  // consumer interface goes to the servant's connect_{p}.
  class ServantEmitter::NavigationEmitsEmitter
    : public TR3::PortDataTemplate<SG3::Emitter>,
      public EmitterBase
  {
  public:
    // No component is needed here: the text calls this->connect_p and never spells the servant's
    // class name.
    explicit
    NavigationEmitsEmitter (Context& c)
        : EmitterBase (c), consumer_name_emitter (c.os)
    {
      consumer_name.node_traverser (consumer_name_emitter);
    }

    virtual void
    traverse (SG3::Emitter& e)
    {
      SG::SimpleName p (e.name ());

      // strcmp needs a valid string. The enclosing connect_consumer has already refused a null
      // emitter_name, so the branches must stay behind that test. The comparison is exact,
      // including case.
      os << "if (KESTO_OS::strcmp (emitter_name, \"" << p << "\") == 0)\n"
            "{"; belongs (e, consumer_name);
      os << "_var _vanto_consumer =\n";
      // _narrow yields nil both for a nil consumer and for one of another interface, so a single
      // test turns either case into INVALID_CONNECTION. After the connection is made, the return
      // is required: without it, control would run on to the INVALID_NAME throw at the end of
      // connect_consumer.
      belongs (e, consumer_name); os << "::_narrow (\n"
            "consumer\n"
         << ENV_ARG_PARAMETER << ");" "KESTO_CHECK;\n"
            "if (::CORBA::is_nil (_vanto_consumer.in ()))\n"
            "{" "KESTO_THROW (" << INVALID_CONNECTION << " ());\n"
            "}" "this->connect_" << p << " (\n"
            "_vanto_consumer.in ()\n"
         << ENV_ARG_PARAMETER << ");\n"
            "return;" "}";
    }

    using TR3::PortDataTemplate<SG3::Emitter>::belongs;

  private:
    ConsumerTypeNameEmitter consumer_name_emitter;
    TR::Belongs consumer_name;
  };


  // subscribe_{p}, subscribe_{p}_generic and unsubscribe_{p} of a
  // publishes port; built for the component whose servant is written.
  class ServantEmitter::PublishesEmitter
    : public TR3::PortDataTemplate<SG3::Publisher>,
      public EmitterBase
  {
  public:
    PublishesEmitter (Context& c, SG3::Component& comp)
        : EmitterBase (c), consumer_name_emitter (c.os), scope (comp)
    {
      consumer_name.node_traverser (consumer_name_emitter);
    }

    // A publishes port can have several subscribers, so subscribing returns a cookie, and
    // unsubscribe_p takes that cookie to pick the connection to end. The two subscribe forms
    // differ in their parameter: the first takes the port's own consumer interface, the second any
    // event consumer. The second makes no test of the subscriber itself; the branch of the generic
    // subscribe does that before it calls it.
    virtual void
    traverse (SG3::Publisher& pub)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (pub.name ());
      bool upgradeable (ctx.upgradeable ());

      // subscribe_{p}
      os << COOKIE << " *\n"
         << C << "_Servant::subscribe_" << p << " (\n";
      belongs (pub, consumer_name); os << "_ptr c\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {EXCEEDED_CONNECTION_LIMIT}
         << "{";

      // Repeated in each operation because clients can call it directly. A call that arrives
      // through the generic subscribe has passed the same prologue there and runs it a second time
      // here.
      if (upgradeable) activate () << " (0);\n";

      os << "return this->context_->subscribe_" << p << " (\n"
            "c\n"
         << ENV_ARG_PARAMETER << ");\n"
            "}";

      // subscribe_{p}_generic
      os << COOKIE << " *\n"
         << C << "_Servant::subscribe_" << p << "_generic (\n"
         << EVENT_CONSUMER_BASE << "_ptr c\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {EXCEEDED_CONNECTION_LIMIT}
         << "{";

      // The value is 0, as in subscribe_p, since both return a cookie pointer.
      if (upgradeable) activate () << " (0);\n";

      os << "return this->context_->subscribe_" << p << "_generic (\n"
            "c\n"
         << ENV_ARG_PARAMETER << ");\n"
            "}";

      // unsubscribe_{p}
      belongs (pub, consumer_name); os << "_ptr\n"
         << C << "_Servant::unsubscribe_" << p << " (\n"
         << COOKIE << " *ck\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {INVALID_CONNECTION}
         << "{";

      if (upgradeable)
      {
        // This operation returns a consumer reference, so the check needs a typed nil. The
        // statement is split because belongs writes the type name directly to the stream.
        activate () << " ("; belongs (pub, consumer_name);
        os << "::_nil ());\n";
      }

      os << "return this->context_->unsubscribe_" << p << " (\n"
            "ck\n"
         << ENV_ARG_PARAMETER << ");\n"
            "}";
    }

    using TR3::PortDataTemplate<SG3::Publisher>::belongs;

  private:
    // The component-swapping prologue, up to the check's value.
    std::ostream&
    activate ()
    {
      // Unlike the helper of the same name in the servant's main section, this one already
      // includes CHECK_RETURN. The caller must complete it with a value in parentheses and a
      // semicolon, such as " (0);".
      return os << "this->activate_component (" << ENV_SINGLE_ARG_PARAMETER
                << ");" << CHECK_RETURN;
    }

  private:
    ConsumerTypeNameEmitter consumer_name_emitter;
    TR::Belongs consumer_name;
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
        : EmitterBase (c),
          type_name_emitter (c.os),
          consumer_name_emitter (c.os)
    {
      // Two names of the same type are needed: the consumer name for the narrowing, and the event
      // type itself for the repository id in the substitutability question.
      type_name.node_traverser (type_name_emitter);
      consumer_name.node_traverser (consumer_name_emitter);
    }

    // Suppose the port publishes Ev, which derives from Base, and the subscriber consumes Base.
    // Narrowing to EvConsumer gives nil, so the subscriber is asked whether it can take the id of
    // Ev. Its servant creates an Ev, finds that it casts to Base and answers true, and the
    // subscriber goes to subscribe_p_generic. A subscriber to an unrelated event type answers
    // false and gets INVALID_CONNECTION.
    virtual void
    traverse (SG3::Publisher& pub)
    {
      SG::SimpleName p (pub.name ());

      os << "if (KESTO_OS::strcmp (publisher_name, \"" << p << "\") == 0)\n"
            "{"; belongs (pub, consumer_name); os << "_var sub =\n";
      // A nil result has two causes, a nil subscriber or one of another interface. The second
      // is_nil test, on subscribe itself, tells them apart and must come before the call to
      // vanto_is_substitutable.
      belongs (pub, consumer_name); os << "::_narrow (\n"
            "subscribe\n"
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (0);\n"
            "if (CORBA::is_nil (sub.in ()))\n"
            "{" "if (CORBA::is_nil (subscribe))\n"
            "{" << THROW_RETURN << " (" << INVALID_CONNECTION << " (), 0);\n"
            "}" "CORBA::Boolean substitutable =\n"
            "subscribe->vanto_is_substitutable (\n";
      // The id passed is that of the port's event type, because the subscriber has to judge what
      // it would receive.
      belongs (pub, type_name);
      os << "::_lumo_obv_static_repository_id ()\n"
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (0);\n"
            "if (substitutable)\n"
            "{" "return this->subscribe_" << p << "_generic (\n"
            "subscribe\n"
         << ENV_ARG_PARAMETER << ");\n"
            "}" "else\n"
            "{" << THROW_RETURN << " (" << INVALID_CONNECTION << " (), 0);\n"
            "}" "}" "else\n"
            "{" "return this->subscribe_" << p << " (\n"
            "sub.in ()\n"
         << ENV_ARG_PARAMETER << ");\n"
            "}" "}";
    }

    using TR3::PortDataTemplate<SG3::Publisher>::belongs;

  private:
    TypeNameEmitter type_name_emitter;
    ConsumerTypeNameEmitter consumer_name_emitter;
    TR::Belongs type_name;
    TR::Belongs consumer_name;
  };


  // One branch of the generic unsubscribe.
  class ServantEmitter::PublishesUnsubscribeEmitter
    : public TR3::PortDataTemplate<SG3::Publisher>,
      public EmitterBase
  {
  public:
    // No type name is needed: unsubscribe_p returns the port's consumer type, which converts to
    // the consumer base type that the generic operation returns.
    explicit
    PublishesUnsubscribeEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    traverse (SG3::Publisher& pub)
    {
      SG::SimpleName p (pub.name ());

      // The null test in the enclosing unsubscribe comes first, so publisher_name is a valid
      // string here. The cookie is passed on unchecked, and a bad one is reported by the context
      // as INVALID_CONNECTION.
      os << "if (KESTO_OS::strcmp (publisher_name, \"" << p << "\") == 0)\n"
            "{" "return this->unsubscribe_" << p << " (\n"
            "ck\n"
         << ENV_ARG_PARAMETER << ");\n"
            "}";
    }
  };


  void ServantEmitter::
  emit_publishers (SG3::Component& c)
  {
    // The typed operations written here are the targets of the subscribe and unsubscribe branches
    // below, so the walks have to cover the same ports.
    walk_definitions<PublishesEmitter> (c, ctx, c);
  }

  void ServantEmitter::
  emit_connect_consumer_branches (SG3::Component& c)
  {
    // Only ctx goes to the constructor. A branch for an inherited port calls connect_p on the same
    // servant, which works because emit_emitters walks the same component and so defines that
    // operation too.
    walk_definitions<NavigationEmitsEmitter> (c, ctx);
  }

  void ServantEmitter::
  emit_subscribe_branches (SG3::Component& c)
  {
    // Runs while the body of subscribe is open; the text is a series of if blocks and would not be
    // valid outside a function.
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
    // c is also the scope, so ports of base components become members of this servant.
    walk_definitions<EmitsEmitter> (c, ctx, c);
  }
}
