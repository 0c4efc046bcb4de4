/*
 * Implements the servants that stand between clients and the account executors, plus the context
 * handed to each account. An account servant builds its context, gives it to the executor and then
 * sets up its ports; later client calls first activate the component and then go to the executor.
 * The account has no named ports, so the operations that take a port name reject it or return nil.
 * The home servant forwards to the home executor and turns the executors it gets back into client
 * references. A C-linkage factory builds the home servant from a general home executor.
 */
#include "home_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Dynamic_Component_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace Bank
{
  namespace CIDL_AccountImpl
  {
    // Context_Impl_Base is a virtual base, so this most derived class constructs it directly, and
    // it is built before the other two bases. Those bases each receive the same home, container
    // and servant.
    Account_Context::Account_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Account_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv),
        ug_ctx_svnt_base (h, c, sv)
    {
    }

    Account_Context::~Account_Context (void)
    {
    }

    // Operations for Account receptacles and event sources,
    // defined in ::Bank::CCM_Account_Context.

    // Operations defined in ::Bank::CCM_Account_Context
    // that enable component swapping in the container

    ::Components::ConsumerDescriptions *
    Account_Context::get_registered_consumers (
    const char *publisher_name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection))
    {
      // Tested separately so that a null name is refused before any code could compare it as a
      // string.
      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      ::Components::ConsumerDescriptions *tmp = 0;
      ::Components::ConsumerDescriptions_var retval;
      CORBA::ULong _vanto_index = 0;
      CORBA::ULong _vanto_size = 0;
      // The locals serve per-publisher branches, and the account publishes nothing. These macros
      // mark them as used, which keeps compilers from warning.
      KESTO_UNUSED_ARG (tmp);
      KESTO_UNUSED_ARG (retval);
      KESTO_UNUSED_ARG (_vanto_index);
      KESTO_UNUSED_ARG (_vanto_size);

      // With no publishers, no name can match. Asking for "readings", for example, gives
      // InvalidName just as a null name does.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    // VANTO-specific.

    Account_Context *
    Account_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // Gives null when p is null or is not an Account_Context. Unlike the usual CORBA _narrow, it
      // adds no reference, so the result must not be released on its own account.
      return dynamic_cast<Account_Context *> (p);
    }

    // The name pointer is stored as given, without a copy, so the caller's string has to outlive
    // its use by the servant.
    Account_Servant::Account_Servant (
    ::Bank::CCM_Account_ptr exe,
    ::Components::CCMHome_ptr h,
    const char *ins_name,
    ::VANTO::Home_Servant_Impl_Base *hs,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base (h, hs, c)),
        comp_svnt_base (exe, h, hs, c),
        ins_name_ (ins_name)
    {
      // The context must exist before the executor is given it below. It also receives this
      // servant's pointer while the servant is still under construction, so it should not call
      // back yet.
      KESTO_NEW (
      this->context_,
      Account_Context (h, c, this));

      // The steps run in order and each check leaves the block on an exception. If
      // set_session_context raises, for instance, the port tables are not populated. The handler
      // ends the exception here, so the constructor itself still completes.
      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // Only an executor that narrows to SessionComponent gets a context. For Account_exec_i
          // this call stores the pointer that its later work relies on.
          scom->set_session_context (
          this->context_
          KESTO_ENV_ARG_PARAMETER);
          KESTO_TRY_CHECK;
        }

        this->populate_port_tables (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
        KESTO_TRY_CHECK;
      }

      KESTO_CATCHANY
      {
      }

      KESTO_ENDTRY;
    }

    Account_Servant::~Account_Servant (void)
    {
    }

    void
    Account_Servant::set_attributes (
    const ::Components::ConfigValues &descr
    KESTO_ENV_ARG_DECL)
    {
      KESTO_ENV_EMIT_CODE (KESTO_UNUSED_ARG (KESTO_TRY_ENV));

      // Activation precedes the loop because the loop changes executor state. The balance setter
      // activates again, so activate_component has to tolerate repeated calls on one servant.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      // Entries are applied in list order, so if a name occurs twice the later value is the one
      // that remains. An empty list only activates the component.
      for (CORBA::ULong i = 0;
       i < descr.length ();
       ++i)
      {
        const char *descr_name = descr[i]->name ();
        ::CORBA::Any &descr_value = descr[i]->value ();

        // For an entry named "balance" holding the Double 12.5, the extraction sets the local to
        // 12.5 and the setter passes it to the executor. The comparison is case-sensitive, and
        // other names are passed over without an error.
        if (KESTO_OS::strcmp (descr_name, "balance") == 0)
        {
          ::CORBA::Double _vanto_extract_val = 0;
          descr_value >>= _vanto_extract_val;
          this->balance (_vanto_extract_val);
          // Goes straight to the next entry, so further attribute tests added below would not run
          // for one already handled.
          continue;
        }

        KESTO_UNUSED_ARG (descr_name);
        KESTO_UNUSED_ARG (descr_value);
      }
    }

    ::Components::Cookie *
    Account_Servant::connect (
    const char *name,
    ::CORBA::Object_ptr connection
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection,
    ::Components::AlreadyConnected,
    ::Components::ExceededConnectionLimit))
    {
      // Activation comes before the name is examined, so even a call that ends in InvalidName
      // activates the component.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // If the component has no receptacles, this will be unused.
      KESTO_UNUSED_ARG (connection);

      if (name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      // The account has no receptacles, so every non-null name is refused as well, and connection
      // is never used.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    CORBA::Object_ptr
    Account_Servant::disconnect (
    const char *name,
    ::Components::Cookie * ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection,
    ::Components::CookieRequired,
    ::Components::NoConnection))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      if (name == 0)
      {
        // The second argument is the value returned when exceptions are carried in the
        // environment, so it has to suit the return type: a nil object here, 0 for a cookie.
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::CORBA::Object::_nil ());
      }

      // No receptacle means nothing to disconnect, whatever cookie is supplied.
      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::CORBA::Object::_nil ());

      KESTO_UNUSED_ARG (ck);
    }

    void
    Account_Servant::connect_consumer (
    const char * emitter_name,
    ::Components::EventConsumerBase_ptr consumer
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      if (emitter_name == 0)
      {
        // A null emitter name gives BAD_PARAM, while a null name in connect or subscribe gives
        // InvalidName. Callers that tell errors apart see this difference.
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      KESTO_UNUSED_ARG (consumer);
      // Reached by any non-null name, because the account has no emitters.
      KESTO_THROW (::Components::InvalidName ());
    }

    ::Components::Cookie *
    Account_Servant::subscribe (
    const char *publisher_name,
    ::Components::EventConsumerBase_ptr subscribe
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection,
    ::Components::ExceededConnectionLimit))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // Just in case there are no if blocks
      KESTO_UNUSED_ARG (subscribe);

      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      // The account publishes no events, so no subscription is recorded and no cookie is ever
      // issued.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    ::Components::EventConsumerBase_ptr
    Account_Servant::unsubscribe (
    const char *publisher_name,
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Components::EventConsumerBase::_nil ());

      // Just in case there are no if blocks
      KESTO_UNUSED_ARG (ck);

      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::Components::EventConsumerBase::_nil ());
      }

      // Since subscribe never issues a cookie, there is no subscription that ck could identify.
      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::Components::EventConsumerBase::_nil ());
    }

    CORBA::Object_ptr
    Account_Servant::get_facet_executor (
    const char *name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      // InvalidName is a user exception and this method may raise only system exceptions, so a
      // null name is reported as BAD_PARAM.
      if (name == 0)
      {
        KESTO_THROW_RETURN (
        ::CORBA::BAD_PARAM (),
        ::CORBA::Object::_nil ());
      }

       // The account has no facets. An unknown name is answered with nil rather than an exception,
       // so callers must test the result.
       return CORBA::Object::_nil ();
    }

    // Supported operations.

    // Component attribute operations.

    ::CORBA::Double
    Account_Servant::balance (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The executor is consulted only after activation has succeeded; if activation fails, the
      // check returns without calling it.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0.0);

      return this->executor_->balance (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    Account_Servant::balance (
    ::CORBA::Double balance
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Same order as the getter, so a value never reaches the executor of a component that failed
      // to activate.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      this->executor_->balance (
      balance
      KESTO_ENV_ARG_PARAMETER);
    }

    // Private method to populate the port tables.
    void
    Account_Servant::populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // With no facets or consumers there is nothing to register, and the environment argument
      // goes unused.
      KESTO_ENV_ARG_NOT_USED;
      ::CORBA::Object_var obj_var;
      ::Components::EventConsumerBase_var ecb_var;
    }

    // The virtual base is again constructed here by the most derived class. The last string is the
    // component's CORBA repository id, in the standard form of IDL, scoped name and version, so it
    // must change if the interface is renamed or moved.
    AccountHome_Servant::AccountHome_Servant (
    ::Bank::CCM_AccountHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name, "AccountImpl_Bank_Account", "IDL:Bank/Account:1.0")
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
      // Forwards directly; a Closed raised by the executor is in this method's exception list and
      // can reach the client.
      this->executor_->audit (
      full
      KESTO_ENV_ARG_PARAMETER);
    }

    char *
    AccountHome_Servant::report (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The string passes through unchanged, and so does the duty to free it.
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
      // Stops before the narrow if the executor raised an exception, since the reference would
      // then mean nothing.
      KESTO_CHECK_RETURN (::Bank::Account::_nil ());

      ::Bank::CCM_Account_var _vanto_comp =
      ::Bank::CCM_Account::_narrow (
      _vanto_ec.in ()
      KESTO_ENV_ARG_PARAMETER);

      KESTO_CHECK_RETURN (::Bank::Account::_nil ());

      // Turns the executor into a client reference. For a deposit of 50.0, the executor's open
      // makes the component, the narrow gives its account type, and this call returns the Account.
      // Both _var locals release their references on return, so in () only lends the executor for
      // the call.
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

      KESTO_CHECK_RETURN (::Bank::Account::_nil ());

      // Same path as open, but without arguments. The component must be narrowed first because
      // activation works on the account type, not on EnterpriseComponent.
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
      // Raised for every number, so the executor's lookup is not called from here.
      KESTO_THROW_RETURN (
      ::CORBA::NO_IMPLEMENT (),
      ::Bank::Account::_nil ());
    }

    ::Bank::Account_ptr
    AccountHome_Servant::any_one (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Answers as lookup does, without consulting the executor.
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
      // Unlike audit and report, the attribute operations of the home activate it before
      // forwarding.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      return this->executor_->branch (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    AccountHome_Servant::branch (
    const char * branch
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      // The string is lent to the executor for this call only; one that wants to keep it makes a
      // copy.
      this->executor_->branch (
      branch
      KESTO_ENV_ARG_PARAMETER);
    }

    ::CORBA::Long
    AccountHome_Servant::count (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // A result of 0 can be a real count, so a failed activation has to be recognised by the
      // exception, not by the value.
      return this->executor_->count (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    extern "C" HOME_SVNT_Export ::PortableServer::Servant
    createAccountHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      // A null executor produces a null servant rather than an exception, so callers must test the
      // result.
      if (p == 0)
      {
        return 0;
      }

      ::Bank::CCM_AccountHome_var x =
      ::Bank::CCM_AccountHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // The narrow gives nil when p is some other kind of home executor, and that case also
      // returns 0.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // The name and container change places between this function's parameters and the
      // constructor's. x drops its reference on return, so the servant needs a reference of its
      // own to the executor. The caller takes charge of the new servant.
      return new
      AccountHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

