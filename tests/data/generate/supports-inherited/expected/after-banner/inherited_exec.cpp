/*
 * Supplies a component executor and a home executor whose business operations do nothing or return
 * zero, leaving the bodies to be filled in. Control enters through createUnitHome_Impl, which
 * allocates the home executor, and each call of the home's create allocates a new Unit_exec_i. A
 * component executor has a usable context only after set_session_context has narrowed and stored
 * the one it was given. Where a step can raise an exception, a KESTO check macro follows it so
 * that the method stops there.
 */
#include "inherited_exec.h"
#include "vanto/VANTO_common.h"

namespace Plant
{
  namespace CIDL_UnitImpl
  {
    //==================================================================
    // Component Executor Implementation Class:   Unit_exec_i
    //==================================================================

    Unit_exec_i::Unit_exec_i (void)
    {
    }

    Unit_exec_i::~Unit_exec_i (void)
    {
    }

    // Supported or inherited operations.

    void
    Unit_exec_i::reset (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::CORBA::ULong
    Unit_exec_i::count (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // The parameter name is commented out because the body does not read it, which avoids an
    // unused parameter warning. Restore the name once the body needs the value.
    void
    Unit_exec_i::prime (
    ::CORBA::Double /* rate */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Under the CORBA C++ mapping the caller owns the returned string and frees it with
    // string_free, so a string kept in a member has to be copied with string_dup before it is
    // returned.
    char *
    Unit_exec_i::tag (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    void
    Unit_exec_i::tag (
    const char * /* tag */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Attribute operations.

    ::CORBA::Long
    Unit_exec_i::level (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    void
    Unit_exec_i::level (
    ::CORBA::Long /* level */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Port operations.

    // Operations from Components::SessionComponent

    void
    Unit_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // The member is overwritten before the result is tested, so a narrow that yields null also
      // replaces any context stored earlier.
      this->context_ =
      Unit_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      // This has to come before the null test, so that an exception raised by the narrow reaches
      // the caller instead of being replaced by INTERNAL.
      KESTO_CHECK;

      // A null result leaves the executor without a context, so the caller is told at once rather
      // than at the first use of context_.
      if (this->context_ == 0)
      {
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    void
    Unit_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Unit_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Unit_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Unit_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Unit_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   UnitHome_exec_i
    //==================================================================

    UnitHome_exec_i::UnitHome_exec_i (void)
    {
    }

    UnitHome_exec_i::~UnitHome_exec_i (void)
    {
    }

    // Supported or inherited operations.

    void
    UnitHome_exec_i::pace (
    ::CORBA::Long /* period */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    void
    UnitHome_exec_i::reset (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::CORBA::ULong
    UnitHome_exec_i::count (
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
    UnitHome_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // A failed allocation is turned into CORBA::NO_MEMORY, the form in which a CORBA caller
      // expects to see it.
      KESTO_NEW_THROW_EX (
      retval,
      Unit_exec_i,
      CORBA::NO_MEMORY ());
      // Leaves with a nil reference if the allocation step raised an exception.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      // The home keeps no pointer to the executor it made, so responsibility for this reference
      // passes to the caller.
      return retval;
    }

    // C linkage keeps the symbol name unmangled, so it can be looked up by its plain name in a
    // shared library. There is no environment argument here, so failure is reported by a nil
    // result and the caller must test for it.
    extern "C" INHERITED_EXEC_Export ::Components::HomeExecutorBase_ptr
    createUnitHome_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      KESTO_NEW_RETURN (
      retval,
      UnitHome_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      return retval;
    }
  }
}

