/*
 * Implements the executors of two compositions, one in CIDL_PImpl and one in CIDL_QImpl, with
 * placeholder bodies for the business operations. Control enters through the exported functions
 * createPH_Impl and createQH_Impl, each of which makes a home executor. The create method of that
 * home makes the component executor, which receives its context through set_session_context.
 * Operations return 0, a nil reference or nothing, so the working logic lies in creating objects
 * and in storing the context.
 */
#include "facets_exec.h"
#include "vanto/VANTO_common.h"

namespace Z
{
  namespace CIDL_PImpl
  {
    //==================================================================
    // Facet Executor Implementation Class:   I_exec_i
    //==================================================================

    I_exec_i::I_exec_i (void)
    {
    }

    I_exec_i::~I_exec_i (void)
    {
    }

    // Operations from ::Z::I

    ::CORBA::Long
    I_exec_i::x (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // With no result to return, an empty body counts as success for the caller. A failure could be
    // reported only by a CORBA system exception, as the exception list names nothing else.
    void
    I_exec_i::a (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    void
    I_exec_i::b (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    void
    I_exec_i::i (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    //==================================================================
    // Facet Executor Implementation Class:   Lamp_exec_i
    //==================================================================

    Lamp_exec_i::Lamp_exec_i (void)
    {
    }

    Lamp_exec_i::~Lamp_exec_i (void)
    {
    }

    // Operations from ::Lamp

    void
    Lamp_exec_i::light (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    //==================================================================
    // Component Executor Implementation Class:   P_exec_i
    //==================================================================

    P_exec_i::P_exec_i (void)
    {
    }

    // Has no work of its own. Nothing here releases context_.
    P_exec_i::~P_exec_i (void)
    {
    }

    // Supported or inherited operations.

    ::CORBA::Long
    P_exec_i::x (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // P_exec_i carries its own bodies for the operations that I_exec_i also has. Neither class
    // calls the other, so code added to one does not show up in the other.
    void
    P_exec_i::a (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    void
    P_exec_i::b (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    void
    P_exec_i::i (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Attribute operations.

    // Port operations.

    ::Z::CCM_I_ptr
    P_exec_i::get_one (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Z::CCM_I::_nil ();
    }

    ::Z::CCM_I_ptr
    P_exec_i::get_two (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Z::CCM_I::_nil ();
    }

    ::CCM_Lamp_ptr
    P_exec_i::get_lamp (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::CCM_Lamp::_nil ();
    }

    ::Z::CCM_Abs_ptr
    P_exec_i::get_abs (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Z::CCM_Abs::_nil ();
    }

    ::Z::CCM_Loc_ptr
    P_exec_i::get_loc (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Z::CCM_Loc::_nil ();
    }

    // Operations from Components::SessionComponent

    void
    P_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Turns the general session context into this composition's own context type. No comma is
      // written between ctx and the macro, so when the macro adds an argument it must bring its
      // own comma.
      this->context_ =
      P_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      // Stands before the null test so that an exception pending from the narrowing is dealt with
      // first, and is not mistaken for a context of the wrong type.
      KESTO_CHECK;

      // Narrowing gives nil when the object is not of the wanted type, and also when it was nil to
      // begin with. Both cases end in the same exception.
      if (this->context_ == 0)
      {
        // INTERNAL is a CORBA system exception and so is covered by the exception list of this
        // method. The member has already been assigned by now and stays null.
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    // The exception list stands in double parentheses because it contains a comma. The inner pair
    // makes the macro see it as one argument. The same form is used wherever two or more
    // exceptions are listed.
    void
    P_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    P_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // The empty body lets activation go ahead. As the method returns nothing, refusing activation
    // would mean throwing one of the two listed exceptions.
    void
    P_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    P_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // Nothing is given up here, so resources acquired in an earlier callback would need their
    // release added.
    void
    P_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   PH_exec_i
    //==================================================================

    PH_exec_i::PH_exec_i (void)
    {
    }

    PH_exec_i::~PH_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Home operations.

    // Factory and finder operations.

    ::Components::EnterpriseComponent_ptr
    PH_exec_i::make (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Z::CCM_P::_nil ();
    }

    // Attribute operations.

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    PH_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // Names the pointer to fill, the class to create and the exception for a failed allocation.
      // P_exec_i is built by its constructor without arguments, and its address must convert to
      // the general component type of retval.
      KESTO_NEW_THROW_EX (
      retval,
      P_exec_i,
      CORBA::NO_MEMORY ());
      // The function has a result, so the check is given a value to return when an exception is
      // pending. The caller then gets nil and not a half-made component.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      // Reached only after the check, with retval referring to the new executor.
      return retval;
    }

    // C linkage keeps the exported name free of C++ mangling, so a loader can find it by its plain
    // name. The enclosing namespaces do not become part of that name either, so the entry
    // functions of the two compositions need different names.
    extern "C" FACETS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createPH_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      // Reports a failed allocation by returning nil, where create throws NO_MEMORY. This function
      // takes no environment argument and lists no exceptions, so callers have to test the result.
      KESTO_NEW_RETURN (
      retval,
      PH_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      return retval;
    }
  }

  namespace CIDL_QImpl
  {
    //==================================================================
    // Facet Executor Implementation Class:   I_exec_i
    //==================================================================

    I_exec_i::I_exec_i (void)
    {
    }

    I_exec_i::~I_exec_i (void)
    {
    }

    // Operations from ::Z::I

    ::CORBA::Long
    I_exec_i::x (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // Belongs to the I_exec_i of CIDL_QImpl, a separate class from the one of the same name in
    // CIDL_PImpl. A change of behaviour meant for both has to be made twice.
    void
    I_exec_i::a (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    void
    I_exec_i::b (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    void
    I_exec_i::i (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    //==================================================================
    // Facet Executor Implementation Class:   Lamp_exec_i
    //==================================================================

    Lamp_exec_i::Lamp_exec_i (void)
    {
    }

    Lamp_exec_i::~Lamp_exec_i (void)
    {
    }

    // Operations from ::Lamp

    void
    Lamp_exec_i::light (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    //==================================================================
    // Component Executor Implementation Class:   Q_exec_i
    //==================================================================

    Q_exec_i::Q_exec_i (void)
    {
    }

    Q_exec_i::~Q_exec_i (void)
    {
    }

    // Supported or inherited operations.

    ::CORBA::Long
    Q_exec_i::x (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // As in P_exec_i, these operations are answered by the component itself and are not passed on
    // to a facet executor.
    void
    Q_exec_i::a (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    void
    Q_exec_i::b (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    void
    Q_exec_i::i (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    // Attribute operations.

    // Port operations.

    ::Z::CCM_I_ptr
    Q_exec_i::get_one (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Z::CCM_I::_nil ();
    }

    ::Z::CCM_I_ptr
    Q_exec_i::get_two (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Z::CCM_I::_nil ();
    }

    ::CCM_Lamp_ptr
    Q_exec_i::get_lamp (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::CCM_Lamp::_nil ();
    }

    ::Z::CCM_Abs_ptr
    Q_exec_i::get_abs (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Z::CCM_Abs::_nil ();
    }

    ::Z::CCM_Loc_ptr
    Q_exec_i::get_loc (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Z::CCM_Loc::_nil ();
    }

    ::Z::CCM_I_ptr
    Q_exec_i::get_three (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Z::CCM_I::_nil ();
    }

    // Operations from Components::SessionComponent

    void
    Q_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Same steps as in P_exec_i but with Q_Context as the target, so a context that belongs only
      // to the other composition narrows to nil and is refused.
      this->context_ =
      Q_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      // Has to come before the member is tested, since the stored value means nothing while an
      // exception is pending.
      KESTO_CHECK;

      if (this->context_ == 0)
      {
        // Tells the caller that the component cannot work with the context it was given. A plain
        // return would look like success.
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    void
    Q_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Q_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // Does not look at context_. Code added here that needs it relies on an earlier successful
    // set_session_context.
    void
    Q_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Q_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Q_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   QH_exec_i
    //==================================================================

    QH_exec_i::QH_exec_i (void)
    {
    }

    QH_exec_i::~QH_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Home operations.

    // Factory and finder operations.

    ::Components::EnterpriseComponent_ptr
    QH_exec_i::make (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Z::CCM_P::_nil ();
    }

    ::Components::EnterpriseComponent_ptr
    QH_exec_i::find (
    ::CORBA::Long /* key */,
    const char * /* name */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Z::E,
    ::Z::F))
    {
      // Your code here.
      return ::Z::CCM_Q::_nil ();
    }

    // Attribute operations.

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    QH_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // Creates the component executor of this composition. Running out of memory becomes a CORBA
      // exception and not a nil result.
      KESTO_NEW_THROW_EX (
      retval,
      Q_exec_i,
      CORBA::NO_MEMORY ());
      // Leaves with nil if the creation above failed, so the return below is reached only on
      // success.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      return retval;
    }

    // Entry point for the second home. It takes no arguments and keeps no state, so each
    // successful call yields a new, independent QH_exec_i.
    extern "C" FACETS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createQH_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      // The third argument is the value returned on failure. It is nil, the same value retval
      // starts with.
      KESTO_NEW_RETURN (
      retval,
      QH_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      return retval;
    }
  }
}

