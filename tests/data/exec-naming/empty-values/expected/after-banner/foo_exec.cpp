/*
 * Supplies a component executor and the home executor that creates it. Control enters at
 * createCH_Impl, which hands out a CH_exec_i; its create method then hands out a C_exec_i, which
 * keeps the session context given to it through set_session_context. The lifecycle callbacks are
 * empty places for application code, and whatever they do with context_ relies on
 * set_session_context having succeeded first.
 */
#include "foo_exec.h"
#include "vanto/VANTO_common.h"

namespace CIDL_CI
{
  //==================================================================
  // Component Executor Implementation Class:   C_exec_i
  //==================================================================

  C_exec_i::C_exec_i (void)
  {
  }

  C_exec_i::~C_exec_i (void)
  {
  }

  // Supported or inherited operations.

  // Attribute operations.

  // Port operations.

  // Operations from Components::SessionComponent

  void
  C_exec_i::set_session_context (
  ::Components::SessionContext_ptr ctx
  KESTO_ENV_ARG_DECL)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // The general session context is narrowed to C_Context and stored before it is tested, so a
    // failed narrow leaves context_ null.
    this->context_ =
    C_Context::_narrow (
    ctx
    KESTO_ENV_ARG_PARAMETER);
    KESTO_CHECK;

    if (this->context_ == 0)
    {
      // INTERNAL is a CORBA system exception, so it fits the exception specification declared
      // above.
      KESTO_THROW (CORBA::INTERNAL ());
    }
  }

  void
  C_exec_i::vanto_preactivate (
  KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // Your code here.
  }

  void
  C_exec_i::vanto_postactivate (
  KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // Your code here.
  }

  void
  C_exec_i::ccm_activate (
  KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // Your code here.
  }

  void
  C_exec_i::ccm_passivate (
  KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // Your code here.
  }

  void
  C_exec_i::ccm_remove (
  KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // Your code here.
  }

  //==================================================================
  // Home Executor Implementation Class:   CH_exec_i
  //==================================================================

  CH_exec_i::CH_exec_i (void)
  {
  }

  CH_exec_i::~CH_exec_i (void)
  {
  }

  // Supported or inherited operations.

  // Home operations.

  // Factory and finder operations.

  // Attribute operations.

  // Implicit operations.

  ::Components::EnterpriseComponent_ptr
  CH_exec_i::create (
  KESTO_ENV_SINGLE_ARG_DECL)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    ::Components::EnterpriseComponent_ptr retval =
    ::Components::EnterpriseComponent::_nil ();

    // A failed allocation raises NO_MEMORY, and the check that follows leaves with a nil
    // reference, so the final return is reached only with a new executor.
    KESTO_NEW_THROW_EX (
    retval,
    C_exec_i,
    CORBA::NO_MEMORY ());
    KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

    return retval;
  }

  extern "C" FOO_EXEC_Export ::Components::HomeExecutorBase_ptr
  createCH_Impl (void)
  {
    ::Components::HomeExecutorBase_ptr retval =
    ::Components::HomeExecutorBase::_nil ();

    // This function has no environment argument and no exception specification, so a failed
    // allocation is reported as a nil home, which the caller must test for.
    KESTO_NEW_RETURN (
    retval,
    CH_exec_i,
    ::Components::HomeExecutorBase::_nil ());

    return retval;
  }
}

