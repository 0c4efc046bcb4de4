/*
 * Implements server-side pieces for two CORBA components, Welder and Grinder, in two parallel
 * namespaces. An exported factory function takes an untyped home executor, narrows it to the home
 * type it serves and wraps it in a home servant. Facet servants pass their business call on to the
 * executor they hold, and find the owning component through their context. The Welder context also
 * holds the single connection of the feeder receptacle: connect fills it, get hands out copies and
 * disconnect empties it, so connecting twice requires a disconnect in between.
 */
#include "includes_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace Robot
{
}

namespace Robot
{
  namespace CIDL_WelderImpl
  {
    // Both members release what they hold when destroyed, so the constructor duplicates the two
    // references and leaves the caller's own untouched.
    template <typename T>
    Arm_Servant_T<T>::Arm_Servant_T (
    ::Robot::CCM_Arm_ptr executor,
    ::Components::CCMContext_ptr c)
    : executor_ (::Robot::CCM_Arm::_duplicate (executor)),
    ctx_ (::Components::CCMContext::_duplicate (c))
    {
    }

    template <typename T>
    Arm_Servant_T<T>::~Arm_Servant_T (void)
    {
    }

    template <typename T>
    void
    Arm_Servant_T<T>::weld (
    ::Tools::Torch_ptr torch
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->weld (
      torch
      KESTO_ENV_ARG_PARAMETER);
    }

    // The stored context is known just as a CCMContext, which has no get_CCM_object, so it is
    // narrowed first to a session context and then to an entity context. The first match supplies
    // the component reference.
    template <typename T>
    CORBA::Object_ptr
    Arm_Servant_T<T>::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::SessionContext_var sc =
      ::Components::SessionContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      if (! CORBA::is_nil (sc.in ()))
      {
        return sc->get_CCM_object (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      ::Components::EntityContext_var ec =
      ::Components::EntityContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      if (! CORBA::is_nil (ec.in ()))
      {
        return ec->get_CCM_object (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      // Reached when the context is neither kind. A nil context ends here too, since narrowing nil
      // gives nil both times.
      KESTO_THROW_RETURN (CORBA::INTERNAL (), 0);
    }


    Welder_Context::Welder_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Welder_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    Welder_Context::~Welder_Context (void)
    {
    }

    // Operations for Welder receptacles and event sources,
    // defined in ::Robot::CCM_Welder_Context.

    ::Parts::Feeder_ptr
    Welder_Context::get_connection_feeder (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Duplicated because the caller releases the result while the receptacle keeps its own
      // reference. With nothing connected the result is nil, not an exception.
      return ::Parts::Feeder::_duplicate (
      this->vanto_uses_feeder_.in ());
    }

    void
    Welder_Context::connect_feeder (
    ::Parts::Feeder_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      // This test comes before the one on the argument, so a nil c passed while a feeder is
      // connected reports AlreadyConnected, not InvalidConnection.
      if (!CORBA::is_nil (this->vanto_uses_feeder_.in ()))
      {
        KESTO_THROW (::Components::AlreadyConnected ());
      }

      if (CORBA::is_nil (c))
      {
        KESTO_THROW (::Components::InvalidConnection ());
      }

      // The _var takes over the pointer assigned to it, so without the duplicate it would later
      // release the caller's reference.
      this->vanto_uses_feeder_ =
      ::Parts::Feeder::_duplicate (c);
    }

    ::Parts::Feeder_ptr
    Welder_Context::disconnect_feeder (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      if (CORBA::is_nil (this->vanto_uses_feeder_.in ()))
      {
        KESTO_THROW_RETURN (
        ::Components::NoConnection (),
        ::Parts::Feeder::_nil ());
      }

      // Hands the stored reference to the caller without a duplicate and leaves the member nil,
      // which is what lets the next connect_feeder succeed.
      return this->vanto_uses_feeder_._retn ();
    }

    // VANTO-specific.

    Welder_Context *
    Welder_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // A plain C++ cast, unlike the CORBA _narrow calls elsewhere: it adds no reference, so the
      // caller must not release the result for this call. It gives null if p is null or another
      // kind of context.
      return dynamic_cast<Welder_Context *> (p);
    }

    WelderHome_Servant::WelderHome_Servant (
    ::Robot::CCM_WelderHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    WelderHome_Servant::~WelderHome_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" INCLUDES_SVNT_Export ::PortableServer::Servant
    createWelderHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      if (p == 0)
      {
        return 0;
      }

      ::Robot::CCM_WelderHome_var x =
      ::Robot::CCM_WelderHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // The narrow gives nil for an executor of some other home type. The caller sees the same 0
      // as for a null p.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // The arguments change order here: the factory receives container then name, the servant
      // constructor takes name then container. The caller receives the new servant, while x drops
      // its own reference on return.
      return new
      WelderHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }

  namespace CIDL_GrinderImpl
  {
    template <typename T>
    Feeder_Servant_T<T>::Feeder_Servant_T (
    ::Parts::CCM_Feeder_ptr executor,
    ::Components::CCMContext_ptr c)
    : executor_ (::Parts::CCM_Feeder::_duplicate (executor)),
    ctx_ (::Components::CCMContext::_duplicate (c))
    {
    }

    template <typename T>
    Feeder_Servant_T<T>::~Feeder_Servant_T (void)
    {
    }

    template <typename T>
    void
    Feeder_Servant_T<T>::feed (
    ::CORBA::Long count
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->feed (
      count
      KESTO_ENV_ARG_PARAMETER);
    }

    // Same two-step search as in Arm_Servant_T: session context first, entity context second, and
    // INTERNAL when neither fits.
    template <typename T>
    CORBA::Object_ptr
    Feeder_Servant_T<T>::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::SessionContext_var sc =
      ::Components::SessionContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      if (! CORBA::is_nil (sc.in ()))
      {
        return sc->get_CCM_object (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      ::Components::EntityContext_var ec =
      ::Components::EntityContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      if (! CORBA::is_nil (ec.in ()))
      {
        return ec->get_CCM_object (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      // The 0 is the nil object reference given back where the throw macro returns instead of
      // throwing.
      KESTO_THROW_RETURN (CORBA::INTERNAL (), 0);
    }


    Grinder_Context::Grinder_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Grinder_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    Grinder_Context::~Grinder_Context (void)
    {
    }

    // Operations for Grinder receptacles and event sources,
    // defined in ::Parts::CCM_Grinder_Context.

    // VANTO-specific.

    Grinder_Context *
    Grinder_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // Null means that p is not a Grinder_Context, so callers have to test the result before use.
      return dynamic_cast<Grinder_Context *> (p);
    }

    GrinderHome_Servant::GrinderHome_Servant (
    ::Parts::CCM_GrinderHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    GrinderHome_Servant::~GrinderHome_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" INCLUDES_SVNT_Export ::PortableServer::Servant
    createGrinderHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      if (p == 0)
      {
        return 0;
      }

      ::Parts::CCM_GrinderHome_var x =
      ::Parts::CCM_GrinderHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // Tells a home executor of the wrong type apart from a usable one before a servant is built
      // around it.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      return new
      GrinderHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

