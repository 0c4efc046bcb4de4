/*
 * Implements the executors for a bank account component and its home, the objects to which the
 * servants forward client calls. A C-linkage function creates the home executor, whose create
 * method then makes account executors. Each account executor must be given its session context
 * before it uses that context. The attribute, lifecycle and other home operations do nothing or
 * return a fixed zero, null or nil.
 */
#include "home_exec.h"
#include "vanto/VANTO_common.h"

namespace Bank
{
  namespace CIDL_AccountImpl
  {
    //==================================================================
    // Component Executor Implementation Class:   Account_exec_i
    //==================================================================

    Account_exec_i::Account_exec_i (void)
    {
    }

    // The context is not released here, because the executor only borrows the pointer.
    Account_exec_i::~Account_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Attribute operations.

    ::CORBA::Double
    Account_exec_i::balance (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0.0;
    }

    // The parameter name is commented out because the body does not read it; restore the name when
    // the value is used.
    void
    Account_exec_i::balance (
    ::CORBA::Double /* balance */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Port operations.

    // Operations from Components::SessionComponent

    void
    Account_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // The context arrives as a general SessionContext. Account_Context::_narrow is a
      // dynamic_cast, so the stored pointer refers to the same object and adds no reference.
      this->context_ =
      Account_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      // Leaves at once if the narrow reported an exception through the environment argument, so
      // the test below judges only a completed call.
      KESTO_CHECK;

      // A null pointer means that ctx was null or was some other kind of context. For example, a
      // SessionContext that is not an Account_Context casts to 0 and ends in INTERNAL.
      if (this->context_ == 0)
      {
        // Raising here lets the caller stop its setup: the Account_Servant constructor then skips
        // populate_port_tables.
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    void
    Account_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Account_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Account_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Account_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Account_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   AccountHome_exec_i
    //==================================================================

    AccountHome_exec_i::AccountHome_exec_i (void)
    {
    }

    AccountHome_exec_i::~AccountHome_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Home operations.

    void
    AccountHome_exec_i::audit (
    ::CORBA::Boolean /* full */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Bank::Closed))
    {
      // Your code here.
    }

    char *
    AccountHome_exec_i::report (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // Factory and finder operations.

    ::Components::EnterpriseComponent_ptr
    AccountHome_exec_i::open (
    const char * /* owner */,
    ::CORBA::Double /* deposit */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Bank::Closed))
    {
      // Your code here.
      return ::Bank::CCM_Account::_nil ();
    }

    ::Components::EnterpriseComponent_ptr
    AccountHome_exec_i::open_empty (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Bank::CCM_Account::_nil ();
    }

    ::Components::EnterpriseComponent_ptr
    AccountHome_exec_i::lookup (
    ::CORBA::Long /* number */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Bank::Missing,
    ::Bank::Closed))
    {
      // Your code here.
      return ::Bank::CCM_Account::_nil ();
    }

    ::Components::EnterpriseComponent_ptr
    AccountHome_exec_i::any_one (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Bank::CCM_Account::_nil ();
    }

    // Attribute operations.

    char *
    AccountHome_exec_i::branch (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    void
    AccountHome_exec_i::branch (
    const char * /* branch */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::CORBA::Long
    AccountHome_exec_i::count (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    AccountHome_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // A failed allocation becomes CORBA::NO_MEMORY, a system exception that the method's
      // exception specification allows.
      KESTO_NEW_THROW_EX (
      retval,
      Account_exec_i,
      CORBA::NO_MEMORY ());
      // When exceptions travel in the environment, the macro above does not unwind the stack, so
      // this check makes the failed path return nil.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      // The new executor's first reference passes to the caller, which has to release it or store
      // it in a _var.
      return retval;
    }

    // C linkage gives the function a fixed, unmangled name that a container can look up in a
    // loaded library. It takes no environment argument, so failure has to show in the return
    // value.
    extern "C" HOME_EXEC_Export ::Components::HomeExecutorBase_ptr
    createAccountHome_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      // On a failed allocation this returns nil instead of raising, so callers must test the
      // result before using it.
      KESTO_NEW_RETURN (
      retval,
      AccountHome_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      // Returned as the base type with its first reference, which the caller now owns.
      // createAccountHome_Servant accepts this type and narrows it back to the account home.
      return retval;
    }
  }
}

