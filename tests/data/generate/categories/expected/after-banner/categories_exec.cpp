/*
 * Implements four component executors and their four homes, spread over nested namespaces but
 * built to one pattern. For each pair, a createXxxHome_Impl function allocates the home, the
 * home's create method allocates the component executor, and set_session_context gives that
 * executor its typed context. The only state an executor keeps is context_, so callbacks that come
 * to use it depend on a successful set_session_context. Errors travel in two ways: the methods
 * raise CORBA system exceptions, while the factory functions return a nil home. The lifecycle
 * callbacks have empty bodies, ready for application code.
 */
#include "categories_exec.h"
#include "vanto/VANTO_common.h"

namespace CIDL_LampImpl
{
  //==================================================================
  // Component Executor Implementation Class:   Lamp_exec_i
  //==================================================================

  Lamp_exec_i::Lamp_exec_i (void)
  {
  }

  Lamp_exec_i::~Lamp_exec_i (void)
  {
  }

  // Supported or inherited operations.

  // Attribute operations.

  // Port operations.

  // Operations from Components::SessionComponent

  void
  Lamp_exec_i::set_session_context (
  ::Components::SessionContext_ptr ctx
  KESTO_ENV_ARG_DECL)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // _narrow converts the general context to Lamp_Context, the type that context_ holds. By CORBA
    // rules it yields nil when the object is not of that type or when ctx is itself nil, so both
    // cases meet in the test below.
    this->context_ =
    Lamp_Context::_narrow (
    ctx
    KESTO_ENV_ARG_PARAMETER);
    // The check stands between the call and the null test so that an exception raised inside
    // _narrow is dealt with first, rather than being replaced by INTERNAL.
    KESTO_CHECK;

    // A wrong context type is refused here, at setup, instead of showing up later as a null
    // pointer in a lifecycle callback.
    if (this->context_ == 0)
    {
      KESTO_THROW (CORBA::INTERNAL ());
    }
  }

  // The NOT_USED form of the declaration macro matches a body that does not touch the environment
  // argument; create, which can raise, uses the plain form instead.
  void
  Lamp_exec_i::vanto_preactivate (
  KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // Your code here.
  }

  void
  Lamp_exec_i::vanto_postactivate (
  KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // Your code here.
  }

  // Under CCM the container sets the session context before it activates the component, so code
  // added here can expect context_ to be filled in.
  void
  Lamp_exec_i::ccm_activate (
  KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // Your code here.
  }

  void
  Lamp_exec_i::ccm_passivate (
  KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // Your code here.
  }

  // Code added here is limited by the exception specification to CORBA system exceptions and
  // CCMException; the same limit holds for the other callbacks.
  void
  Lamp_exec_i::ccm_remove (
  KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    // Your code here.
  }

  //==================================================================
  // Home Executor Implementation Class:   LampHome_exec_i
  //==================================================================

  LampHome_exec_i::LampHome_exec_i (void)
  {
  }

  LampHome_exec_i::~LampHome_exec_i (void)
  {
  }

  // Supported or inherited operations.

  // Home operations.

  // Factory and finder operations.

  // Attribute operations.

  // Implicit operations.

  ::Components::EnterpriseComponent_ptr
  LampHome_exec_i::create (
  KESTO_ENV_SINGLE_ARG_DECL)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::CCMException))
  {
    ::Components::EnterpriseComponent_ptr retval =
    ::Components::EnterpriseComponent::_nil ();

    // The macro assigns the new Lamp_exec_i to retval, which has the base type
    // EnterpriseComponent_ptr, so callers see only the general component interface. If memory runs
    // out, NO_MEMORY is raised.
    KESTO_NEW_THROW_EX (
    retval,
    Lamp_exec_i,
    CORBA::NO_MEMORY ());
    // The nil argument is what the method returns when an exception is pending, since a method
    // with a return type still has to give back a value.
    KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

    // The home stores no copy of this pointer, so each call yields a separate executor and the
    // caller holds the only reference given out.
    return retval;
  }

  // With C linkage the symbol is plain createLampHome_Impl, without the namespace, which suits a
  // lookup by name at run time. Renaming the function would break any such lookup without a
  // compile error.
  extern "C" CATEGORIES_EXEC_Export ::Components::HomeExecutorBase_ptr
  createLampHome_Impl (void)
  {
    ::Components::HomeExecutorBase_ptr retval =
    ::Components::HomeExecutorBase::_nil ();

    // On failed allocation the macro returns its third argument, a nil home, directly from this
    // function. Unlike create, nothing is raised, so a nil result is the caller's only sign of
    // failure.
    KESTO_NEW_RETURN (
    retval,
    LampHome_exec_i,
    ::Components::HomeExecutorBase::_nil ());

    return retval;
  }
}

namespace Outer
{
  namespace CIDL_FanImpl
  {
    //==================================================================
    // Component Executor Implementation Class:   Fan_exec_i
    //==================================================================

    Fan_exec_i::Fan_exec_i (void)
    {
    }

    Fan_exec_i::~Fan_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Attribute operations.

    // Port operations.

    // Operations from Components::SessionComponent

    void
    Fan_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // The result is stored before it is checked, so after a failed narrow context_ is null and
      // any earlier context is no longer held there.
      this->context_ =
      Fan_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK;

      // Reached once the narrow has finished without an exception; null here means that ctx could
      // not be treated as a Fan_Context.
      if (this->context_ == 0)
      {
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    // An empty body lets the callback succeed without effect, so the executor works in its
    // container before any application code is written.
    void
    Fan_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Fan_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Fan_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // Passivation leaves context_ as it is; nothing in this class clears the pointer after
    // set_session_context has stored it.
    void
    Fan_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Fan_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   FanHome_exec_i
    //==================================================================

    FanHome_exec_i::FanHome_exec_i (void)
    {
    }

    FanHome_exec_i::~FanHome_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Home operations.

    // Factory and finder operations.

    // Attribute operations.

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    FanHome_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // Fan_exec_i is found in the enclosing CIDL_FanImpl namespace, so this home creates the
      // executor defined just above and not the class of the same name in CIDL_FanProcess.
      KESTO_NEW_THROW_EX (
      retval,
      Fan_exec_i,
      CORBA::NO_MEMORY ());
      // This must follow the allocation at once, so that a pending NO_MEMORY leads to a nil return
      // and retval is not handed on as a usable component.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      return retval;
    }

    extern "C" CATEGORIES_EXEC_Export ::Components::HomeExecutorBase_ptr
    createFanHome_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      // retval starts as nil and is replaced by the new home only when the allocation succeeds;
      // otherwise the function leaves here with nil.
      KESTO_NEW_RETURN (
      retval,
      FanHome_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      return retval;
    }
  }

  namespace Inner
  {
    namespace CIDL_PumpImpl
    {
      //==================================================================
      // Component Executor Implementation Class:   Pump_exec_i
      //==================================================================

      Pump_exec_i::Pump_exec_i (void)
      {
      }

      Pump_exec_i::~Pump_exec_i (void)
      {
      }

      // Supported or inherited operations.

      // Attribute operations.

      // Port operations.

      // Operations from Components::SessionComponent

      void
      Pump_exec_i::set_session_context (
      ::Components::SessionContext_ptr ctx
      KESTO_ENV_ARG_DECL)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // ctx arrives as the general SessionContext interface, and the component's own operations
        // become reachable only through the narrowed Pump_Context pointer.
        this->context_ =
        Pump_Context::_narrow (
        ctx
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK;

        if (this->context_ == 0)
        {
          // Raising tells the caller that the executor was not given a usable context; returning
          // quietly would make the failure look like success.
          KESTO_THROW (CORBA::INTERNAL ());
        }
      }

      void
      Pump_exec_i::vanto_preactivate (
      KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // Your code here.
      }

      // Kept even though it is empty, because the class declares this virtual function and so
      // needs a definition for it.
      void
      Pump_exec_i::vanto_postactivate (
      KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // Your code here.
      }

      void
      Pump_exec_i::ccm_activate (
      KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // Your code here.
      }

      // Whatever ccm_activate comes to acquire is best released here, since CCM pairs the two
      // calls.
      void
      Pump_exec_i::ccm_passivate (
      KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // Your code here.
      }

      void
      Pump_exec_i::ccm_remove (
      KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // Your code here.
      }

      //==================================================================
      // Home Executor Implementation Class:   PumpHome_exec_i
      //==================================================================

      PumpHome_exec_i::PumpHome_exec_i (void)
      {
      }

      PumpHome_exec_i::~PumpHome_exec_i (void)
      {
      }

      // Supported or inherited operations.

      // Home operations.

      // Factory and finder operations.

      // Attribute operations.

      // Implicit operations.

      ::Components::EnterpriseComponent_ptr
      PumpHome_exec_i::create (
      KESTO_ENV_SINGLE_ARG_DECL)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        ::Components::EnterpriseComponent_ptr retval =
        ::Components::EnterpriseComponent::_nil ();

        // Only the default constructor is used, so the new executor has no session context yet;
        // set_session_context has to be called on it separately.
        KESTO_NEW_THROW_EX (
        retval,
        Pump_exec_i,
        CORBA::NO_MEMORY ());
        KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

        // Reached only after a successful allocation, so the reference returned here is not nil.
        return retval;
      }

      // The function sits three namespaces deep, yet C linkage gives it the flat symbol
      // createPumpHome_Impl, so its name has to stay distinct among all C-linkage functions in the
      // program.
      extern "C" CATEGORIES_EXEC_Export ::Components::HomeExecutorBase_ptr
      createPumpHome_Impl (void)
      {
        ::Components::HomeExecutorBase_ptr retval =
        ::Components::HomeExecutorBase::_nil ();

        // The home is returned through the HomeExecutorBase type, which lets calling code treat
        // different homes alike without knowing PumpHome_exec_i.
        KESTO_NEW_RETURN (
        retval,
        PumpHome_exec_i,
        ::Components::HomeExecutorBase::_nil ());

        return retval;
      }
    }

    namespace CIDL_FanProcess
    {
      //==================================================================
      // Component Executor Implementation Class:   Fan_exec_i
      //==================================================================

      Fan_exec_i::Fan_exec_i (void)
      {
      }

      Fan_exec_i::~Fan_exec_i (void)
      {
      }

      // Supported or inherited operations.

      // Attribute operations.

      // Port operations.

      // Operations from Components::SessionComponent

      void
      Fan_exec_i::set_session_context (
      ::Components::SessionContext_ptr ctx
      KESTO_ENV_ARG_DECL)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // Fan_Context is looked up from CIDL_FanProcess outwards, so which type this names depends
        // on the innermost namespace that declares it.
        this->context_ =
        Fan_Context::_narrow (
        ctx
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK;

        // Both a nil ctx and a context of another type end here, and the caller receives the same
        // INTERNAL exception for either.
        if (this->context_ == 0)
        {
          KESTO_THROW (CORBA::INTERNAL ());
        }
      }

      void
      Fan_exec_i::vanto_preactivate (
      KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // Your code here.
      }

      void
      Fan_exec_i::vanto_postactivate (
      KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // Your code here.
      }

      // This callback belongs to the CIDL_FanProcess executor alone; code added to the Fan_exec_i
      // in CIDL_FanImpl has no effect on it.
      void
      Fan_exec_i::ccm_activate (
      KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // Your code here.
      }

      void
      Fan_exec_i::ccm_passivate (
      KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // Your code here.
      }

      // The callback does not delete the executor; it is only a place for the component's own
      // final cleanup.
      void
      Fan_exec_i::ccm_remove (
      KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        // Your code here.
      }

      //==================================================================
      // Home Executor Implementation Class:   FanHome_exec_i
      //==================================================================

      FanHome_exec_i::FanHome_exec_i (void)
      {
      }

      FanHome_exec_i::~FanHome_exec_i (void)
      {
      }

      // Supported or inherited operations.

      // Home operations.

      // Factory and finder operations.

      // Attribute operations.

      // Implicit operations.

      ::Components::EnterpriseComponent_ptr
      FanHome_exec_i::create (
      KESTO_ENV_SINGLE_ARG_DECL)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException))
      {
        ::Components::EnterpriseComponent_ptr retval =
        ::Components::EnterpriseComponent::_nil ();

        // The unqualified name resolves to the nearest Fan_exec_i, the one in CIDL_FanProcess,
        // which hides any outer class of that name. Moving this method to another namespace could
        // change what it creates.
        KESTO_NEW_THROW_EX (
        retval,
        Fan_exec_i,
        CORBA::NO_MEMORY ());
        KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

        return retval;
      }

      extern "C" CATEGORIES_EXEC_Export ::Components::HomeExecutorBase_ptr
      createFanHome_Impl (void)
      {
        ::Components::HomeExecutorBase_ptr retval =
        ::Components::HomeExecutorBase::_nil ();

        // An exception would have no declared path out of this function, so lack of memory is
        // turned into a nil return value.
        KESTO_NEW_RETURN (
        retval,
        FanHome_exec_i,
        ::Components::HomeExecutorBase::_nil ());

        return retval;
      }
    }
  }
}

