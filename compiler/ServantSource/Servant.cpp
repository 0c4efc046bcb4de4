#include "ServantSource/Servant.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"

#include "ServantSource/Delegation.hpp"

namespace ServantSource
{
  using namespace Text;

  namespace
  {
    // The component-swapping prologue of a servant operation: the
    // component is activated before the call goes on. The caller writes
    // the check that follows on the same line.
    std::ostream&
    activate (std::ostream& os)
    {
      return os << "this->activate_component (" << ENV_SINGLE_ARG_PARAMETER
                << ");";
    }
  }

  ServantEmitter::
  ServantEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void ServantEmitter::
  pre (SG3::Component& c)
  {
    SG::SimpleName C (c.name ());
    SG::ScopedName S (c.scoped_name ().scope_name ());

    // Constructor.
    os << C << "_Servant::" << C << "_Servant (" << std::endl
       << S << "::CCM_" << C << "_ptr exe," << std::endl
       << "::Components::CCMHome_ptr h," << std::endl
       << "const char *ins_name," << std::endl
       << "::VANTO::Home_Servant_Impl_Base *hs," << std::endl
       << "::VANTO::Session_Container *c)" << std::endl
       << "  : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base "
       << "(h, hs, c))," << std::endl
       << "    comp_svnt_base (exe, h, hs, c)," << std::endl
       << "    ins_name_ (ins_name)" << std::endl
       << "{" << "KESTO_NEW (" << std::endl
       << "this->context_," << std::endl
       << C << "_Context (h, c, this));" << std::endl;

    if (!ctx.cl.get_value ("suppress-register-factory", false))
      register_value_factories (c);

    // What the executor's session context setting raises is dropped.
    os << "KESTO_TRY_NEW_ENV" << std::endl
       << "{" << "::Components::SessionComponent_var scom =" << std::endl
       << "::Components::SessionComponent::_narrow (" << std::endl
       << "exe" << std::endl
       << ENV_ARG_PARAMETER << ");" << "KESTO_TRY_CHECK;" << std::endl
       << "if (! ::CORBA::is_nil (scom.in ()))" << std::endl
       << "{" << "scom->set_session_context (" << std::endl
       << "this->context_" << std::endl
       << ENV_ARG_PARAMETER << ");" << "KESTO_TRY_CHECK;" << "}"
       << "this->populate_port_tables (" << std::endl
       << ENV_SINGLE_ARG_PARAMETER << ");" << "KESTO_TRY_CHECK;" << "}"
       << "KESTO_CATCHANY" << std::endl
       << "{" << "}" << "KESTO_ENDTRY;" << std::endl
       << "}";

    // Destructor.
    os << C << "_Servant::~" << C << "_Servant (void)" << std::endl
       << "{" << "}";

    // Attribute configuration.
    bool upgradeable (ctx.upgradeable ());

    os << "void" << std::endl
       << C << "_Servant::set_attributes (" << std::endl
       << "const ::Components::ConfigValues &descr" << std::endl
       << ENV_ARG_DECL << ")" << std::endl
       << "{" << "KESTO_ENV_EMIT_CODE (KESTO_UNUSED_ARG (KESTO_TRY_ENV));"
       << std::endl;

    if (upgradeable) activate (os) << "KESTO_CHECK;" << std::endl;

    os << "for (CORBA::ULong i = 0; i < descr.length (); ++i)" << std::endl
       << "{" << "const char *descr_name = descr[i]->name ();"
       << "::CORBA::Any &descr_value = descr[i]->value ();" << std::endl;

    emit_attribute_settings (c);

    os << UNUSED_ARG << " (descr_name);" << UNUSED_ARG << " (descr_value);"
       << std::endl
       << "}" << "}";

    // The operations of each port.
    emit_facets (c);
    emit_publishers (c);
    emit_consumers (c);

    // Generic connect.
    os << COOKIE << " *" << std::endl
       << C << "_Servant::connect (" << std::endl
       << "const char *name," << std::endl
       << "::CORBA::Object_ptr connection" << std::endl
       << ENV_ARG_DECL << ")" << std::endl
       << Throws {INVALID_NAME, INVALID_CONNECTION, ALREADY_CONNECTED,
                  EXCEEDED_CONNECTION_LIMIT}
       << "{";

    if (upgradeable) activate (os) << CHECK_RETURN << " (0);" << std::endl;

    os << "// If the component has no receptacles, this will be unused."
       << std::endl
       << UNUSED_ARG << " (connection);" << std::endl
       << "if (name == 0)" << std::endl
       << "{" << THROW_RETURN << " (" << INVALID_NAME << " (), 0);"
       << std::endl
       << "}";

    emit_connect_branches (c);

    os << THROW_RETURN << " (" << INVALID_NAME << " (), 0);" << std::endl
       << "}";

    // Generic disconnect.
    os << "CORBA::Object_ptr" << std::endl
       << C << "_Servant::disconnect (" << std::endl
       << "const char *name," << std::endl
       << COOKIE << " * ck" << std::endl
       << ENV_ARG_DECL << ")" << std::endl
       << Throws {INVALID_NAME, INVALID_CONNECTION, COOKIE_REQUIRED,
                  NO_CONNECTION}
       << "{";

    if (upgradeable)
    {
      activate (os) << CHECK_RETURN << " (CORBA::Object::_nil ());"
                    << std::endl;
    }

    os << "if (name == 0)" << std::endl
       << "{" << THROW_RETURN << " (" << std::endl
       << INVALID_NAME << " ()," << std::endl
       << "::CORBA::Object::_nil ());" << std::endl
       << "}";

    emit_disconnect_branches (c);

    os << THROW_RETURN << " (" << std::endl
       << INVALID_NAME << " ()," << std::endl
       << "::CORBA::Object::_nil ());" << std::endl
       << UNUSED_ARG << " (ck);" << std::endl
       << "}";

    // The servant's own receptacle operations.
    emit_receptacles (c);

    // Generic connect_consumer.
    os << "void" << std::endl
       << C << "_Servant::connect_consumer (" << std::endl
       << "const char * emitter_name," << std::endl
       << EVENT_CONSUMER_BASE << "_ptr consumer" << std::endl
       << ENV_ARG_DECL << ")" << std::endl
       << Throws {INVALID_NAME, ALREADY_CONNECTED, INVALID_CONNECTION}
       << "{";

    if (upgradeable) activate (os) << "KESTO_CHECK;" << std::endl;

    os << "if (emitter_name == 0)" << std::endl
       << "{" << "KESTO_THROW (::CORBA::BAD_PARAM ());" << std::endl
       << "}";

    emit_connect_consumer_branches (c);

    os << UNUSED_ARG << " (consumer);"
       << "KESTO_THROW (" << INVALID_NAME << " ());" << std::endl
       << "}";

    // Generic subscribe.
    os << COOKIE << " *" << std::endl
       << C << "_Servant::subscribe (" << std::endl
       << "const char *publisher_name," << std::endl
       << EVENT_CONSUMER_BASE << "_ptr subscribe" << std::endl
       << ENV_ARG_DECL << ")" << std::endl
       << Throws {INVALID_NAME, INVALID_CONNECTION, EXCEEDED_CONNECTION_LIMIT}
       << "{";

    if (upgradeable) activate (os) << CHECK_RETURN << " (0);" << std::endl;

    os << "// Just in case there are no if blocks" << std::endl
       << UNUSED_ARG << " (subscribe);" << std::endl
       << "if (publisher_name == 0)" << std::endl
       << "{" << THROW_RETURN << " (" << INVALID_NAME << " (), 0);"
       << std::endl
       << "}";

    emit_subscribe_branches (c);

    os << THROW_RETURN << " (" << INVALID_NAME << " (), 0);" << std::endl
       << "}";

    // Generic unsubscribe.
    os << EVENT_CONSUMER_BASE << "_ptr" << std::endl
       << C << "_Servant::unsubscribe (" << std::endl
       << "const char *publisher_name," << std::endl
       << COOKIE << " *ck" << std::endl
       << ENV_ARG_DECL << ")" << std::endl
       << Throws {INVALID_NAME, INVALID_CONNECTION}
       << "{";

    if (upgradeable)
    {
      activate (os) << CHECK_RETURN << " (" << EVENT_CONSUMER_BASE
                    << "::_nil ());" << std::endl;
    }

    os << "// Just in case there are no if blocks" << std::endl
       << UNUSED_ARG << " (ck);" << std::endl
       << "if (publisher_name == 0)" << std::endl
       << "{" << THROW_RETURN << " (" << std::endl
       << INVALID_NAME << " ()," << std::endl
       << EVENT_CONSUMER_BASE << "::_nil ());" << std::endl
       << "}";

    emit_unsubscribe_branches (c);

    os << THROW_RETURN << " (" << std::endl
       << INVALID_NAME << " ()," << std::endl
       << EVENT_CONSUMER_BASE << "::_nil ());" << std::endl
       << "}";

    // The operations of each emits port.
    emit_emitters (c);

    // Facet executor lookup.
    os << "CORBA::Object_ptr" << std::endl
       << C << "_Servant::get_facet_executor (" << std::endl
       << "const char *name" << std::endl
       << ENV_ARG_DECL << ")" << std::endl
       << Throws ()
       << "{";

    if (upgradeable)
    {
      activate (os) << CHECK_RETURN << " (CORBA::Object::_nil ());"
                    << std::endl;
    }

    os << "if (name == 0)" << std::endl
       << "{" << THROW_RETURN << " (" << std::endl
       << "::CORBA::BAD_PARAM ()," << std::endl
       << "::CORBA::Object::_nil ());" << std::endl
       << "}";

    emit_facet_executor_branches (c);

    os << " return CORBA::Object::_nil ();" << "}";

    // Supported interfaces.
    os << "// Supported operations." << std::endl
       << std::endl;

    emit_supported (c);

    // Component attributes.
    os << "// Component attribute operations." << std::endl
       << std::endl;

    emit_attributes (c);

    // Port tables.
    os << "// Private method to populate the port tables." << std::endl
       << "void" << std::endl
       << C << "_Servant::populate_port_tables (" << std::endl
       << ENV_SINGLE_ARG_DECL << ")" << std::endl
       << THROW_SPEC_SYSTEM << std::endl
       << "{" << "KESTO_ENV_ARG_NOT_USED;" << "::CORBA::Object_var obj_var;"
       << "::Components::EventConsumerBase_var ecb_var;" << std::endl;

    emit_port_tables (c);

    os << "}";
  }

  void ServantEmitter::
  post (SG3::Component&)
  {
  }

  void ServantEmitter::
  emit_supported (SG3::Component& c)
  {
    // Through the supports lists of c and of its bases, the most basic
    // first, to each interface and its bases, each interface once.
    TR3::Component component;
    TR::Supports supports;
    TR::Inherits inherits;
    InterfaceMembers<AttributeEmitter<SG3::Component>,
                     OperationEmitter<SG3::Component> > members (ctx, c);

    component.edge_traverser (supports);
    component.edge_traverser (inherits);
    inherits.node_traverser (component);
    supports.node_traverser (members.interface);

    component.traverse (c);
  }

  void ServantEmitter::
  emit_attributes (SG3::Component& c)
  {
    walk_definitions<AttributeEmitter<SG3::Component>> (c, ctx, c);
  }
}
