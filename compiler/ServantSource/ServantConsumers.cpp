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
          consumer_name_emitter (c.os),
          repo_id_emitter (c.os)
    {
      // All four edges lead to the event type of the port but print it differently. The edge
      // handed to belongs selects the form: scoped name, simple name, consumer name or the
      // consumer's repository id.
      type_name.node_traverser (type_name_emitter);
      simple_type_name.node_traverser (simple_type_name_emitter);
      consumer_name.node_traverser (consumer_name_emitter);
      repo_id.node_traverser (repo_id_emitter);
    }

    // Take a port p of event type Ev, declared in N::B and inherited by the component C whose
    // servant is written. The nested class is C_Servant::EvConsumer_p_Servant, but its executor is
    // an N::CCM_B and its context an N::CCM_B_Context. Names built from C and from the declarer
    // must therefore not be swapped, although they look alike when C declares the port itself.
    virtual void
    traverse (SG3::Consumer& p)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName n (p.name ());

      // The declaring component and its enclosing scope.
      SG::ScopedName declarer (p.scoped_name ().scope_name ());
      // For the declarer N::B, D is B and Denc is N.
      SG::SimpleName D (declarer.simple_name ());
      SG::ScopedName Denc (declarer.scope_name ());

      // Constructor.
      S (p); os << "::"; Es (p); os << "Consumer_" << n << "_Servant (\n"
         << CxxName::of (Denc) << "::CCM_" << D << "_ptr executor,\n"
         << CxxName::of (Denc) << "::CCM_" << D << "_Context_ptr c)\n"
            ": executor_ (" << CxxName::of (Denc) << "::CCM_" << D
         << "::_duplicate (executor)),\n"
            "ctx_ (" << CxxName::of (Denc) << "::CCM_" << D
         << "_Context::_duplicate (c))\n"
            "{" "}";

      // Destructor.
      S (p); os << "::~"; Es (p); os << "Consumer_" << n
         << "_Servant (void)\n"
            "{" "}";

      // Component navigation.
      os << "CORBA::Object_ptr\n";
      S (p); os << "::_get_component (\n"
         << ENV_SINGLE_ARG_DECL << ")\n"
         << THROW_SPEC_SYSTEM << '\n'
         << "{" "return this->ctx_->get_CCM_object " "("
         << ENV_SINGLE_ARG_PARAMETER << ");\n"
            "}";

      // Typed push.
      os << "void\n";
      // The method is named after the event type but calls the executor method named after the
      // port: push_Ev forwards to push_p.
      S (p); os << "::push_"; Es (p); os << " (\n";
      E (p); os << " *evt\n"
         << ENV_ARG_DECL << ")\n"
         << THROW_SPEC_SYSTEM << '\n'
         << "{" "this->executor_->push_" << n << " (\n"
            "evt\n"
         << ENV_ARG_PARAMETER << ");\n"
            "}";

      // Generic push.
      os << "// Inherited from " << EVENT_CONSUMER_BASE << ".\n"
            "void\n";
      // The untyped entry point narrows the event and hands it to the typed push above. The return
      // keeps a matching event from reaching the throw. A null event or one of another type falls
      // through to BAD_EVENT_TYPE.
      S (p); os << "::push_event (\n"
            "::Components::EventBase *ev\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {BAD_EVENT_TYPE}
         << "{"; E (p); os << "_var ev_type =\n";
      E (p); os << "::_downcast (ev);\n"
            "if (ev_type.in () != 0)\n"
            "{" "this->push_"; Es (p); os << " (\n"
            "ev_type.in ()\n"
         << ENV_ARG_PARAMETER << ");\n"
            "return;\n"
            "}" "KESTO_THROW (" << BAD_EVENT_TYPE << " ());\n"
            "}";

      // Substitutability test.
      os << "CORBA::Boolean\n";
      // The question is settled by creating a value: the ORB's factory for the given id makes an
      // instance, and a dynamic_cast tests it against the port's event type. An id of a type
      // derived from Ev thus gives true, and an id without a factory gives false. The lookup
      // depends on registered factories, which the servant's constructor takes care of unless
      // suppress-register-factory is set.
      S (p); os << "::vanto_is_substitutable (\n"
            "const char * event_repo_id\n"
         << ENV_ARG_DECL << ")\n"
         << THROW_SPEC_SYSTEM << '\n'
         << "{" "if (event_repo_id == 0)\n"
            "{" << THROW_RETURN << " (CORBA::BAD_PARAM (), false);\n"
            "}" << C << "_Context *ctx =\n"
         << C << "_Context::_narrow (\n"
            "this->ctx_.in ()\n"
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (false);\n"
            "CORBA::ORB_ptr orb = ctx->_vanto_the_Container ()->the_ORB ();\n"
            "CORBA::ValueFactory f =\n"
            "orb->lookup_value_factory (\n"
            "event_repo_id\n"
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (false);\n"
            "if (f == 0)\n"
            "{" "return false;\n"
            "}" "CORBA::ValueBase_var v =\n"
            "f->create_for_unmarshal (" << ENV_SINGLE_ARG_PARAMETER << ");"
         << CHECK_RETURN << " (false);\n"
            "f->_remove_ref ();\n"
            "if (v.in () == 0)\n"
            "{" "return false;\n"
            "}" "return dynamic_cast< "; E (p); os << " *> (v.in ()) != 0;\n"
            "}\n";

      // get_consumer_{p}
      Ec (p); os << "_ptr\n"
         << C << "_Servant::" "get_consumer_" << n << " (\n"
         << ENV_SINGLE_ARG_DECL << ")\n"
         << THROW_SPEC_SYSTEM << '\n'
         << "{" "if (! ::CORBA::is_nil (this->consumes_" << n
         << "_.in ()))\n"
            "{" "return "; Ec (p); os << "::_duplicate (this->consumes_"
         << n << "_.in ());" "}"
            "::Components::EventConsumerBase_var obj =\n"
            "this->get_consumer_" << n << "_i (\n"
         << ENV_SINGLE_ARG_PARAMETER << ");" << CHECK_RETURN << " (";
      // Each failure check in this accessor has to return a nil of the typed consumer, the
      // operation's return type.
      Ec (p); os << "::_nil ());\n";
      // The reference from the _i operation has only the base type, so it is narrowed before it is
      // cached. If the result is nil, the cache stays nil and the next call tries the activation
      // again.
      Ec (p); os << "_var eco =\n";
      Ec (p); os << "::_narrow (\n"
            "obj.in ()\n"
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (";
      Ec (p); os << "::_nil ());\n"
            "this->consumes_" << n << "_ = eco;" "return ";
      // The caller gets a duplicate because consumes_p_ keeps its own reference. Later calls take
      // the early return at the top and do not activate anything.
      Ec (p); os << "::_duplicate (this->consumes_" << n
         << "_.in ());\n"
            "}";

      // get_consumer_{p}_i
      port_lookup (os, C, "::Components::EventConsumerBase_ptr",
                   "get_consumer_", n, "lookup_consumer");
      // This continues a template argument list begun by port_lookup and closes it before tmp. The
      // typedef repeats the same four types in the same order: the consumer servant, the
      // declarer's executor and context, and C's servant. A change to one list belongs in the
      // other as well.
      S (p); os << ",\n"
         << CxxName::of (Denc) << "::CCM_" << D << ",\n"
         << CxxName::of (Denc) << "::CCM_" << D << "_Context,\n"
         << C << "_Servant" " > *tmp = 0;\n"
            "typedef  VANTO::Port_Activator_T<\n"
            "    "; S (p); os << ",\n"
            "    " << CxxName::of (Denc) << "::CCM_" << D << ",\n"
            "    " << CxxName::of (Denc) << "::CCM_" << D << "_Context, \n"
            "    " << C << "_Servant\n";
      // The type name and the repository id are passed as callbacks because their emitters write
      // straight to the stream. They have to run at the moment when the surrounding text has
      // reached the right place.
      port_activation (os, n, "Sink", "this->executor_.in ()",
                       [&] { Ec (p); },
                       [&] { belongs (p, repo_id); });
      // add_consumer must get the reference before _retn, which empties ecb and passes ownership
      // to the caller.
      os << "::Components::EventConsumerBase_var ecb =\n"
            "::Components::EventConsumerBase::_narrow (\n"
            "obj.in ()\n"
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (";
      Ec (p); os << "::_nil ());\n"
            "this->add_consumer (\n"
            "\"" << n << "\",\n"
            "ecb.in ());\n"
            "return ecb._retn ();\n"
            "}";
    }

    using TR3::PortDataTemplate<SG3::Consumer>::belongs;

  private:
    // The event type's scoped and simple names, and the scoped name of its
    // consumer.
    void
    E (SG3::Consumer& p)
    {
      // Like the three helpers below, this writes at once and returns nothing. It cannot stand
      // inside a chain of << operators, so each chain ends before the call and a new one starts
      // after it.
      belongs (p, type_name);
    }

    void
    Es (SG3::Consumer& p)
    {
      belongs (p, simple_type_name);
    }

    void
    Ec (SG3::Consumer& p)
    {
      belongs (p, consumer_name);
    }

    // The consumer servant's name qualified by the component servant's.
    void
    S (SG3::Consumer& p)
    {
      // The qualifier comes from scope and not from the declaring component, so an inherited port
      // gets its own consumer servant nested in the derived component's servant.
      os << scope.name () << "_Servant::"; Es (p);
      os << "Consumer_" << p.name () << "_Servant";
    }

  private:
    SG3::Component& scope;

    TypeNameEmitter type_name_emitter;
    SimpleTypeNameEmitter simple_type_name_emitter;
    ConsumerTypeNameEmitter consumer_name_emitter;
    ConsumerRepoIdEmitter repo_id_emitter;

    TR::Belongs type_name;
    TR::Belongs simple_type_name;
    TR::Belongs consumer_name;
    TR::Belongs repo_id;
  };


  void ServantEmitter::
  emit_consumers (SG3::Component& c)
  {
    // c is passed twice: as the component to walk, and as the scope the emitter uses for the
    // servant's name.
    walk_definitions<ConsumesEmitter> (c, ctx, c);
  }
}
