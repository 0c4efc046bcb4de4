/*
 * Implements the executors for one component: a facet, the component itself and its home.
 * createcompl_Impl allocates the home executor, whose create method allocates a bitand_exec_i, and
 * set_session_context then gives that component its context. The facet and component operations
 * take their arguments unnamed and return fixed or default values. Allocation and context errors
 * are reported by exception, except in createcompl_Impl, which returns nil.
 */
#include "keywords_exec.h"
#include "vanto/VANTO_common.h"

namespace _cxx_delete
{
  namespace CIDL_static
  {
    //==================================================================
    // Facet Executor Implementation Class:   new_exec_i
    //==================================================================

    new_exec_i::new_exec_i (void)
    {
    }

    new_exec_i::~new_exec_i (void)
    {
    }

    // Operations from ::_cxx_delete::_cxx_new

    ::_cxx_delete::_cxx_class
    new_exec_i::_cxx_operator (
    const ::_cxx_delete::_cxx_class & /* _cxx_not */,
    ::_cxx_delete::_cxx_class & /* _cxx_or */,
    ::_cxx_delete::_cxx_class_out /* _cxx_and */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::_cxx_delete::_cxx_throw))
    {
      // Your code here.
      ::_cxx_delete::_cxx_class retval;

      return retval;
    }

    ::CORBA::Long
    new_exec_i::_cxx_this (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // Setter half of an attribute: it overloads the getter above, and the Long parameter is what
    // tells the two apart.
    void
    new_exec_i::_cxx_this (
    ::CORBA::Long /* _cxx_this */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::_cxx_delete::_cxx_class
    new_exec_i::_cxx_try (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      ::_cxx_delete::_cxx_class retval;

      return retval;
    }

    //==================================================================
    // Component Executor Implementation Class:   bitand_exec_i
    //==================================================================

    bitand_exec_i::bitand_exec_i (void)
    {
    }

    bitand_exec_i::~bitand_exec_i (void)
    {
    }

    // Supported or inherited operations.

    ::_cxx_delete::_cxx_class
    bitand_exec_i::_cxx_operator (
    const ::_cxx_delete::_cxx_class & /* _cxx_not */,
    ::_cxx_delete::_cxx_class & /* _cxx_or */,
    ::_cxx_delete::_cxx_class_out /* _cxx_and */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::_cxx_delete::_cxx_throw))
    {
      // Your code here.
      ::_cxx_delete::_cxx_class retval;

      return retval;
    }

    ::CORBA::Long
    bitand_exec_i::_cxx_this (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // bitand_exec_i has its own bodies for the operations that new_exec_i also implements, so a
    // change made in one class does not show in the other.
    void
    bitand_exec_i::_cxx_this (
    ::CORBA::Long /* _cxx_this */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::_cxx_delete::_cxx_class
    bitand_exec_i::_cxx_try (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      ::_cxx_delete::_cxx_class retval;

      return retval;
    }

    // Attribute operations.

    ::CORBA::Long
    bitand_exec_i::_cxx_volatile (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    void
    bitand_exec_i::_cxx_volatile (
    ::CORBA::Long /* _cxx_volatile */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Port operations.

    ::_cxx_delete::CCM_new_ptr
    bitand_exec_i::get_virtual (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::_cxx_delete::CCM_new::_nil ();
    }

    // The argument is left unnamed and the macro is the NOT_USED form because the body touches
    // neither. A body that calls something taking an environment needs the plain
    // KESTO_ENV_ARG_DECL, as set_session_context has.
    void
    bitand_exec_i::push_register (
    ::_cxx_delete::_cxx_xor * /* ev */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Operations from Components::SessionComponent

    void
    bitand_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // ctx has the general SessionContext type, so it is narrowed to reach what bitand_Context
      // adds. The result is stored before it is tested, so context_ is left at 0 when the test
      // below fails.
      this->context_ =
      bitand_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      // Stands between the narrow and the null test so that an exception raised by _narrow is
      // dealt with before its result is examined. This is the form for void methods; create has to
      // use the one that takes a return value.
      KESTO_CHECK;

      // A context of the wrong kind is refused here, at the moment it is set, and not at some
      // later use of context_.
      if (this->context_ == 0)
      {
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    // This and the four callbacks that follow share one exception list, so a body can report
    // failure as a CCMException. Code in them that uses context_ relies on set_session_context
    // having succeeded first.
    void
    bitand_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    bitand_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    bitand_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    bitand_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    bitand_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   compl_exec_i
    //==================================================================

    compl_exec_i::compl_exec_i (void)
    {
    }

    compl_exec_i::~compl_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Home operations.

    // Factory and finder operations.

    ::Components::EnterpriseComponent_ptr
    compl_exec_i::_cxx_mutable (
    ::CORBA::Long /* _cxx_explicit */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::_cxx_delete::CCM_bitand::_nil ();
    }

    // Attribute operations.

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    compl_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // The macro takes the target, the type to allocate and the exception for a failed
      // allocation. retval starts as nil, so it holds a defined value on the failure path too.
      KESTO_NEW_THROW_EX (
      retval,
      bitand_exec_i,
      CORBA::NO_MEMORY ());
      // create returns a value, so the early exit after a failed allocation has to name one: nil.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      // The home keeps no pointer to the new component executor, so responsibility for it passes
      // to the caller.
      return retval;
    }

    // Unmangled entry point for obtaining the home executor. It returns the base type
    // HomeExecutorBase, the type that the create functions in categories_svnt.h accept as their
    // first argument.
    extern "C" KEYWORDS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createcompl_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      // There is no environment parameter or exception list here, so a failed allocation is
      // reported by returning nil, and callers have to test for it.
      KESTO_NEW_RETURN (
      retval,
      compl_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      return retval;
    }
  }
}

