/*
 * Puts CORBA servants in front of the executors that hold the logic of the Account home.
 * createAccountHome_Servant is the entry point: it narrows a generic home executor and wraps it in
 * an AccountHome_Servant, whose plain operations and attributes pass straight through to
 * executor_. The open and open_empty factories go further: they take the component made by the
 * executor, narrow it to CCM_Account and hand it to _vanto_activate_component, which yields the
 * client's reference. Where more work follows a call that can raise, KESTO_CHECK_RETURN ends the
 * sequence early.
 */
#include "home_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace Bank
{
  namespace CIDL_AccountImpl
  {
    // Context_Impl_Base is initialized here although it is not a direct base. C++ permits that
    // only for a virtual base, which the most derived class has to construct itself.
    Account_Context::Account_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Account_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    Account_Context::~Account_Context (void)
    {
    }

    // Operations for Account receptacles and event sources,
    // defined in ::Bank::CCM_Account_Context.

    // VANTO-specific.

    Account_Context *
    Account_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // Yields null when p is null or is not an Account_Context. The cast adds no reference, so
      // the result lives only as long as p does.
      return dynamic_cast<Account_Context *> (p);
    }

    // The instance name comes before the container here, but home_svnt_base takes them the other
    // way round.
    AccountHome_Servant::AccountHome_Servant (
    ::Bank::CCM_AccountHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    AccountHome_Servant::~AccountHome_Servant (void)
    {
    }

    // Home operations.

    void
    AccountHome_Servant::audit (
    ::CORBA::Boolean full
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Bank::Closed))
    {
      // No comma is written before KESTO_ENV_ARG_PARAMETER, because the macro has to supply it
      // whenever it expands to an argument.
      this->executor_->audit (
      full
      KESTO_ENV_ARG_PARAMETER);
    }

    char *
    AccountHome_Servant::report (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The string is passed on uncopied; under the CORBA C++ mapping the caller then owns it and
      // frees it with CORBA::string_free.
      return this->executor_->report (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Home supported interface operations.

    // Home factory and finder operations.

    ::Bank::Account_ptr
    AccountHome_Servant::open (
    const char * owner,
    ::CORBA::Double deposit
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Bank::Closed))
    {
      ::Components::EnterpriseComponent_var _vanto_ec =
      this->executor_->open (
      owner,
      deposit
      KESTO_ENV_ARG_PARAMETER);
      // Stops before the narrow if the executor's open raised, since _vanto_ec then holds no
      // usable component.
      KESTO_CHECK_RETURN (::Bank::Account::_nil ());

      ::Bank::CCM_Account_var _vanto_comp =
      ::Bank::CCM_Account::_narrow (
      _vanto_ec.in ()
      KESTO_ENV_ARG_PARAMETER);

      KESTO_CHECK_RETURN (::Bank::Account::_nil ());

      // in () only lends the pointer: both _var objects release their references when this
      // function returns.
      return this->_vanto_activate_component (
      _vanto_comp.in ()
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Bank::Account_ptr
    AccountHome_Servant::open_empty (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EnterpriseComponent_var _vanto_ec =
      this->executor_->open_empty (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Bank::Account::_nil ());

      ::Bank::CCM_Account_var _vanto_comp =
      ::Bank::CCM_Account::_narrow (
      _vanto_ec.in ()
      KESTO_ENV_ARG_PARAMETER);

      // Covers an exception from the narrow, as the check above covers only the executor call.
      KESTO_CHECK_RETURN (::Bank::Account::_nil ());

      return this->_vanto_activate_component (
      _vanto_comp.in ()
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Bank::Account_ptr
    AccountHome_Servant::lookup (
    ::CORBA::Long number
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Bank::Missing,
    ::Bank::Closed))
    {
      // Raised for any number, without asking the executor; the nil reference just satisfies the
      // return type.
      KESTO_THROW_RETURN (
      ::CORBA::NO_IMPLEMENT (),
      ::Bank::Account::_nil ());
    }

    ::Bank::Account_ptr
    AccountHome_Servant::any_one (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      KESTO_THROW_RETURN (
      ::CORBA::NO_IMPLEMENT (),
      ::Bank::Account::_nil ());
    }

    // Home attribute operations.

    char *
    AccountHome_Servant::branch (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->branch (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    AccountHome_Servant::branch (
    const char * branch
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The parameter hides the method name branch in this body, but the call is looked up in the
      // executor's class and so still finds the setter.
      this->executor_->branch (
      branch
      KESTO_ENV_ARG_PARAMETER);
    }

    ::CORBA::Long
    AccountHome_Servant::count (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->count (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Returns 0 for a null p, for a failed narrow and for an executor of another type, so callers
    // must test the result. C linkage keeps the symbol name plain, which lets it be looked up by
    // name in a shared library.
    extern "C" HOME_SVNT_Export ::PortableServer::Servant
    createAccountHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      if (p == 0)
      {
        return 0;
      }

      ::Bank::CCM_AccountHome_var x =
      ::Bank::CCM_AccountHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // A narrow to the wrong type gives nil without raising, so the check above does not catch
      // it.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // The caller receives the new servant. x drops its own reference on return, so the servant
      // cannot rely on that one.
      return new
      AccountHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

