/*
 * Implements the servant glue for the component M::Meter: its Counter facet, its context and its
 * home. Facet calls go straight to the executor held by the servant, with arguments, results and
 * the environment passed on unchanged. Finding the owning component instead goes through the
 * stored context, tried first as a session context and then as an entity context. The home enters
 * through an extern "C" factory that narrows a general executor and returns 0 if it cannot.
 */
#include "interface_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace M
{
  namespace CIDL_MeterImpl
  {
    // Each _duplicate gives the servant a reference of its own, so the caller may release its
    // arguments once construction is done.
    template <typename T>
    Counter_Servant_T<T>::Counter_Servant_T (
    ::M::CCM_Counter_ptr executor,
    ::Components::CCMContext_ptr c)
    : executor_ (::M::CCM_Counter::_duplicate (executor)),
    ctx_ (::Components::CCMContext::_duplicate (c))
    {
    }

    // Nothing to release by hand: the references taken in the constructor are dropped by the
    // members that hold them.
    template <typename T>
    Counter_Servant_T<T>::~Counter_Servant_T (void)
    {
    }

    template <typename T>
    ::CORBA::Long
    Counter_Servant_T<T>::count (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->count (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Setter half of the attribute, told apart from the getter by its parameter. That parameter
    // hides the method name in the body, which does no harm because the call goes through
    // executor_.
    template <typename T>
    void
    Counter_Servant_T<T>::count (
    ::CORBA::Long count
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->count (
      count
      KESTO_ENV_ARG_PARAMETER);
    }

    // The string comes back from the executor uncopied. Under the CORBA mapping a returned char *
    // belongs to the caller, so the executor must return an allocated string and not a pointer to
    // its own storage.
    template <typename T>
    char *
    Counter_Servant_T<T>::label (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->label (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Short
    Counter_Servant_T<T>::level (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::M::E1))
    {
      return this->executor_->level (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Double
    Counter_Servant_T<T>::rate (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::M::E1,
    ::M::E2))
    {
      return this->executor_->rate (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Lists E2 but not E1, unlike the getter, so an executor's setter must not let E1 escape.
    template <typename T>
    void
    Counter_Servant_T<T>::rate (
    ::CORBA::Double rate
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::M::E2))
    {
      this->executor_->rate (
      rate
      KESTO_ENV_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::ULong
    Counter_Servant_T<T>::limit (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->limit (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    void
    Counter_Servant_T<T>::limit (
    ::CORBA::ULong limit
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::M::E1))
    {
      this->executor_->limit (
      limit
      KESTO_ENV_ARG_PARAMETER);
    }

    template <typename T>
    void
    Counter_Servant_T<T>::reset (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->reset (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Shows the three CORBA passing modes: a is "in" by value, b is "out" and needs no initial
    // value, and c is "inout", read and then possibly changed.
    template <typename T>
    ::CORBA::Long
    Counter_Servant_T<T>::add (
    ::CORBA::Long a,
    ::CORBA::Long_out b,
    ::CORBA::Long & c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::M::E1,
    ::M::E2))
    {
      // b and c are passed through as they are, so what the executor writes lands directly in the
      // caller's variables.
      return this->executor_->add (
      a,
      b,
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    template <typename T>
    void
    Counter_Servant_T<T>::ping (
    const char * who
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->ping (
      who
      KESTO_ENV_ARG_PARAMETER);
    }

    template <typename T>
    CORBA::Object_ptr
    Counter_Servant_T<T>::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::SessionContext_var sc =
      ::Components::SessionContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      // The narrow may have failed, so its outcome is checked before sc is used; nil is the value
      // handed back in that case.
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      // A nil result means the context is of another kind, which is not an error yet.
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

      // Reached only when ctx_ is neither a session nor an entity context, so there is no
      // component to return.
      KESTO_THROW_RETURN (CORBA::INTERNAL (), 0);
    }


    // An initializer may name only direct or virtual bases, and virtual bases are built by the
    // most derived class. Context_Impl_Base therefore gets h and c here, besides the arguments
    // given to ctx_svnt_base.
    Meter_Context::Meter_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Meter_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    Meter_Context::~Meter_Context (void)
    {
    }

    // Operations for Meter receptacles and event sources,
    // defined in ::M::CCM_Meter_Context.

    // VANTO-specific.

    Meter_Context *
    Meter_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // Yields null when p is null or is some other kind of context, so callers must test the
      // result. No reference is added: the pointer is good only while p's object is kept alive.
      return dynamic_cast<Meter_Context *> (p);
    }

    // The base takes the container before the name, the reverse of this constructor's own order.
    MeterHome_Servant::MeterHome_Servant (
    ::M::CCM_MeterHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    MeterHome_Servant::~MeterHome_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" INTERFACE_SVNT_Export ::PortableServer::Servant
    createMeterHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      // A null executor ends the call before any narrowing is tried.
      if (p == 0)
      {
        return 0;
      }

      ::M::CCM_MeterHome_var x =
      ::M::CCM_MeterHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // Nil here means p is a home executor, but not for MeterHome; the caller sees the same 0 as
      // for a null p.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // x releases its reference on return, so the new servant must hold its own.
      return new
      MeterHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

