/*
 * Provides skeleton executors for a boiler component, its valve facet and its home, into which
 * application logic is to be written. Control starts at createBoilerHome_Impl, which allocates the
 * home; the home's create then allocates a Boiler_exec_i, and set_session_context gives that
 * object its typed context. Those three functions contain real logic, while the remaining
 * operations are placeholders that do nothing or return zero or nil.
 */
#include "derived_exec.h"
#include "vanto/VANTO_common.h"

namespace Plant
{
  namespace CIDL_BoilerImpl
  {
    //==================================================================
    // Facet Executor Implementation Class:   Valve_exec_i
    //==================================================================

    Valve_exec_i::Valve_exec_i (void)
    {
    }

    Valve_exec_i::~Valve_exec_i (void)
    {
    }

    // Operations from ::Plant::Valve

    void
    Valve_exec_i::close (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    //==================================================================
    // Component Executor Implementation Class:   Boiler_exec_i
    //==================================================================

    Boiler_exec_i::Boiler_exec_i (void)
    {
    }

    Boiler_exec_i::~Boiler_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Attribute operations.

    ::CORBA::Long
    Boiler_exec_i::id (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // The parameter name is commented out so that an empty body causes no unused-parameter
    // warning. Code that uses the value must restore the name, and code that needs the environment
    // must also replace the _NOT_USED macro.
    void
    Boiler_exec_i::id (
    ::CORBA::Long /* id */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::CORBA::Double
    Boiler_exec_i::pressure (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0.0;
    }

    void
    Boiler_exec_i::pressure (
    ::CORBA::Double /* pressure */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Port operations.

    ::Plant::CCM_Valve_ptr
    Boiler_exec_i::get_valve (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Plant::CCM_Valve::_nil ();
    }

    // Under the CORBA mapping the caller keeps its own reference to the event, so code that stores
    // the pointer beyond this call has to add a reference.
    void
    Boiler_exec_i::push_peaks (
    ::Plant::Peak * /* ev */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Operations from Components::SessionComponent

    void
    Boiler_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // The container passes the general SessionContext type; narrowing it gives access to the
      // operations specific to this component.
      this->context_ =
      Boiler_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      // Stands before the null test so that an exception raised by _narrow is dealt with first and
      // is not replaced by INTERNAL.
      KESTO_CHECK;

      // A null result means ctx is not a Boiler_Context. Failing here reports the mismatch at once
      // instead of at the first use of context_, which is already null when the exception is
      // raised.
      if (this->context_ == 0)
      {
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    void
    Boiler_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Boiler_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // The CCM container sets the session context before activation, so code placed here can rely
    // on context_.
    void
    Boiler_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Boiler_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Boiler_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   BoilerHome_exec_i
    //==================================================================

    BoilerHome_exec_i::BoilerHome_exec_i (void)
    {
    }

    BoilerHome_exec_i::~BoilerHome_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Home operations.

    void
    BoilerHome_exec_i::shutdown (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Factory and finder operations.

    // Attribute operations.

    ::CORBA::Long
    BoilerHome_exec_i::capacity (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    void
    BoilerHome_exec_i::capacity (
    ::CORBA::Long /* capacity */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    BoilerHome_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // Allocates with the default constructor and stores the object through its
      // EnterpriseComponent base. Running out of memory is reported as CORBA::NO_MEMORY.
      KESTO_NEW_THROW_EX (
      retval,
      Boiler_exec_i,
      CORBA::NO_MEMORY ());
      // Needed where exceptions are carried in the environment instead of thrown: it leaves with
      // nil so that the caller does not take a failed creation for a component.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      // The new object's initial reference goes to the caller, which becomes responsible for
      // releasing it.
      return retval;
    }

    // C linkage keeps the name unmangled for lookup by string in the shared library, and places it
    // outside the protection of the namespaces, so it must be unique among linked components.
    extern "C" DERIVED_EXEC_Export ::Components::HomeExecutorBase_ptr
    createBoilerHome_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      // There is no environment parameter to carry an exception, so a failed allocation returns
      // nil from the function at this point, unlike create, which raises NO_MEMORY. Callers have
      // to test for nil.
      KESTO_NEW_RETURN (
      retval,
      BoilerHome_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      return retval;
    }
  }
}

