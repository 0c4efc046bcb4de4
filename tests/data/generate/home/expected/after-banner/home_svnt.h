/*
 * Binds the Bank::Account interfaces to the VANTO container templates. The types build on one
 * another: Account_Context is a template argument of Account_Servant, which is in turn a template
 * argument of AccountHome_Servant, so their order matters. createAccountHome_Servant produces the
 * home servant, and the home's factory operations return Account references. Clients come in
 * through the POA_Bank skeletons, while CCM_Account and CCM_AccountHome are the executor
 * interfaces behind them.
 */
#ifndef VANTO_GLUE_SESSION_HOME_SVNT_H
#define VANTO_GLUE_SESSION_HOME_SVNT_H

#include /**/ "kesto/pre.h"

#include "homeEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace Bank
{
  namespace CIDL_AccountImpl
  {
    // Breaks a cycle: the context names the servant as a template argument and the servant names
    // the context. Context_Impl is therefore instantiated while Account_Servant is incomplete, so
    // its class definition must not need the servant's size or members.
    class Account_Servant;

    // Context through which an Account executor reaches its container and connections. The base is
    // virtual, so a class derived from this one has to construct it itself.
    class HOME_SVNT_Export Account_Context
      : public virtual VANTO::Context_Impl<
          ::Bank::CCM_Account_Context,
          Account_Servant,
          ::Bank::Account,
          ::Bank::Account_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Account_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Bank::CCM_Account_Context,
          Account_Servant,
          ::Bank::Account,
          ::Bank::Account_var
        > ctx_svnt_base;

      // sv is a plain pointer to the servant this context belongs to; it goes on to ctx_svnt_base
      // along with the home and the container.
      Account_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Account_Servant *sv);

      virtual ~Account_Context (void);

      // Operations for Account receptacles and event sources,
      // defined in ::Bank::CCM_Account_Context.

      // VANTO-specific.

      static Account_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      protected:
    };

    // Servant for one Account component. It needs the complete Account_Context above, and it
    // implements the client-facing skeleton as well as the generic CCM port operations, which pick
    // a port by its name string.
    class HOME_SVNT_Export Account_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Bank::Account,
          ::Bank::CCM_Account,
          ::Bank::CCM_Account_var,
          Account_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Bank::Account,
          ::Bank::CCM_Account,
          ::Bank::CCM_Account_var,
          Account_Context
        > comp_svnt_base;

      // hs has the non-template base type, which lets this class compile before
      // AccountHome_Servant is declared. AccountHome_Servant converts to it because that base is
      // among its own.
      Account_Servant (
      ::Bank::CCM_Account_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~Account_Servant (void);

      // Takes the whole set of configuration values in one call, unlike the balance setter, which
      // changes a single attribute.
      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      // Public port operations.

      // Component attribute operations.

      virtual ::CORBA::Double
      balance (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Setter half of the balance attribute. The CORBA mapping gives both accessors one name, so
      // only the argument tells them apart.
      virtual void
      balance (
      ::CORBA::Double balance
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Operations for Receptacles interface.

      virtual ::Components::Cookie *
      connect (
      const char *name,
      CORBA::Object_ptr connection
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection,
      ::Components::AlreadyConnected,
      ::Components::ExceededConnectionLimit));

      // ck is the cookie that connect returned. In CCM a receptacle with several connections needs
      // it to tell which one to drop, hence CookieRequired; the removed reference is handed back
      // to the caller.
      virtual CORBA::Object_ptr
      disconnect (
      const char *name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection,
      ::Components::CookieRequired,
      ::Components::NoConnection));

      // Operations for Events interface.

      virtual ::Components::Cookie *
      subscribe (
      const char *publisher_name,
      ::Components::EventConsumerBase_ptr subscriber
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection,
      ::Components::ExceededConnectionLimit));

      // Takes the cookie from subscribe, since a CCM publisher may have many consumers and the
      // port name alone does not single one out.
      virtual ::Components::EventConsumerBase_ptr
      unsubscribe (
      const char *publisher_name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

      // Returns no cookie: a CCM emitter holds at most one consumer, so the port name is enough.
      // That is also why AlreadyConnected is listed here and ExceededConnectionLimit is not.
      virtual void
      connect_consumer (
      const char *emitter_name,
      ::Components::EventConsumerBase_ptr consumer
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection));

      // VANTO specific operations on the servant 
      CORBA::Object_ptr
      get_facet_executor (
      const char *name
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException));

      private:

      // A bare pointer, so the field itself neither copies nor frees the characters; they must
      // stay alive for as long as it is read.
      const char *ins_name_;

      private:

      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Servant for the Account home. The executor_ member and _vanto_activate_component used by its
    // methods are inherited, and the last template argument sets the servant type that goes with
    // the home's components.
    class HOME_SVNT_Export AccountHome_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA_Bank::AccountHome,
          ::Bank::CCM_AccountHome,
          ::Bank::CCM_AccountHome_var,
          ::Bank::Account,
          ::Bank::Account_var,
          ::Bank::CCM_Account,
          ::Bank::CCM_Account_var,
          Account_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA_Bank::AccountHome,
          ::Bank::CCM_AccountHome,
          ::Bank::CCM_AccountHome_var,
          ::Bank::Account,
          ::Bank::Account_var,
          ::Bank::CCM_Account,
          ::Bank::CCM_Account_var,
          Account_Servant
        > home_svnt_base;

      // Only the executor, name and container are needed; createAccountHome_Servant passes an
      // executor it has already narrowed and found not to be nil.
      AccountHome_Servant (
      ::Bank::CCM_AccountHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~AccountHome_Servant (void);

      // Home operations.

      virtual void
      audit (
      ::CORBA::Boolean full
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Bank::Closed));

      // Ownership of the returned string moves to the caller.
      virtual char *
      report (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Home factory and finder operations.

      virtual ::Bank::Account_ptr
      open (
      const char * owner,
      ::CORBA::Double deposit
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Bank::Closed));

      // Follows the same steps as open but lists no Bank::Closed, so an executor may report only
      // system exceptions through it.
      virtual ::Bank::Account_ptr
      open_empty (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The definition raises CORBA::NO_IMPLEMENT, which the SystemException entry covers.
      virtual ::Bank::Account_ptr
      lookup (
      ::CORBA::Long number
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Bank::Missing,
      ::Bank::Closed));

      // Like lookup, raises CORBA::NO_IMPLEMENT and does not reach the executor.
      virtual ::Bank::Account_ptr
      any_one (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Attribute operations.

      virtual char *
      branch (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Paired with the getter above; the executor receives the same pointer, which the caller
      // still owns.
      virtual void
      branch (
      const char * branch
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Has no setter overload, so clients can read the count but not assign it.
      virtual ::CORBA::Long
      count (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // The order is executor, container, name, which differs from the AccountHome_Servant
    // constructor. C linkage carries no type information, so code that finds this symbol by name
    // must cast it to exactly this signature.
    extern "C" HOME_SVNT_Export ::PortableServer::Servant
    createAccountHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_HOME_SVNT_H */

