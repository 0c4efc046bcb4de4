/*
 * Connects client calls on a sensor component and its home to the executors behind them.
 * createSensorHome_Servant narrows a home executor and wraps it in a SensorHome_Servant, while a
 * Sensor_Servant creates its own Sensor_Context, offers it to the executor and then forwards
 * operations and the attribute. The forwarding methods first call activate_component and go on to
 * the executor only if no exception is pending. The component has no ports, so the port operations
 * find no name to match and end in an exception or, in get_facet_executor, a nil reference.
 */
#include "supports_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Dynamic_Component_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace Lab
{
  namespace CIDL_SensorImpl
  {
    // C++ makes the most derived class initialise virtual bases, so the indirect bases are named
    // here as well as the direct one. Dropping one would make the compiler look for a default
    // constructor instead.
    Sensor_Context::Sensor_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Sensor_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv),
        ug_ctx_svnt_base (h, c, sv)
    {
    }

    Sensor_Context::~Sensor_Context (void)
    {
    }

    // Operations for Sensor receptacles and event sources,
    // defined in ::Lab::CCM_Sensor_Context.

    // Operations defined in ::Lab::CCM_Sensor_Context
    // that enable component swapping in the container

    ::Components::ConsumerDescriptions *
    Sensor_Context::get_registered_consumers (
    const char *publisher_name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection))
    {
      // Null is rejected first, so that code added below can compare the name without testing the
      // pointer again.
      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      ::Components::ConsumerDescriptions *tmp = 0;
      ::Components::ConsumerDescriptions_var retval;
      CORBA::ULong _vanto_index = 0;
      CORBA::ULong _vanto_size = 0;
      KESTO_UNUSED_ARG (tmp);
      KESTO_UNUSED_ARG (retval);
      KESTO_UNUSED_ARG (_vanto_index);
      KESTO_UNUSED_ARG (_vanto_size);

      // There is no publisher to compare with, so a name such as "data" ends in the same
      // InvalidName as a null pointer.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    // VANTO-specific.

    Sensor_Context *
    Sensor_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // The cast gives null for a null p and also for a context of another class, so callers have
      // to test the result. No reference is added, which means the result is valid only as long as
      // p is.
      return dynamic_cast<Sensor_Context *> (p);
    }

    Sensor_Servant::Sensor_Servant (
    ::Lab::CCM_Sensor_ptr exe,
    ::Components::CCMHome_ptr h,
    const char *ins_name,
    ::VANTO::Home_Servant_Impl_Base *hs,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base (h, hs, c)),
        comp_svnt_base (exe, h, hs, c),
        ins_name_ (ins_name)
    {
      // The context must exist before the block below hands it to the executor. It receives this
      // servant while the constructor is still running, so it can keep the pointer but cannot
      // count on a finished object.
      KESTO_NEW (
      this->context_,
      Sensor_Context (h, c, this));

      // The constructor has no environment parameter, so the block sets up one of its own for the
      // calls inside it.
      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // Only an executor that is also a SessionComponent gets the context. For others the
          // narrow yields nil, this call is skipped and construction goes on with the port tables.
          scom->set_session_context (
          this->context_
          KESTO_ENV_ARG_PARAMETER);
          KESTO_TRY_CHECK;
        }

        this->populate_port_tables (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
        KESTO_TRY_CHECK;
      }

      // An exception from the block ends here and does not leave the constructor. If
      // set_session_context raises one, populate_port_tables is not reached.
      KESTO_CATCHANY
      {
      }

      KESTO_ENDTRY;
    }

    Sensor_Servant::~Sensor_Servant (void)
    {
    }

    // Applies configuration values by attribute name and passes over names it does not know
    // without an error. Given the entries "active" and "gain", the first turn of the loop sets the
    // attribute and the second changes nothing, because gain comes from a supported interface and
    // is not matched here.
    void
    Sensor_Servant::set_attributes (
    const ::Components::ConfigValues &descr
    KESTO_ENV_ARG_DECL)
    {
      KESTO_ENV_EMIT_CODE (KESTO_UNUSED_ARG (KESTO_TRY_ENV));

      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      for (CORBA::ULong i = 0;
       i < descr.length ();
       ++i)
      {
        const char *descr_name = descr[i]->name ();
        ::CORBA::Any &descr_value = descr[i]->value ();

        // The comparison is exact and case sensitive, so "Active" does not match.
        if (KESTO_OS::strcmp (descr_name, "active") == 0)
        {
          ::CORBA::Boolean _vanto_extract_tmp = false;
          ::CORBA::Any::to_boolean _vanto_extract_val (_vanto_extract_tmp);
          // CORBA::Boolean may be the same C++ type as another small CORBA type, so extraction
          // from an Any needs the to_boolean wrapper to select the right type. The wrapper's ref_
          // refers to the temporary declared above.
          descr_value >>= _vanto_extract_val;
          // Uses the servant's own setter, so the value takes the same path to the executor as a
          // client call, including another activate_component.
          this->active (_vanto_extract_val.ref_);
          continue;
        }

        KESTO_UNUSED_ARG (descr_name);
        KESTO_UNUSED_ARG (descr_value);
      }
    }

    ::Components::Cookie *
    Sensor_Servant::connect (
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
      // Activation comes before the argument checks, so a failed activation is what the caller
      // sees even when name is null.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // If the component has no receptacles, this will be unused.
      KESTO_UNUSED_ARG (connection);

      if (name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      // No receptacle name is compared above, so a non-null name is refused with the same
      // exception as a null one.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    CORBA::Object_ptr
    Sensor_Servant::disconnect (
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
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      // The nil reference only fills the return value while an exception is pending.
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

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
    Sensor_Servant::connect_consumer (
    const char * emitter_name,
    ::Components::EventConsumerBase_ptr consumer
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      if (emitter_name == 0)
      {
        // A null name raises BAD_PARAM here, whereas connect and subscribe report it as
        // InvalidName. Callers that sort errors by type must allow for both.
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      KESTO_UNUSED_ARG (consumer);
      KESTO_THROW (::Components::InvalidName ());
    }

    ::Components::Cookie *
    Sensor_Servant::subscribe (
    const char *publisher_name,
    ::Components::EventConsumerBase_ptr subscribe
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection,
    ::Components::ExceededConnectionLimit))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // Just in case there are no if blocks
      KESTO_UNUSED_ARG (subscribe);

      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    ::Components::EventConsumerBase_ptr
    Sensor_Servant::unsubscribe (
    const char *publisher_name,
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Components::EventConsumerBase::_nil ());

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
    Sensor_Servant::get_facet_executor (
    const char *name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      if (name == 0)
      {
        KESTO_THROW_RETURN (
        ::CORBA::BAD_PARAM (),
        ::CORBA::Object::_nil ());
      }

       // An unknown name is not an error here. The caller gets nil and has to test for it, unlike
       // in connect or subscribe, which raise InvalidName.
       return CORBA::Object::_nil ();
    }

    // Supported operations.

    char *
    Sensor_Servant::name (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      // Without this check a failed activation would still go on to the executor.
      KESTO_CHECK_RETURN (0);

      // The executor's string is handed on without a copy, so the duty to free it, which the CORBA
      // mapping gives to the caller, passes along with it.
      return this->executor_->name (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    ::CORBA::Float
    Sensor_Servant::gain (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      // The zero is a filler for the pending exception and not a gain that was read.
      KESTO_CHECK_RETURN (0.0f);

      return this->executor_->gain (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    Sensor_Servant::gain (
    ::CORBA::Float gain
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      // The argument selects the writer on the executor. The value is neither checked nor cached,
      // so a later read asks the executor again.
      this->executor_->gain (
      gain
      KESTO_ENV_ARG_PARAMETER);
    }

    ::CORBA::Long
    Sensor_Servant::measure (
    ::CORBA::Long channel
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      return this->executor_->measure (
      channel
      KESTO_ENV_ARG_PARAMETER);
    }

    void
    Sensor_Servant::calibrate (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      this->executor_->calibrate (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    Sensor_Servant::tune (
    ::CORBA::Short step
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      this->executor_->tune (
      step
      KESTO_ENV_ARG_PARAMETER);
    }

    // Component attribute operations.

    ::CORBA::Boolean
    Sensor_Servant::active (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      // False here does not mean that the component is inactive. Callers must look for the
      // exception before they use the result.
      KESTO_CHECK_RETURN (false);

      return this->executor_->active (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    Sensor_Servant::active (
    ::CORBA::Boolean active
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      this->executor_->active (
      active
      KESTO_ENV_ARG_PARAMETER);
    }

    // Private method to populate the port tables.
    void
    Sensor_Servant::populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The component has no facets or consumers to enter in the tables, so the method only marks
      // the environment argument as unused and leaves two nil references to go out of scope.
      KESTO_ENV_ARG_NOT_USED;
      ::CORBA::Object_var obj_var;
      ::Components::EventConsumerBase_var ecb_var;
    }

    // The last literal is the repository ID of the component, not of the home: the scoped name
    // Lab/Sensor with version 1.0. It has to be kept in step with the IDL if the module or
    // component is renamed.
    SensorHome_Servant::SensorHome_Servant (
    ::Lab::CCM_SensorHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name, "SensorImpl_Lab_Sensor", "IDL:Lab/Sensor:1.0")
    {
    }

    SensorHome_Servant::~SensorHome_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    char *
    SensorHome_Servant::name (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Here executor_ is the home's executor, so the result is the home's name and not that of a
      // component it created.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      return this->executor_->name (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" SUPPORTS_SVNT_Export ::PortableServer::Servant
    createSensorHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      // A missing executor is reported by a null servant and not by an exception, so callers must
      // test the result.
      if (p == 0)
      {
        return 0;
      }

      ::Lab::CCM_SensorHome_var x =
      ::Lab::CCM_SensorHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // Nil means that p is an executor for some other kind of home. The caller gets the same null
      // as for a missing executor and cannot tell the two apart.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // The in call lends the reference without giving it up, and x releases its own when the
      // function returns. The new servant belongs to the caller.
      return new
      SensorHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

