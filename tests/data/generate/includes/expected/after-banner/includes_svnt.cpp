/*
 * Implements the servants that put the Welder and Grinder component executors behind CORBA
 * interfaces. A factory function builds a home servant from a home executor; a component servant,
 * once constructed, creates its context, hands it to the executor if that is a session component,
 * and publishes its facet. Publishing registers an activator and creates an object reference under
 * one shared id, then records the reference under the port name so later requests find it. Welder
 * provides "arm" and has one receptacle, "feeder", whose connection lives in the context. Grinder
 * provides "hopper", of the same Parts::Feeder interface that the receptacle accepts.
 */
#include "includes_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace Robot
{
}

namespace Robot
{
  namespace CIDL_WelderImpl
  {
    // The servant keeps its own counted references to executor and context, so it stays usable
    // after the code that created it releases its copies.
    template <typename T>
    Arm_Servant_T<T>::Arm_Servant_T (
    ::Robot::CCM_Arm_ptr executor,
    ::Components::CCMContext_ptr c)
    : executor_ (::Robot::CCM_Arm::_duplicate (executor)),
    ctx_ (::Components::CCMContext::_duplicate (c))
    {
    }

    template <typename T>
    Arm_Servant_T<T>::~Arm_Servant_T (void)
    {
    }

    // Carries no logic of its own: the request goes to the executor, and what that raises goes on
    // to the client.
    template <typename T>
    void
    Arm_Servant_T<T>::weld (
    ::Tools::Torch_ptr torch
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->weld (
      torch
      KESTO_ENV_ARG_PARAMETER);
    }

    // Lets a client that holds just the facet get back to the component. Which context type
    // matches decides who answers; the session kind is tried first.
    template <typename T>
    CORBA::Object_ptr
    Arm_Servant_T<T>::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::SessionContext_var sc =
      ::Components::SessionContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      // An exception in the narrow ends the method here, so the nil test below speaks purely about
      // the context's type.
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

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

      // A context that is neither session nor entity gives no route to the component, so this is
      // reported as an internal error and not as a nil result.
      KESTO_THROW_RETURN (CORBA::INTERNAL (), 0);
    }


    // The same home and container go to both bases; the servant goes to ctx_svnt_base alone.
    Welder_Context::Welder_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Welder_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    Welder_Context::~Welder_Context (void)
    {
    }

    // Operations for Welder receptacles and event sources,
    // defined in ::Robot::CCM_Welder_Context.

    ::Parts::Feeder_ptr
    Welder_Context::get_connection_feeder (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The receptacle keeps its reference and the caller gets a second one to release. Nil comes
      // back while nothing is connected.
      return ::Parts::Feeder::_duplicate (
      this->vanto_uses_feeder_.in ());
    }

    void
    Welder_Context::connect_feeder (
    ::Parts::Feeder_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      // The receptacle is simplex: it holds one connection, and an existing one is refused, not
      // replaced. To switch feeders, call disconnect_feeder first.
      if (!CORBA::is_nil (this->vanto_uses_feeder_.in ()))
      {
        KESTO_THROW (::Components::AlreadyConnected ());
      }

      if (CORBA::is_nil (c))
      {
        KESTO_THROW (::Components::InvalidConnection ());
      }

      // Takes a reference of its own, so the connection outlives the caller's c.
      this->vanto_uses_feeder_ =
      ::Parts::Feeder::_duplicate (c);
    }

    ::Parts::Feeder_ptr
    Welder_Context::disconnect_feeder (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      // A second disconnect in a row ends here, because the first one left the member nil.
      if (CORBA::is_nil (this->vanto_uses_feeder_.in ()))
      {
        KESTO_THROW_RETURN (
        ::Components::NoConnection (),
        ::Parts::Feeder::_nil ());
      }

      // _retn moves ownership out: the caller must release the result, and the empty member makes
      // the receptacle ready for a new connection.
      return this->vanto_uses_feeder_._retn ();
    }

    // VANTO-specific.

    Welder_Context *
    Welder_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // Yields a borrowed pointer with no reference added, or null when the context belongs to
      // another component type.
      return dynamic_cast<Welder_Context *> (p);
    }

    // The bases and ins_name_ are set before the body runs, which matters because the body already
    // publishes the facet: that step uses the container, the facet table and the instance name.
    Welder_Servant::Welder_Servant (
    ::Robot::CCM_Welder_ptr exe,
    ::Components::CCMHome_ptr h,
    const char *ins_name,
    ::VANTO::Home_Servant_Impl_Base *hs,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base (h, hs, c)),
        comp_svnt_base (exe, h, hs, c),
        ins_name_ (ins_name)
    {
      // Must come before the rest of the body: the context is passed to the executor below and to
      // the port activator created by populate_port_tables.
      KESTO_NEW (
      this->context_,
      Welder_Context (h, c, this));

      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // Done for executors that implement SessionComponent; for others the narrow gives nil
          // and this step is skipped. The executor receives its context before the facet is
          // published, so it is set up by the time a reference to the facet exists.
          scom->set_session_context (
          this->context_
          KESTO_ENV_ARG_PARAMETER);
          KESTO_TRY_CHECK;
        }

        this->populate_port_tables (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
        KESTO_TRY_CHECK;
      }

      KESTO_CATCHANY
      {
      }

      KESTO_ENDTRY;
    }

    Welder_Servant::~Welder_Servant (void)
    {
    }

    // Walks through the configuration values but applies none of them: name and value are read and
    // then dropped, so nothing passed in descr changes the executor.
    void
    Welder_Servant::set_attributes (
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

    ::Robot::Arm_ptr
    Welder_Servant::provide_arm (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // A narrowed reference is cached after the first successful call. Later calls skip both the
      // facet lookup and the narrow and return a fresh duplicate, which the caller must release.
      if (! ::CORBA::is_nil (this->provide_arm_.in ()))
      {
        return ::Robot::Arm::_duplicate (this->provide_arm_.in ());
      }

      ::CORBA::Object_var obj =
      this->provide_arm_i (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Robot::Arm::_nil ());

      ::Robot::Arm_var fo =
      ::Robot::Arm::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      // Leaves before the cache is written, so a failed narrow does not disturb provide_arm_ and
      // the next call tries again.
      KESTO_CHECK_RETURN (::Robot::Arm::_nil ());

      // Assigning one _var to another duplicates the reference, so fo can release its own at the
      // end of the method while the cached one stays valid. If fo is nil the cache stays nil too,
      // and the next call goes through provide_arm_i again.
      this->provide_arm_ = fo;
      return ::Robot::Arm::_duplicate (this->provide_arm_.in ());
    }

    ::CORBA::Object_ptr
    Welder_Servant::provide_arm_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::CORBA::Object_ptr ret =
      this->lookup_facet ("arm");

      // The constructor has normally published the facet by way of populate_port_tables, so this
      // is the usual exit for provide_arm. It also keeps a second activator from being registered
      // under the same id.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
          Arm_Servant,
          ::Robot::CCM_Arm,
          ::Components::CCMContext,
          Welder_Servant
        > *tmp = 0;

      // The typedef is needed because the preprocessor would split the commas between the template
      // arguments into separate macro arguments in KESTO_NEW_THROW_EX below. Commas inside the
      // constructor's parentheses do not have that problem.
      typedef VANTO::Port_Activator_T<
          Arm_Servant,
          ::Robot::CCM_Arm,
          ::Components::CCMContext,
          Welder_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // The id joins the instance name and the port: an instance named "w1" gets "w1_arm". Two
      // instances in one container therefore need different names to have different ids.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_arm";

      // Creates the activator, not the facet servant itself. It receives the context and this
      // servant, so both must exist by now; running out of memory is reported as NO_MEMORY.
      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "arm",
          VANTO::Port_Activator::Facet,
          0,
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // Registration comes before the reference is created, so the activator is known before any
      // client can hold a reference with this id. A refusal gives a nil result with no exception,
      // and no facet is added.
      if (!sa->register_port_activator (tmp))
      {
        return ::Robot::Arm::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:Robot/Arm:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Robot::Arm::_nil ());

      // Stored under the same "arm" string that lookup_facet uses above. If the two differed, each
      // call would try to publish the facet afresh.
      this->add_facet (
      "arm",
      obj.in ());

      // Gives the reference to the caller; returning obj.in () instead would hand out one that obj
      // releases on leaving the method.
      return obj._retn ();
    }

    ::Components::Cookie *
    Welder_Servant::connect (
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

      // Tested first because strcmp must not be given a null pointer.
      if (name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      // The generic entry point turns a port name into a typed call. The untyped connection is
      // narrowed here, then passes through this servant's connect_feeder to the context, which
      // does the storing.
      if (KESTO_OS::strcmp (name, "feeder") == 0)
      {
        ::Parts::Feeder_var _vanto_conn =
        ::Parts::Feeder::_narrow (
        connection
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // Catches both a nil connection and an object that is not a Parts::Feeder. As this comes
        // before the context's own checks, an object of the wrong type gives InvalidConnection
        // even when the receptacle is already occupied.
        if (::CORBA::is_nil (_vanto_conn.in ()))
        {
          KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
        }

        // Simplex connect.
        this->connect_feeder (
        _vanto_conn.in ()
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // A simplex receptacle has one connection to identify, so no cookie is issued and 0 is the
        // normal result of a successful connect.
        return 0;
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    // Finds the receptacle by name alone; the cookie is not consulted, in keeping with connect,
    // which returns none. The caller becomes owner of the reference that the receptacle held.
    CORBA::Object_ptr
    Welder_Servant::disconnect (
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

      if (KESTO_OS::strcmp (name, "feeder") == 0)
      {
        // Simplex disconnect.
        return this->disconnect_feeder (KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::CORBA::Object::_nil ());

      KESTO_UNUSED_ARG (ck);
    }

    // The servant keeps no connection state. It forwards to the context, the same object the
    // executor received, so client and executor see one and the same connection.
    void
    Welder_Servant::connect_feeder (
    ::Parts::Feeder_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      this->context_->connect_feeder (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Parts::Feeder_ptr
    Welder_Servant::disconnect_feeder (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      // NoConnection is raised in the context when the receptacle is empty and goes through here
      // unchanged.
      return this->context_->disconnect_feeder (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    ::Parts::Feeder_ptr
    Welder_Servant::get_connection_feeder (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->context_->get_connection_feeder (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Matches no emitter names, so a call always fails: a null name with BAD_PARAM, any other with
    // InvalidName. Nothing is done with the consumer.
    void
    Welder_Servant::connect_consumer (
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
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      KESTO_UNUSED_ARG (consumer);
      KESTO_THROW (::Components::InvalidName ());
    }

    ::Components::Cookie *
    Welder_Servant::subscribe (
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

      // Null and unknown names end the same way, in InvalidName, unlike connect_consumer, which
      // reports null as BAD_PARAM.
      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    ::Components::EventConsumerBase_ptr
    Welder_Servant::unsubscribe (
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

      // No subscription can exist, since subscribe accepts no name, so unsubscribe likewise
      // answers each name with InvalidName.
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

    // Returns the executor's own facet object, not the published reference that provide_arm gives.
    // A null name raises BAD_PARAM, while an unknown one, such as "feeder", quietly gives nil, so
    // callers must test the result.
    CORBA::Object_ptr
    Welder_Servant::get_facet_executor (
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

      if (KESTO_OS::strcmp (name, "arm") == 0)
      {
        return this->executor_->get_arm (KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

       return CORBA::Object::_nil ();
    }

    // Supported operations.

    // Component attribute operations.

    // Private method to populate the port tables.
    void
    Welder_Servant::populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      KESTO_ENV_ARG_NOT_USED;
      ::CORBA::Object_var obj_var;
      ::Components::EventConsumerBase_var ecb_var;

      // Called for its side effect of registering the activator and adding the facet to the table.
      // The _var is there to release the returned reference, which is not needed here.
      obj_var =
      this->provide_arm_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;
    }

    // Home servants take the instance name second and the container third, while home_svnt_base
    // expects the container before the name.
    WelderHome_Servant::WelderHome_Servant (
    ::Robot::CCM_WelderHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    WelderHome_Servant::~WelderHome_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" INCLUDES_SVNT_Export ::PortableServer::Servant
    createWelderHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      // An absent executor yields 0 with no exception, so the caller has to check the returned
      // servant.
      if (p == 0)
      {
        return 0;
      }

      ::Robot::CCM_WelderHome_var x =
      ::Robot::CCM_WelderHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // x lends its reference for the constructor call and releases it when the function returns;
      // the new servant passes to the caller.
      return new
      WelderHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }

  namespace CIDL_GrinderImpl
  {
    // Duplicates keep the executor and context alive for as long as this facet servant exists,
    // whatever the creator does with its own references.
    template <typename T>
    Feeder_Servant_T<T>::Feeder_Servant_T (
    ::Parts::CCM_Feeder_ptr executor,
    ::Components::CCMContext_ptr c)
    : executor_ (::Parts::CCM_Feeder::_duplicate (executor)),
    ctx_ (::Components::CCMContext::_duplicate (c))
    {
    }

    template <typename T>
    Feeder_Servant_T<T>::~Feeder_Servant_T (void)
    {
    }

    template <typename T>
    void
    Feeder_Servant_T<T>::feed (
    ::CORBA::Long count
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->feed (
      count
      KESTO_ENV_ARG_PARAMETER);
    }

    // Leads from the hopper facet back to the Grinder component by asking whichever context type,
    // session or entity, the stored one narrows to.
    template <typename T>
    CORBA::Object_ptr
    Feeder_Servant_T<T>::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::SessionContext_var sc =
      ::Components::SessionContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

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


    Grinder_Context::Grinder_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Grinder_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    Grinder_Context::~Grinder_Context (void)
    {
    }

    // Operations for Grinder receptacles and event sources,
    // defined in ::Parts::CCM_Grinder_Context.

    // VANTO-specific.

    Grinder_Context *
    Grinder_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // The cast fails with null for a Welder_Context, since the two context classes are separate
      // types.
      return dynamic_cast<Grinder_Context *> (p);
    }

    // Follows the same order as Welder_Servant: bases and name, then context, then executor, then
    // facet. Each stage uses something that the one before it set up.
    Grinder_Servant::Grinder_Servant (
    ::Parts::CCM_Grinder_ptr exe,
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
      Grinder_Context (h, c, this));

      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // Skipped for executors that are not session components, which then get no context from
          // this servant.
          scom->set_session_context (
          this->context_
          KESTO_ENV_ARG_PARAMETER);
          KESTO_TRY_CHECK;
        }

        this->populate_port_tables (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
        KESTO_TRY_CHECK;
      }

      KESTO_CATCHANY
      {
      }

      KESTO_ENDTRY;
    }

    Grinder_Servant::~Grinder_Servant (void)
    {
    }

    // As with Welder, the entries are stepped through and discarded, with no effect on the
    // executor.
    void
    Grinder_Servant::set_attributes (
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

    ::Parts::Feeder_ptr
    Grinder_Servant::provide_hopper (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The cache is filled on first use, not by the constructor: populate_port_tables calls
      // provide_hopper_i directly and so touches the facet table but not provide_hopper_.
      if (! ::CORBA::is_nil (this->provide_hopper_.in ()))
      {
        return ::Parts::Feeder::_duplicate (this->provide_hopper_.in ());
      }

      ::CORBA::Object_var obj =
      this->provide_hopper_i (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Parts::Feeder::_nil ());

      ::Parts::Feeder_var fo =
      ::Parts::Feeder::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Parts::Feeder::_nil ());

      // Three references are in play: fo's, released on return, the cache's, and the duplicate
      // made below for the caller.
      this->provide_hopper_ = fo;
      return ::Parts::Feeder::_duplicate (this->provide_hopper_.in ());
    }

    ::CORBA::Object_ptr
    Grinder_Servant::provide_hopper_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::CORBA::Object_ptr ret =
      this->lookup_facet ("hopper");

      // Reuses a published hopper, so repeated calls give the same object and do not register
      // another activator.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
          Feeder_Servant,
          ::Parts::CCM_Feeder,
          ::Components::CCMContext,
          Grinder_Servant
        > *tmp = 0;

      typedef VANTO::Port_Activator_T<
          Feeder_Servant,
          ::Parts::CCM_Feeder,
          ::Components::CCMContext,
          Grinder_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // For an instance named "g1" this builds "g1_hopper". The same string goes to the activator
      // and to generate_reference, and the two must stay equal for the reference to belong to that
      // activator.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_hopper";

      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "hopper",
          VANTO::Port_Activator::Facet,
          0,
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // A nil result from here also reaches provide_hopper, which narrows it to nil and returns
      // nil, so clients can get nil without an exception.
      if (!sa->register_port_activator (tmp))
      {
        return ::Parts::Feeder::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:Parts/Feeder:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Parts::Feeder::_nil ());

      // Done last, so a facet is listed once its activator is registered and its reference has
      // been created without error.
      this->add_facet (
      "hopper",
      obj.in ());

      return obj._retn ();
    }

    ::Components::Cookie *
    Grinder_Servant::connect (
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

      // Grinder compares the name with no receptacle, so connect ends in InvalidName whatever is
      // passed.
      if (name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    // With no receptacle to empty, this raises InvalidName for each name, never NoConnection.
    CORBA::Object_ptr
    Grinder_Servant::disconnect (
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

      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::CORBA::Object::_nil ());

      KESTO_UNUSED_ARG (ck);
    }

    void
    Grinder_Servant::connect_consumer (
    const char * emitter_name,
    ::Components::EventConsumerBase_ptr consumer
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      // The one case told apart here is null, reported as BAD_PARAM; any actual name is unknown to
      // this component.
      if (emitter_name == 0)
      {
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      KESTO_UNUSED_ARG (consumer);
      KESTO_THROW (::Components::InvalidName ());
    }

    ::Components::Cookie *
    Grinder_Servant::subscribe (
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

      // Both paths raise InvalidName, so no cookie is ever returned to a caller.
      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    ::Components::EventConsumerBase_ptr
    Grinder_Servant::unsubscribe (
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
    Grinder_Servant::get_facet_executor (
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

      // Must be the same port name under which provide_hopper_i adds the facet; the lookup here is
      // a separate comparison and does not use the facet table.
      if (KESTO_OS::strcmp (name, "hopper") == 0)
      {
        return this->executor_->get_hopper (KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

       return CORBA::Object::_nil ();
    }

    // Supported operations.

    // Component attribute operations.

    // Private method to populate the port tables.
    void
    Grinder_Servant::populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      KESTO_ENV_ARG_NOT_USED;
      ::CORBA::Object_var obj_var;
      ::Components::EventConsumerBase_var ecb_var;

      // Publishes the hopper during construction, so later provide_hopper calls can find it in the
      // facet table. An error is passed back to the constructor.
      obj_var =
      this->provide_hopper_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;
    }

    GrinderHome_Servant::GrinderHome_Servant (
    ::Parts::CCM_GrinderHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    GrinderHome_Servant::~GrinderHome_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" INCLUDES_SVNT_Export ::PortableServer::Servant
    createGrinderHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      if (p == 0)
      {
        return 0;
      }

      ::Parts::CCM_GrinderHome_var x =
      ::Parts::CCM_GrinderHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // A home executor of another type, for example a Welder home, narrows to nil and is turned
      // away here with 0.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      return new
      GrinderHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

