/*
 * Supplies the executors for a meter component, its counter facet and its home. Control starts at
 * the exported createMeterHome_Impl, which makes the home executor, and goes on to create, which
 * makes a component executor for each call. set_session_context must succeed before context_ can
 * be used. The facet's operations hand variable-size results back by pointer, and in this file
 * they return null.
 */
#include "variable_exec.h"
#include "vanto/VANTO_common.h"

namespace M
{
  namespace CIDL_MeterImpl
  {
    //==================================================================
    // Facet Executor Implementation Class:   Counter_exec_i
    //==================================================================

    Counter_exec_i::Counter_exec_i (void)
    {
    }

    Counter_exec_i::~Counter_exec_i (void)
    {
    }

    // Operations from ::M::Counter

    ::M::Sample *
    Counter_exec_i::next (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::M::Batch *
    Counter_exec_i::batch (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::M::Slot *
    Counter_exec_i::slot (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::M::Based *
    Counter_exec_i::based (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // Takes the value by const reference because the CORBA mapping passes structured input that
    // way: the caller keeps ownership, and an implementation that wants the value later has to
    // copy it. The overload above, without a value parameter, is the reading half of the same
    // attribute.
    void
    Counter_exec_i::based (
    const ::M::Based & /* based */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    //==================================================================
    // Component Executor Implementation Class:   Meter_exec_i
    //==================================================================

    Meter_exec_i::Meter_exec_i (void)
    {
    }

    // Leaves context_ alone, since it is a borrowed pointer on which set_session_context took no
    // reference.
    Meter_exec_i::~Meter_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Attribute operations.

    // Port operations.

    ::M::CCM_Counter_ptr
    Meter_exec_i::get_counter (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::M::CCM_Counter::_nil ();
    }

    // Operations from Components::SessionComponent

    void
    Meter_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Meter_Servant calls this from its constructor with the Meter_Context it has just made, so
      // the cast succeeds on that path. The result is null for a null pointer or a context of
      // another component.
      this->context_ =
      Meter_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      // A pending exception from the narrowing must leave here, ahead of the null test, or
      // INTERNAL would hide it.
      KESTO_CHECK;

      // Turns a wrong context into an immediate error, instead of a null pointer met later by code
      // that uses context_.
      if (this->context_ == 0)
      {
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    void
    Meter_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Meter_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // By the component model's order of calls, the context has been delivered before activation
    // starts.
    void
    Meter_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // Counterpart of ccm_activate: in the component model it is the place to stop what activation
    // started.
    void
    Meter_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Meter_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   MeterHome_exec_i
    //==================================================================

    MeterHome_exec_i::MeterHome_exec_i (void)
    {
    }

    MeterHome_exec_i::~MeterHome_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Home operations.

    // Factory and finder operations.

    // Attribute operations.

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    MeterHome_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // The macro assigns to retval on success and raises NO_MEMORY when no memory is available.
      KESTO_NEW_THROW_EX (
      retval,
      Meter_exec_i,
      CORBA::NO_MEMORY ());
      // Needed for builds that carry exceptions in the environment, where control goes on past the
      // raise.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      // The caller receives the reference and has to release it.
      return retval;
    }

    // Entry point with an unmangled name, for lookup in a loaded library. The caller gets the
    // general home executor type and owns the object.
    extern "C" VARIABLE_EXEC_Export ::Components::HomeExecutorBase_ptr
    createMeterHome_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      // Returns nil when allocation fails, so callers have to test the result.
      KESTO_NEW_RETURN (
      retval,
      MeterHome_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      return retval;
    }
  }
}

