// The servants of a component's event sinks: the nested consumer servant
// of each consumes port, and the servant's accessors that create and cache
// its reference.

#include "ServantSource/Servant.hpp"
#include "ServantSource/PortActivation.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

namespace ServantSource
{
  using namespace Text;

  // Built for the component whose servant is written. The executor and
  // context types are those of the component that declares the port.
  class ServantEmitter::ConsumesEmitter
    : public TR3::PortDataTemplate<SG3::Consumer>,
      public EmitterBase
  {
  public:
    ConsumesEmitter (Context& c, SG3::Component& comp)
        : EmitterBase (c),
          scope (comp),
          type_name_emitter (c.os),
          simple_type_name_emitter (c.os),
          repo_id_emitter (c.os)
    {
      type_name.node_traverser (type_name_emitter);
      simple_type_name.node_traverser (simple_type_name_emitter);
      repo_id.node_traverser (repo_id_emitter);
    }

    virtual void
    traverse (SG3::Consumer& p)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName n (p.name ());

      // The declaring component and its enclosing scope.
      SG::ScopedName declarer (p.scoped_name ().scope_name ());
      SG::SimpleName D (declarer.simple_name ());
      SG::ScopedName Denc (declarer.scope_name ());

      // Constructor.
      S (p); os << "::"; Es (p); os << "Consumer_" << n << "_Servant ("
         << std::endl
         << Denc << "::CCM_" << D << "_ptr executor," << std::endl
         << Denc << "::CCM_" << D << "_Context_ptr c)" << std::endl
         << ": executor_ (" << Denc << "::CCM_" << D
         << "::_duplicate (executor))," << std::endl
         << "ctx_ (" << Denc << "::CCM_" << D << "_Context::_duplicate (c))"
         << std::endl
         << "{" << "}";

      // Destructor.
      S (p); os << "::~"; Es (p); os << "Consumer_" << n
         << "_Servant (void)" << std::endl
         << "{" << "}";

      // Component navigation.
      os << "CORBA::Object_ptr" << std::endl;
      S (p); os << "::_get_component (" << std::endl
         << ENV_SINGLE_ARG_DECL << ")" << std::endl
         << THROW_SPEC_SYSTEM << std::endl
         << "{" << "return this->ctx_->get_CCM_object " << "("
         << ENV_SINGLE_ARG_PARAMETER << ");" << std::endl
         << "}";

      // Typed push.
      os << "void" << std::endl;
      S (p); os << "::push_"; Es (p); os << " (" << std::endl;
      E (p); os << " *evt" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << THROW_SPEC_SYSTEM << std::endl
         << "{" << "this->executor_->push_" << n << " (" << std::endl
         << "evt" << std::endl
         << ENV_ARG_PARAMETER << ");" << std::endl
         << "}";

      // Generic push.
      os << "// Inherited from " << EVENT_CONSUMER_BASE << "." << std::endl
         << "void" << std::endl;
      S (p); os << "::push_event (" << std::endl
         << "::Components::EventBase *ev" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {BAD_EVENT_TYPE}
         << "{"; E (p); os << "_var ev_type =" << std::endl;
      E (p); os << "::_downcast (ev);" << std::endl
         << "if (ev_type.in () != 0)" << std::endl
         << "{" << "this->push_"; Es (p); os << " (" << std::endl
         << "ev_type.in ()" << std::endl
         << ENV_ARG_PARAMETER << ");" << std::endl
         << "return;" << std::endl
         << "}" << "KESTO_THROW (" << BAD_EVENT_TYPE << " ());" << std::endl
         << "}";

      // Substitutability test.
      os << "CORBA::Boolean" << std::endl;
      S (p); os << "::vanto_is_substitutable (" << std::endl
         << "const char * event_repo_id" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << THROW_SPEC_SYSTEM << std::endl
         << "{" << "if (event_repo_id == 0)" << std::endl
         << "{" << THROW_RETURN << " (CORBA::BAD_PARAM (), false);"
         << std::endl
         << "}" << C << "_Context *ctx =" << std::endl
         << C << "_Context::_narrow (" << std::endl
         << "this->ctx_.in ()" << std::endl
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (false);"
         << std::endl
         << "CORBA::ORB_ptr orb = ctx->_vanto_the_Container ()->the_ORB ();"
         << std::endl
         << "CORBA::ValueFactory f =" << std::endl
         << "orb->lookup_value_factory (" << std::endl
         << "event_repo_id" << std::endl
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (false);"
         << std::endl
         << "if (f == 0)" << std::endl
         << "{" << "return false;" << std::endl
         << "}" << "CORBA::ValueBase_var v =" << std::endl
         << "f->create_for_unmarshal (" << ENV_SINGLE_ARG_PARAMETER << ");"
         << CHECK_RETURN << " (false);" << std::endl
         << "f->_remove_ref ();" << std::endl
         << "if (v.in () == 0)" << std::endl
         << "{" << "return false;" << std::endl
         << "}" << "return dynamic_cast< "; E (p); os << " *> (v.in ()) != 0;"
         << std::endl
         << "}" << std::endl;

      // get_consumer_{p}
      E (p); os << "Consumer_ptr" << std::endl
         << C << "_Servant::" << "get_consumer_" << n << " (" << std::endl
         << ENV_SINGLE_ARG_DECL << ")" << std::endl
         << THROW_SPEC_SYSTEM << std::endl
         << "{" << "if (! ::CORBA::is_nil (this->consumes_" << n
         << "_.in ()))" << std::endl
         << "{" << "return "; E (p); os << "Consumer::_duplicate (this->consumes_"
         << n << "_.in ());" << "}"
         << "::Components::EventConsumerBase_var obj =" << std::endl
         << "this->get_consumer_" << n << "_i (" << std::endl
         << ENV_SINGLE_ARG_PARAMETER << ");" << CHECK_RETURN << " (";
      E (p); os << "Consumer::_nil ());" << std::endl;
      E (p); os << "Consumer_var eco =" << std::endl;
      E (p); os << "Consumer::_narrow (" << std::endl
         << "obj.in ()" << std::endl
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (";
      E (p); os << "Consumer::_nil ());" << std::endl
         << "this->consumes_" << n << "_ = eco;" << "return ";
      E (p); os << "Consumer::_duplicate (this->consumes_" << n << "_.in ());"
         << std::endl
         << "}";

      // get_consumer_{p}_i
      port_lookup (os, C, "::Components::EventConsumerBase_ptr",
                   "get_consumer_", n, "lookup_consumer");
      S (p); os << "," << std::endl
         << Denc << "::CCM_" << D << "," << std::endl
         << Denc << "::CCM_" << D << "_Context," << std::endl
         << C << "_Servant" << " > *tmp = 0;" << std::endl
         << "typedef  VANTO::Port_Activator_T<" << std::endl
         << "    "; S (p); os << "," << std::endl
         << "    " << Denc << "::CCM_" << D << "," << std::endl
         << "    " << Denc << "::CCM_" << D << "_Context, " << std::endl
         << "    " << C << "_Servant" << std::endl;
      port_activation (os, n, "Sink", "this->executor_.in ()",
                       [&] { E (p); os << "Consumer"; },
                       [&] { belongs (p, repo_id); });
      os << "::Components::EventConsumerBase_var ecb =" << std::endl
         << "::Components::EventConsumerBase::_narrow (" << std::endl
         << "obj.in ()" << std::endl
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (";
      E (p); os << "Consumer::_nil ());" << std::endl
         << "this->add_consumer (" << std::endl
         << "\"" << n << "\"," << std::endl
         << "ecb.in ());" << std::endl
         << "return ecb._retn ();" << std::endl
         << "}";
    }

    using TR3::PortDataTemplate<SG3::Consumer>::belongs;

  private:
    // The event type's scoped and simple names.
    void
    E (SG3::Consumer& p)
    {
      belongs (p, type_name);
    }

    void
    Es (SG3::Consumer& p)
    {
      belongs (p, simple_type_name);
    }

    // The consumer servant's name qualified by the component servant's.
    void
    S (SG3::Consumer& p)
    {
      os << scope.name () << "_Servant::"; Es (p);
      os << "Consumer_" << p.name () << "_Servant";
    }

  private:
    SG3::Component& scope;

    TypeNameEmitter type_name_emitter;
    SimpleTypeNameEmitter simple_type_name_emitter;
    ConsumerRepoIdEmitter repo_id_emitter;

    TR::Belongs type_name;
    TR::Belongs simple_type_name;
    TR::Belongs repo_id;
  };


  void ServantEmitter::
  emit_consumers (SG3::Component& c)
  {
    walk_definitions<ConsumesEmitter> (c, ctx, c);
  }
}
