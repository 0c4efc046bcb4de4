/*
 * Skeleton executors for a store component, its till facet and the home that creates the
 * component. Control enters through the extern "C" function at the end, which makes the home; the
 * home's create then makes a Store_exec_i. The component gets its context through
 * set_session_context, and context_ has no usable value before that call succeeds. The other
 * operations are places for application code and only return, giving 0 or nil where a result is
 * needed.
 */
#include "ports_exec.h"
#include "vanto/VANTO_common.h"

namespace Shop
{
  namespace CIDL_StoreImpl
  {
    //==================================================================
    // Facet Executor Implementation Class:   Till_exec_i
    //==================================================================

    Till_exec_i::Till_exec_i (void)
    {
    }

    Till_exec_i::~Till_exec_i (void)
    {
    }

    // Operations from ::Shop::Till

    void
    Till_exec_i::open (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    //==================================================================
    // Component Executor Implementation Class:   Store_exec_i
    //==================================================================

    Store_exec_i::Store_exec_i (void)
    {
    }

    // Leaves context_ alone: set_session_context stores it without taking a reference, so there is
    // nothing to give back here.
    Store_exec_i::~Store_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Attribute operations.

    char *
    Store_exec_i::name (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // The parameter name is commented out because the body does not use it, which avoids an
    // unused-parameter warning; restore it when adding code.
    void
    Store_exec_i::name (
    const char * /* name */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::CORBA::Long
    Store_exec_i::size (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // Port operations.

    ::Shop::CCM_Till_ptr
    Store_exec_i::get_till (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Shop::CCM_Till::_nil ();
    }

    // ev is an in argument under the CORBA mapping, so code that keeps the event after returning
    // must add its own reference.
    void
    Store_exec_i::push_returns (
    ::Shop::Sale * /* ev */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Operations from Components::SessionComponent

    void
    Store_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Store_Context::_narrow is a dynamic_cast, so it yields 0 for a null ctx or a context of
      // another class, and it adds no reference.
      this->context_ =
      Store_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK;

      // Testing here reports a wrong context when it is handed over instead of at the first later
      // use of context_.
      if (this->context_ == 0)
      {
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    void
    Store_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Store_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // The container hands over the context before activation, so code added here can use context_.
    void
    Store_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Store_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Store_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   StoreHome_exec_i
    //==================================================================

    StoreHome_exec_i::StoreHome_exec_i (void)
    {
    }

    StoreHome_exec_i::~StoreHome_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Home operations.

    // Factory and finder operations.

    // Attribute operations.

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    StoreHome_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // Allocation failure becomes a CORBA::NO_MEMORY exception, which is the form a caller of
      // this operation can receive.
      KESTO_NEW_THROW_EX (
      retval,
      Store_exec_i,
      CORBA::NO_MEMORY ());
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      // Ownership passes to the caller, who has to release the component.
      return retval;
    }

    // C linkage keeps the exported symbol free of C++ name mangling and of the enclosing
    // namespaces, so it can be looked up in a loaded library by its plain name.
    extern "C" PORTS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createStoreHome_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      // Unlike create, this function has no exception specification or environment argument, so a
      // failed allocation is reported as a nil reference that the caller must test for.
      KESTO_NEW_RETURN (
      retval,
      StoreHome_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      return retval;
    }
  }
}

