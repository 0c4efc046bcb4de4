/*
 * Supplies the executor side of a sensor component and its home, the objects that hold application
 * behaviour, as opposed to the servants that face the ORB. The exported createSensorHome_Impl
 * makes the home executor, whose create then makes component executors. A component executor
 * receives its context through set_session_context, which checks the type and keeps the result in
 * context_. The component's other operations touch no state and return a fixed zero, null or
 * false, or nothing.
 */
#include "supports_exec.h"
#include "vanto/VANTO_common.h"

namespace Lab
{
  namespace CIDL_SensorImpl
  {
    //==================================================================
    // Component Executor Implementation Class:   Sensor_exec_i
    //==================================================================

    Sensor_exec_i::Sensor_exec_i (void)
    {
    }

    // context_ is not released here, because the narrowing that fills it is a bare cast that adds
    // no reference.
    Sensor_exec_i::~Sensor_exec_i (void)
    {
    }

    // Supported or inherited operations.

    char *
    Sensor_exec_i::name (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::Float
    Sensor_exec_i::gain (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0.0f;
    }

    // Writing half of the gain attribute; CORBA maps a writable attribute to two overloads of one
    // name. No comma stands before the environment macro, since the macro has to bring its own
    // comma whenever it adds a parameter. The SINGLE_ARG form is for operations with no other
    // parameter.
    void
    Sensor_exec_i::gain (
    ::CORBA::Float /* gain */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::CORBA::Long
    Sensor_exec_i::measure (
    ::CORBA::Long /* channel */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    void
    Sensor_exec_i::calibrate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    void
    Sensor_exec_i::tune (
    ::CORBA::Short /* step */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Attribute operations.

    ::CORBA::Boolean
    Sensor_exec_i::active (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return false;
    }

    void
    Sensor_exec_i::active (
    ::CORBA::Boolean /* active */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Port operations.

    // Operations from Components::SessionComponent

    void
    Sensor_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // The container passes the general SessionContext type. The narrowing is a dynamic_cast, so
      // a null pointer and a context of another kind both give null.
      this->context_ =
      Sensor_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      // Leaves if the narrowing raised an exception through the environment, so that INTERNAL does
      // not replace it.
      KESTO_CHECK;

      if (this->context_ == 0)
      {
        // context_ already holds null at this point, so a rejected call also drops a context
        // stored earlier.
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    void
    Sensor_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Sensor_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // In the CORBA Component Model the container delivers the session context before activation,
    // so code placed here may rely on context_.
    void
    Sensor_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Sensor_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // Last lifecycle call the component model makes on an executor, after which the container
    // gives it up.
    void
    Sensor_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   SensorHome_exec_i
    //==================================================================

    SensorHome_exec_i::SensorHome_exec_i (void)
    {
    }

    SensorHome_exec_i::~SensorHome_exec_i (void)
    {
    }

    // Supported or inherited operations.

    char *
    SensorHome_exec_i::name (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // Home operations.

    // Factory and finder operations.

    // Attribute operations.

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    SensorHome_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // Allocation failure becomes a CORBA NO_MEMORY exception, which remote callers can
      // understand, rather than a C++ one.
      KESTO_NEW_THROW_EX (
      retval,
      Sensor_exec_i,
      CORBA::NO_MEMORY ());
      // Where exceptions travel in the environment argument, raising does not leave the method, so
      // this check returns nil.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      return retval;
    }

    // C linkage keeps the name unmangled, so a loader can find it in the library by its plain
    // name. There is no environment argument to carry an exception, so allocation failure is
    // reported as a nil return.
    extern "C" SUPPORTS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createSensorHome_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      KESTO_NEW_RETURN (
      retval,
      SensorHome_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      return retval;
    }
  }
}

