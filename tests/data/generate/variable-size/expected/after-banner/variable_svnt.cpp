/*
 * Connects the meter component's executors to the ORB and the container. createMeterHome_Servant
 * builds the home servant; a Meter_Servant, once constructed, makes its context, hands it to the
 * executor and registers the counter facet. Clients reach that facet through provide_counter, and
 * Counter_Servant_T forwards their calls to the facet executor. The facet table, the cached
 * provide_counter_ reference and context_ are the state these steps share, so the order inside the
 * constructor matters.
 */
#include "variable_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace M
{
  namespace CIDL_MeterImpl
  {
    // Both pointers are duplicated because the members release their references on destruction,
    // while the arguments still belong to the caller.
    template <typename T>
    Counter_Servant_T<T>::Counter_Servant_T (
    ::M::CCM_Counter_ptr executor,
    ::Components::CCMContext_ptr c)
    : executor_ (::M::CCM_Counter::_duplicate (executor)),
    ctx_ (::Components::CCMContext::_duplicate (c))
    {
    }

    template <typename T>
    Counter_Servant_T<T>::~Counter_Servant_T (void)
    {
    }

    // Pure forwarding: the pointer from the executor goes straight back, and ownership of the
    // value goes with it. The other operations of this template work the same way.
    template <typename T>
    ::M::Sample *
    Counter_Servant_T<T>::next (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->next (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::M::Batch *
    Counter_Servant_T<T>::batch (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->batch (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::M::Slot *
    Counter_Servant_T<T>::slot (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->slot (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::M::Based *
    Counter_Servant_T<T>::based (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->based (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    void
    Counter_Servant_T<T>::based (
    const ::M::Based & based
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The environment macro follows the argument without a comma because it supplies one itself
      // when it expands to something.
      this->executor_->based (
      based
      KESTO_ENV_ARG_PARAMETER);
    }

    // Finds the component that owns this facet through the stored context. That context has only
    // the general type, so the session kind is tried first and the entity kind second; a context
    // that is neither raises INTERNAL.
    template <typename T>
    CORBA::Object_ptr
    Counter_Servant_T<T>::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::SessionContext_var sc =
      ::Components::SessionContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      // Nil only means that this is not a session context, so the search goes on.
      if (! CORBA::is_nil (sc.in ()))
      {
        return sc->get_CCM_object (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      ::Components::EntityContext_var ec =
      ::Components::EntityContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      if (! CORBA::is_nil (ec.in ()))
      {
        return ec->get_CCM_object (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      KESTO_THROW_RETURN (CORBA::INTERNAL (), 0);
    }


    Meter_Context::Meter_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Meter_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    Meter_Context::~Meter_Context (void)
    {
    }

    // Operations for Meter receptacles and event sources,
    // defined in ::M::CCM_Meter_Context.

    // VANTO-specific.

    Meter_Context *
    Meter_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // Yields null for a null pointer or for a context of another component, and takes no
      // reference.
      return dynamic_cast<Meter_Context *> (p);
    }

    // The order is fixed: ins_name_ and context_ must be set before populate_port_tables, which
    // uses both to register the facet, and the context must exist before it can be handed to the
    // executor.
    Meter_Servant::Meter_Servant (
    ::M::CCM_Meter_ptr exe,
    ::Components::CCMHome_ptr h,
    const char *ins_name,
    ::VANTO::Home_Servant_Impl_Base *hs,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base (h, hs, c)),
        comp_svnt_base (exe, h, hs, c),
        ins_name_ (ins_name)
    {
      KESTO_NEW (
      this->context_,
      Meter_Context (h, c, this));

      // A constructor has no environment parameter, so a local one is opened here for the calls
      // that need it.
      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // Skipped when the executor is not a session component; the port tables are still filled
          // in that case.
          scom->set_session_context (
          this->context_
          KESTO_ENV_ARG_PARAMETER);
          KESTO_TRY_CHECK;
        }

        this->populate_port_tables (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
        KESTO_TRY_CHECK;
      }

      // An exception from the block stops here and the constructor completes. If it came from
      // set_session_context, populate_port_tables has not run, and the facet is then made on the
      // first provide_counter call.
      KESTO_CATCHANY
      {
      }

      KESTO_ENDTRY;
    }

    Meter_Servant::~Meter_Servant (void)
    {
    }

    // Visits each configuration value but matches no name, so entries are passed over without an
    // error.
    void
    Meter_Servant::set_attributes (
    const ::Components::ConfigValues &descr
    KESTO_ENV_ARG_DECL)
    {
      KESTO_ENV_EMIT_CODE (KESTO_UNUSED_ARG (KESTO_TRY_ENV));

      for (CORBA::ULong i = 0;
       i < descr.length ();
       ++i)
      {
        const char *descr_name = descr[i]->name ();
        ::CORBA::Any &descr_value = descr[i]->value ();

        KESTO_UNUSED_ARG (descr_name);
        KESTO_UNUSED_ARG (descr_value);
      }
    }

    ::M::Counter_ptr
    Meter_Servant::provide_counter (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // A cached reference is handed out as a duplicate, because the caller releases what it
      // receives while the member keeps its own.
      if (! ::CORBA::is_nil (this->provide_counter_.in ()))
      {
        return ::M::Counter::_duplicate (this->provide_counter_.in ());
      }

      ::CORBA::Object_var obj =
      this->provide_counter_i (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::Counter::_nil ());

      ::M::Counter_var fo =
      ::M::Counter::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      // Comes before the assignment so that a failed narrowing leaves the cache unchanged.
      KESTO_CHECK_RETURN (::M::Counter::_nil ());

      // Assigning one _var to another duplicates the reference, so the member stays valid after fo
      // is destroyed. If obj was nil, nil is stored and the next call tries again.
      this->provide_counter_ = fo;
      return ::M::Counter::_duplicate (this->provide_counter_.in ());
    }

    ::CORBA::Object_ptr
    Meter_Servant::provide_counter_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::CORBA::Object_ptr ret =
      this->lookup_facet ("counter");

      // The facet is created once. After populate_port_tables has run, later calls end here and no
      // second activator is registered.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
          Counter_Servant,
          ::M::CCM_Counter,
          ::Components::CCMContext,
          Meter_Servant
        > *tmp = 0;

      // The typedef gives the template type a name without commas. The preprocessor would split
      // the bare type at its commas, as angle brackets do not group macro arguments.
      typedef VANTO::Port_Activator_T<
          Counter_Servant,
          ::M::CCM_Counter,
          ::Components::CCMContext,
          Meter_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      KESTO_CString obj_id (this->ins_name_);
      // Prefixing the instance name keeps facets of different instances apart: instance "m1" gives
      // "m1_counter".
      obj_id += "_counter";

      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "counter",
          VANTO::Port_Activator::Facet,
          0,
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      // The activator is registered before the reference is generated, under the same obj_id, so
      // that a request arriving on the reference can be matched to it.
      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      if (!sa->register_port_activator (tmp))
      {
        // Nil tells the caller that registration was refused; no reference is generated and
        // nothing enters the facet table.
        return ::M::Counter::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:M/Counter:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::Counter::_nil ());

      // The key must equal the one given to lookup_facet above, or the next call would build the
      // facet again.
      this->add_facet (
      "counter",
      obj.in ());

      // _retn takes the reference out of obj, which would otherwise release it on return.
      return obj._retn ();
    }

    ::Components::Cookie *
    Meter_Servant::connect (
    const char *name,
    ::CORBA::Object_ptr connection
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection,
    ::Components::AlreadyConnected,
    ::Components::ExceededConnectionLimit))
    {
      // If the component has no receptacles, this will be unused.
      KESTO_UNUSED_ARG (connection);

      if (name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      // The component has no receptacles, so every name is invalid, null included.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    CORBA::Object_ptr
    Meter_Servant::disconnect (
    const char *name,
    ::Components::Cookie * ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection,
    ::Components::CookieRequired,
    ::Components::NoConnection))
    {
      if (name == 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::CORBA::Object::_nil ());
      }

      // With no receptacle to disconnect, any name is refused and the cookie is not examined.
      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::CORBA::Object::_nil ());

      KESTO_UNUSED_ARG (ck);
    }

    void
    Meter_Servant::connect_consumer (
    const char * emitter_name,
    ::Components::EventConsumerBase_ptr consumer
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      if (emitter_name == 0)
      {
        // Null is reported as BAD_PARAM here, whereas connect and subscribe raise InvalidName for
        // it.
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      KESTO_UNUSED_ARG (consumer);
      KESTO_THROW (::Components::InvalidName ());
    }

    ::Components::Cookie *
    Meter_Servant::subscribe (
    const char *publisher_name,
    ::Components::EventConsumerBase_ptr subscribe
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection,
    ::Components::ExceededConnectionLimit))
    {
      // Just in case there are no if blocks
      KESTO_UNUSED_ARG (subscribe);

      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      // There is no publisher to subscribe to, so any name ends in InvalidName.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    ::Components::EventConsumerBase_ptr
    Meter_Servant::unsubscribe (
    const char *publisher_name,
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection))
    {
      // Just in case there are no if blocks
      KESTO_UNUSED_ARG (ck);

      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::Components::EventConsumerBase::_nil ());
      }

      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::Components::EventConsumerBase::_nil ());
    }

    CORBA::Object_ptr
    Meter_Servant::get_facet_executor (
    const char *name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException))
    {
      if (name == 0)
      {
        KESTO_THROW_RETURN (
        ::CORBA::BAD_PARAM (),
        ::CORBA::Object::_nil ());
      }

      // The comparison is exact and case-sensitive: "counter" reaches the executor, while
      // "Counter" falls through to nil without an exception.
      if (KESTO_OS::strcmp (name, "counter") == 0)
      {
        return this->executor_->get_counter (KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

       return CORBA::Object::_nil ();
    }

    // Supported operations.

    // Component attribute operations.

    // Private method to populate the port tables.
    void
    Meter_Servant::populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      KESTO_ENV_ARG_NOT_USED;
      ::CORBA::Object_var obj_var;
      ::Components::EventConsumerBase_var ecb_var;

      // Called for its effect on the facet table; obj_var merely releases the returned reference.
      // provide_counter_ stays nil until a client first calls provide_counter.
      obj_var =
      this->provide_counter_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;
    }

    MeterHome_Servant::MeterHome_Servant (
    ::M::CCM_MeterHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    MeterHome_Servant::~MeterHome_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" VARIABLE_SVNT_Export ::PortableServer::Servant
    createMeterHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      // Null gives a null servant, so callers have to test the result.
      if (p == 0)
      {
        return 0;
      }

      ::M::CCM_MeterHome_var x =
      ::M::CCM_MeterHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // Nil means that p is not a meter home executor, and it is refused in the same way as null.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // Ownership of the servant passes to the caller.
      return new
      MeterHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

