/*
 * Provides executor skeletons for the Welder and Grinder components, with one namespace for each.
 * In both, an exported C function creates the home executor, the home's create makes the component
 * executor, and set_session_context then gives that component its typed context. Facet operations
 * and lifecycle callbacks are places for user code, and the facet getters return nil. Allocation
 * failure is reported in two ways: create raises NO_MEMORY, while the exported functions return
 * nil.
 */
#include "includes_exec.h"
#include "vanto/VANTO_common.h"

namespace Robot
{
}

namespace Robot
{
  namespace CIDL_WelderImpl
  {
    //==================================================================
    // Facet Executor Implementation Class:   Arm_exec_i
    //==================================================================

    Arm_exec_i::Arm_exec_i (void)
    {
    }

    Arm_exec_i::~Arm_exec_i (void)
    {
    }

    // Operations from ::Robot::Arm

    void
    Arm_exec_i::weld (
    ::Tools::Torch_ptr /* torch */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    //==================================================================
    // Component Executor Implementation Class:   Welder_exec_i
    //==================================================================

    Welder_exec_i::Welder_exec_i (void)
    {
    }

    Welder_exec_i::~Welder_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Attribute operations.

    // Port operations.

    ::Robot::CCM_Arm_ptr
    Welder_exec_i::get_arm (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Robot::CCM_Arm::_nil ();
    }

    // Operations from Components::SessionComponent

    void
    Welder_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Narrows the general session context to the component's own type, so that later code can
      // use its ports without casting.
      this->context_ =
      Welder_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      // Leaves at once if the narrow raised; otherwise the null test below would raise INTERNAL on
      // top of the first exception.
      KESTO_CHECK;

      // A narrow can fail quietly by returning null. The field has been overwritten by now, so
      // after this failure it is null and no earlier context is kept.
      if (this->context_ == 0)
      {
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    // The NOT_USED macro form suits a body that ignores the environment. Once the body makes calls
    // that pass KESTO_ENV_ARG_PARAMETER, switch to KESTO_ENV_SINGLE_ARG_DECL, as create does.
    void
    Welder_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Welder_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // In the CCM session lifecycle the container calls this after set_session_context, so code
    // placed here may use context_.
    void
    Welder_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // Counterpart of ccm_activate in the CCM lifecycle: whatever is started there is to be stopped
    // here.
    void
    Welder_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // Last CCM callback before the component goes away, and so the place for final cleanup.
    void
    Welder_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   WelderHome_exec_i
    //==================================================================

    WelderHome_exec_i::WelderHome_exec_i (void)
    {
    }

    WelderHome_exec_i::~WelderHome_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Home operations.

    // Factory and finder operations.

    // Attribute operations.

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    WelderHome_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // Stores a new Welder_exec_i in retval or raises NO_MEMORY. retval starts as nil, so it
      // never holds an indeterminate pointer.
      KESTO_NEW_THROW_EX (
      retval,
      Welder_exec_i,
      CORBA::NO_MEMORY ());
      // Needed because the macro above may only record the exception; this line makes the function
      // return on it.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      // No _var holds the executor here, so the caller takes over its reference and must release
      // it.
      return retval;
    }

    // Starting point for loading the Welder home. It has neither an environment parameter nor an
    // exception specification, so nil is the sign of failure that callers must test for.
    extern "C" INCLUDES_EXEC_Export ::Components::HomeExecutorBase_ptr
    createWelderHome_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      // Returns the third argument itself when allocation fails, so no separate check follows,
      // unlike in create.
      KESTO_NEW_RETURN (
      retval,
      WelderHome_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      return retval;
    }
  }

  namespace CIDL_GrinderImpl
  {
    //==================================================================
    // Facet Executor Implementation Class:   Feeder_exec_i
    //==================================================================

    Feeder_exec_i::Feeder_exec_i (void)
    {
    }

    Feeder_exec_i::~Feeder_exec_i (void)
    {
    }

    // Operations from ::Parts::Feeder

    void
    Feeder_exec_i::feed (
    ::CORBA::Long /* count */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    //==================================================================
    // Component Executor Implementation Class:   Grinder_exec_i
    //==================================================================

    Grinder_exec_i::Grinder_exec_i (void)
    {
    }

    Grinder_exec_i::~Grinder_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Attribute operations.

    // Port operations.

    ::Parts::CCM_Feeder_ptr
    Grinder_exec_i::get_hopper (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Parts::CCM_Feeder::_nil ();
    }

    // Operations from Components::SessionComponent

    void
    Grinder_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Same sequence as in Welder_exec_i, but the target is Grinder_Context, the type that this
      // component's context_ field needs.
      this->context_ =
      Grinder_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      // Must come before the null test, so that an exception from the narrow reaches the caller
      // unchanged.
      KESTO_CHECK;

      if (this->context_ == 0)
      {
        // INTERNAL tells the container that the context it supplied does not fit this component.
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    void
    Grinder_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Grinder_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // Runs once the context is in place; an exception raised here may be a system exception or a
    // CCMException.
    void
    Grinder_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // May be followed by ccm_remove, so leave the object in a state that can still be destroyed.
    void
    Grinder_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Grinder_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   GrinderHome_exec_i
    //==================================================================

    GrinderHome_exec_i::GrinderHome_exec_i (void)
    {
    }

    GrinderHome_exec_i::~GrinderHome_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Home operations.

    // Factory and finder operations.

    // Attribute operations.

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    GrinderHome_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // The new object is default constructed; it has no context until set_session_context is
      // called on it.
      KESTO_NEW_THROW_EX (
      retval,
      Grinder_exec_i,
      CORBA::NO_MEMORY ());
      // Turns a recorded NO_MEMORY into an early nil return.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      return retval;
    }

    // C linkage ignores the enclosing namespace, so this name must differ from
    // createWelderHome_Impl and from other C functions linked into the program.
    extern "C" INCLUDES_EXEC_Export ::Components::HomeExecutorBase_ptr
    createGrinderHome_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      // On failure the function ends here with a nil home executor and raises nothing.
      KESTO_NEW_RETURN (
      retval,
      GrinderHome_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      // The home comes back as its general base type, and the caller is responsible for releasing
      // it.
      return retval;
    }
  }
}

