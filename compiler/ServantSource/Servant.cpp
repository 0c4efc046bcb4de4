/*
 * Writes the member definitions of a component's servant class as C++ text on the shared stream.
 * All of it happens in pre, which prints the fixed text and calls the emit_ sections for the parts
 * that depend on the component's declarations. Several sections write into a function body that
 * pre has opened and not yet closed, so the order of the calls is part of the output's syntax.
 * When the upgradeable option is set, the generic operations start with a call that activates the
 * component.
 */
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
      // The stream is returned so that the caller can append a check that suits the operation's
      // return type: KESTO_CHECK for void, CHECK_RETURN with 0 for a cookie pointer, or with a nil
      // reference for an object.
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
    // For a component M::C, C is the simple name used for the servant class and S is the scope M,
    // which qualifies the executor type CCM_C.
    SG::ScopedName S (c.scoped_name ().scope_name ());

    // Constructor.
    os << C << "_Servant::" << C << "_Servant (\n"
       << CxxName::of (S) << "::CCM_" << C << "_ptr exe,\n"
          "::Components::CCMHome_ptr h,\n"
          "const char *ins_name,\n"
          "::VANTO::Home_Servant_Impl_Base *hs,\n"
          "::VANTO::Session_Container *c)\n"
          "  : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base "
          "(h, hs, c)),\n"
          "    comp_svnt_base (exe, h, hs, c),\n"
          "    ins_name_ (ins_name)\n"
          "{" "KESTO_NEW (\n"
          "this->context_,\n"
       << C << "_Context (h, c, this));\n";

    // This text lands inside the constructor body, after context_ has been created. The option
    // defaults to false, so factories are registered unless the command line turns them off.
    if (!ctx.cl.get_value ("suppress-register-factory", false))
      register_value_factories (c);

    // What the executor's session context setting raises is dropped.
    os << "KESTO_TRY_NEW_ENV\n"
          "{" "::Components::SessionComponent_var scom =\n"
          "::Components::SessionComponent::_narrow (\n"
          "exe\n"
       << ENV_ARG_PARAMETER << ");" "KESTO_TRY_CHECK;\n"
          "if (! ::CORBA::is_nil (scom.in ()))\n"
          "{" "scom->set_session_context (\n"
          "this->context_\n"
       << ENV_ARG_PARAMETER << ");" "KESTO_TRY_CHECK;" "}"
          "this->populate_port_tables (\n"
       << ENV_SINGLE_ARG_PARAMETER << ");" "KESTO_TRY_CHECK;" "}"
          "KESTO_CATCHANY\n"
          "{" "}" "KESTO_ENDTRY;\n"
          "}";

    // Destructor.
    os << C << "_Servant::~" << C << "_Servant (void)\n"
          "{" "}";

    // Attribute configuration.
    bool upgradeable (ctx.upgradeable ());

    os << "void\n"
       << C << "_Servant::set_attributes (\n"
          "const ::Components::ConfigValues &descr\n"
       << ENV_ARG_DECL << ")\n"
          "{" "KESTO_ENV_EMIT_CODE (KESTO_UNUSED_ARG (KESTO_TRY_ENV));\n";

    // Written ahead of the loop, so one call activates the component once, however many values it
    // brings.
    if (upgradeable) activate (os) << "KESTO_CHECK;\n";

    os << "for (CORBA::ULong i = 0; i < descr.length (); ++i)\n"
          "{" "const char *descr_name = descr[i]->name ();"
          "::CORBA::Any &descr_value = descr[i]->value ();\n";

    // The blocks land inside the open loop, where descr_name and descr_value are in scope.
    // Renaming either variable here means changing the nested emitter too.
    emit_attribute_settings (c);

    // A component without read-write attributes gets no block, and the two variables would
    // otherwise be reported as unused.
    os << UNUSED_ARG << " (descr_name);" << UNUSED_ARG << " (descr_value);\n"
          "}" "}";

    // The operations of each port.
    emit_facets (c);
    emit_publishers (c);
    emit_consumers (c);

    // Generic connect.
    os << COOKIE << " *\n"
       << C << "_Servant::connect (\n"
          "const char *name,\n"
          "::CORBA::Object_ptr connection\n"
       << ENV_ARG_DECL << ")\n"
       << Throws {INVALID_NAME, INVALID_CONNECTION, ALREADY_CONNECTED,
                  EXCEEDED_CONNECTION_LIMIT}
       << "{";

    // The prologue comes before the test of the name, so the component is activated even when the
    // call then fails for a null name.
    if (upgradeable) activate (os) << CHECK_RETURN << " (0);\n";

    os << "// If the component has no receptacles, this will be unused.\n"
       << UNUSED_ARG << " (connection);\n"
          "if (name == 0)\n"
          "{" << THROW_RETURN << " (" << INVALID_NAME << " (), 0);\n"
          "}";

    // The branches compare name, so they have to follow the null test above. The throw written
    // after them serves a name that fits no receptacle.
    emit_connect_branches (c);

    os << THROW_RETURN << " (" << INVALID_NAME << " (), 0);\n"
          "}";

    // Generic disconnect.
    os << "CORBA::Object_ptr\n"
       << C << "_Servant::disconnect (\n"
          "const char *name,\n"
       << COOKIE << " * ck\n"
       << ENV_ARG_DECL << ")\n"
       << Throws {INVALID_NAME, INVALID_CONNECTION, COOKIE_REQUIRED,
                  NO_CONNECTION}
       << "{";

    if (upgradeable)
    {
      // The operation returns an object reference, so the check leaves with a nil reference
      // instead of 0.
      activate (os) << CHECK_RETURN << " (CORBA::Object::_nil ());\n";
    }

    os << "if (name == 0)\n"
          "{" << THROW_RETURN << " (\n"
       << INVALID_NAME << " (),\n"
          "::CORBA::Object::_nil ());\n"
          "}";

    // As in connect, the branches sit between the null test and the final throw, which answers an
    // unknown name.
    emit_disconnect_branches (c);

    os << THROW_RETURN << " (\n"
       << INVALID_NAME << " (),\n"
          "::CORBA::Object::_nil ());\n"
       << UNUSED_ARG << " (ck);\n"
          "}";

    // The servant's own receptacle operations.
    emit_receptacles (c);

    // Generic connect_consumer.
    os << "void\n"
       << C << "_Servant::connect_consumer (\n"
          "const char * emitter_name,\n"
       << EVENT_CONSUMER_BASE << "_ptr consumer\n"
       << ENV_ARG_DECL << ")\n"
       << Throws {INVALID_NAME, ALREADY_CONNECTED, INVALID_CONNECTION}
       << "{";

    if (upgradeable) activate (os) << "KESTO_CHECK;\n";

    // A null name raises the system exception BAD_PARAM here, while connect, disconnect, subscribe
    // and unsubscribe raise INVALID_NAME for it. An unknown name still gives INVALID_NAME below.
    os << "if (emitter_name == 0)\n"
          "{" "KESTO_THROW (::CORBA::BAD_PARAM ());\n"
          "}";

    // Each branch ends in a throw or a return, so the throw that follows is reached only when no
    // emits port has the given name.
    emit_connect_consumer_branches (c);

    os << UNUSED_ARG << " (consumer);"
          "KESTO_THROW (" << INVALID_NAME << " ());\n"
          "}";

    // Generic subscribe.
    os << COOKIE << " *\n"
       << C << "_Servant::subscribe (\n"
          "const char *publisher_name,\n"
       << EVENT_CONSUMER_BASE << "_ptr subscribe\n"
       << ENV_ARG_DECL << ")\n"
       << Throws {INVALID_NAME, INVALID_CONNECTION, EXCEEDED_CONNECTION_LIMIT}
       << "{";

    if (upgradeable) activate (os) << CHECK_RETURN << " (0);\n";

    os << "// Just in case there are no if blocks\n"
       << UNUSED_ARG << " (subscribe);\n"
          "if (publisher_name == 0)\n"
          "{" << THROW_RETURN << " (" << INVALID_NAME << " (), 0);\n"
          "}";

    // On every path a matching branch returns a cookie or throws. Control gets past the branches
    // only for an unknown name, or when the component has no publishes port at all.
    emit_subscribe_branches (c);

    os << THROW_RETURN << " (" << INVALID_NAME << " (), 0);\n"
          "}";

    // Generic unsubscribe.
    os << EVENT_CONSUMER_BASE << "_ptr\n"
       << C << "_Servant::unsubscribe (\n"
          "const char *publisher_name,\n"
       << COOKIE << " *ck\n"
       << ENV_ARG_DECL << ")\n"
       << Throws {INVALID_NAME, INVALID_CONNECTION}
       << "{";

    if (upgradeable)
    {
      // The check's value has to be a nil of the consumer base type, since that is what
      // unsubscribe returns.
      activate (os) << CHECK_RETURN << " (" << EVENT_CONSUMER_BASE
                    << "::_nil ());\n";
    }

    os << "// Just in case there are no if blocks\n"
       << UNUSED_ARG << " (ck);\n"
          "if (publisher_name == 0)\n"
          "{" << THROW_RETURN << " (\n"
       << INVALID_NAME << " (),\n"
       << EVENT_CONSUMER_BASE << "::_nil ());\n"
          "}";

    // The branches use the parameter names publisher_name and ck from the signature above, so the
    // names must agree in both places.
    emit_unsubscribe_branches (c);

    os << THROW_RETURN << " (\n"
       << INVALID_NAME << " (),\n"
       << EVENT_CONSUMER_BASE << "::_nil ());\n"
          "}";

    // The operations of each emits port.
    emit_emitters (c);

    // Facet executor lookup.
    os << "CORBA::Object_ptr\n"
       << C << "_Servant::get_facet_executor (\n"
          "const char *name\n"
       << ENV_ARG_DECL << ")\n"
       << Throws ()
       << "{";

    if (upgradeable)
    {
      activate (os) << CHECK_RETURN << " (CORBA::Object::_nil ());\n";
    }

    os << "if (name == 0)\n"
          "{" << THROW_RETURN << " (\n"
          "::CORBA::BAD_PARAM (),\n"
          "::CORBA::Object::_nil ());\n"
          "}";

    // The exception specification lists system exceptions only, so INVALID_NAME cannot be used
    // here: a null name raises BAD_PARAM, and an unknown name yields the nil reference returned
    // after the branches.
    emit_facet_executor_branches (c);

    os << " return CORBA::Object::_nil ();" "}";

    // Supported interfaces.
    os << "// Supported operations.\n\n";

    // From here on the sections write whole member functions again, so the previous body must
    // already be closed.
    emit_supported (c);

    // Component attributes.
    os << "// Component attribute operations.\n\n";

    emit_attributes (c);

    // Port tables.
    os << "// Private method to populate the port tables.\n"
          "void\n"
       << C << "_Servant::populate_port_tables (\n"
       << ENV_SINGLE_ARG_DECL << ")\n"
       << THROW_SPEC_SYSTEM << '\n'
       << "{" "KESTO_ENV_ARG_NOT_USED;" "::CORBA::Object_var obj_var;"
          "::Components::EventConsumerBase_var ecb_var;\n";

    // obj_var and ecb_var are declared just before this call so that the text of every port can
    // reuse them.
    emit_port_tables (c);

    os << "}";
  }

  // Nothing is left to close, because pre writes complete definitions.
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
    // The members are built with c, so an operation that comes from a base component's interface
    // is still written as a member of c's servant.
    InterfaceMembers<AttributeEmitter<SG3::Component>,
                     OperationEmitter<SG3::Component> > members (ctx, c);

    component.edge_traverser (supports);
    component.edge_traverser (inherits);
    // The inherits edge leads back to the same component traverser, which makes the walk
    // recursive. For C derived from B derived from A, the supports lists of all three are reached.
    inherits.node_traverser (component);
    supports.node_traverser (members.interface);

    component.traverse (c);
  }

  void ServantEmitter::
  emit_attributes (SG3::Component& c)
  {
    // The first c is the component to walk, while ctx and the second c go to the emitter's
    // constructor. An attribute declared in a base is therefore written under c's servant name.
    walk_definitions<AttributeEmitter<SG3::Component>> (c, ctx, c);
  }
}
