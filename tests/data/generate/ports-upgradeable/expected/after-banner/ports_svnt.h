/*
 * Declares the servants that stand between CORBA callers and the executors of a Store component,
 * its till facet, its returns consumer and its home. The C-linkage factory at the end gives out
 * the home servant, whose base is parameterised with Store_Servant, whose own base is
 * parameterised with Store_Context. Callers connect receptacles and subscribe consumers on
 * Store_Servant, by port name or through typed methods. The fields for those connections live in
 * Store_Context, whose protected members the servant can reach as a friend. The same context class
 * also declares the operations that fetch connected references and push events, so both directions
 * depend on one set of fields.
 */
#ifndef VANTO_GLUE_SESSION_PORTS_SVNT_H
#define VANTO_GLUE_SESSION_PORTS_SVNT_H

#include /**/ "kesto/pre.h"

#include "portsEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Swapping_Container.h"
#include "vanto/Upgradeable_Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Swapping_Servant_Home_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace Shop
{
  namespace CIDL_StoreImpl
  {
    // Facet servant that pairs the POA skeleton for Till with an executor and a context. T appears
    // nowhere in the declaration, so the argument does not alter the members. Both fields are _var
    // types, which release their reference on destruction; a constructor that stores a borrowed
    // _ptr in them must therefore duplicate it first.
    template <typename T>
    class Till_Servant_T
    : public virtual POA_Shop::Till
    {
      public:
      Till_Servant_T (
      ::Shop::CCM_Till_ptr executor,
      ::Components::CCMContext_ptr ctx);

      virtual ~Till_Servant_T (void);

      // The environment macro stands alone here because there is no other parameter. Methods that
      // do have parameters use the ARG form and write no comma before it, so that macro has to
      // bring its own comma or expand to nothing. Adding a comma by hand would break one of those
      // cases.
      virtual void
      open (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::Shop::CCM_Till_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    // Fixes the template parameter to int, which gives other code one concrete name for the facet
    // servant.
    typedef PORTS_SVNT_Export Till_Servant_T<int> Till_Servant;
    // Declared ahead because the two classes refer to each other: Store_Context names
    // Store_Servant as a template argument, a friend and a constructor parameter, while
    // Store_Servant is defined later with Store_Context as an argument of its own base.
    class Store_Servant;

    // Per-component context that holds the peers connected to the Store ports. Reading connections
    // and pushing events is public, while changing connections is protected, so outside code has
    // to go through Store_Servant. The two typedefs in the class repeat template argument lists,
    // and the second must stay identical to the base list above it, or it would name a class that
    // is not a base.
    class PORTS_SVNT_Export Store_Context
      : public virtual VANTO::Upgradeable_Context_Impl<
          ::Shop::CCM_Store_Context,
          Store_Servant,
          ::Shop::Store,
          ::Shop::Store_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Store_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Shop::CCM_Store_Context,
          Store_Servant,
          ::Shop::Store,
          ::Shop::Store_var
        > ctx_svnt_base;

      /// Another hack for VC6.
      typedef VANTO::Upgradeable_Context_Impl<
          ::Shop::CCM_Store_Context,
          Store_Servant,
          ::Shop::Store,
          ::Shop::Store_var
        > ug_ctx_svnt_base;

      // The servant arrives as a plain pointer, so the signature itself transfers no reference
      // count for it.
      Store_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Store_Servant *sv);

      virtual ~Store_Context (void);

      // Operations for Store receptacles and event sources,
      // defined in ::Shop::CCM_Store_Context.

      virtual ::Shop::Ledger_ptr
      get_connection_ledger (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The receptacle is multiplex, so the result is a whole sequence and not one reference.
      // Under the CORBA C++ mapping the caller owns the returned sequence and must delete it or
      // hold it in a _var.
      virtual ::Shop::Store::auditorsConnections *
      get_connections_auditors (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The alarm port has a single consumer field, so an event pushed here has at most one typed
      // receiver.
      virtual void
      push_alarm (
      ::Shop::Alarm *ev
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Unlike the alarm port, sales can have many subscribers, and they are spread over two maps,
      // one for typed consumers and one for generic ones. A change to delivery has to consider
      // both maps.
      virtual void
      push_sales (
      ::Shop::Sale *ev
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Operations defined in ::Shop::CCM_Store_Context
      // that enable component swapping in the container

      virtual ::Components::ConsumerDescriptions *
      get_registered_consumers (
      const char *publisher_name
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

      // VANTO-specific.

      static Store_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      virtual void
      connect_ledger (
      ::Shop::Ledger_ptr
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection));

      // No cookie is needed, since a simplex receptacle has just one connection to drop;
      // NoConnection is declared for the case where there is none. The doubled parentheses around
      // the exception list keep its commas inside one macro argument.
      virtual ::Shop::Ledger_ptr
      disconnect_ledger (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      // Returns a cookie because several ledgers can be connected at once and the caller needs a
      // way to name this one later. Keep the cookie: disconnect_auditors takes nothing else to
      // identify the connection.
      virtual ::Components::Cookie *
      connect_auditors (
      ::Shop::Ledger_ptr
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit,
      ::Components::InvalidConnection));

      // Takes the cookie that connect_auditors gave out. A cookie that matches no connection is
      // what the declared InvalidConnection is for; there is no NoConnection here, unlike the
      // simplex case.
      virtual ::Shop::Ledger_ptr
      disconnect_auditors (
      ::Components::Cookie * ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      // An emitter accepts one consumer at a time, hence AlreadyConnected in the list and no
      // cookie in the result.
      virtual void
      connect_alarm (
      ::Shop::AlarmConsumer_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected));

      // Hands the former consumer back as a _ptr, which under the CORBA mapping the caller must
      // release.
      virtual ::Shop::AlarmConsumer_ptr
      disconnect_alarm (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      // Typed route into the publisher. The generic variant that follows takes any
      // EventConsumerBase instead, and is not virtual, so a derived class can hide it but not
      // override it.
      virtual ::Components::Cookie *
      subscribe_sales (
      ::Shop::SaleConsumer_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      // VANTO-specific.
      ::Components::Cookie *
      subscribe_sales_generic (
      ::Components::EventConsumerBase_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      // Returns a SaleConsumer reference, the element type of the typed map. A generic subscriber
      // is known only as an EventConsumerBase, so it would need narrowing before it could be
      // returned here.
      virtual ::Shop::SaleConsumer_ptr
      unsubscribe_sales (
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      protected:
      // Simplex ledger connection.
      ::Shop::Ledger_var
      vanto_uses_ledger_;

      // Multiplex auditors connection.
      KESTO_Active_Map_Manager<
      ::Shop::Ledger_var>
      vanto_uses_auditors_;

      ::Shop::AlarmConsumer_var
      vanto_emits_alarm_consumer_;

      // Typed subscribers; each entry is a _var, so an entry owns its reference and releases it
      // when destroyed.
      KESTO_Active_Map_Manager<
      ::Shop::SaleConsumer_var>
      vanto_publishes_sales_map_;

      // Subscribers known only by the base consumer type. They are kept apart because a reference
      // to EventConsumerBase cannot be stored as a SaleConsumer without narrowing.
      KESTO_Active_Map_Manager<
      ::Components::EventConsumerBase_var>
      vanto_publishes_sales_generic_map_;
    };

    // Component servant and public face of the Store ports. Each typed connect, disconnect and
    // subscribe method has a protected namesake in Store_Context with the same parameter types and
    // exceptions, so a signature change must be made in both classes. The string-keyed methods
    // further down offer the same ports to callers that know only a port name.
    class PORTS_SVNT_Export Store_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Shop::Store,
          ::Shop::CCM_Store,
          ::Shop::CCM_Store_var,
          Store_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Shop::Store,
          ::Shop::CCM_Store,
          ::Shop::CCM_Store_var,
          Store_Context
        > comp_svnt_base;

      // Brings together what the servant needs: the executor for the business logic, the home
      // reference, the instance name, the home servant and the session container.
      Store_Servant (
      ::Shop::CCM_Store_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~Store_Servant (void);

      // Uses the environment macro without defaults and has no exception specification, unlike the
      // neighbouring methods. Where that macro expands to a parameter, callers must pass it
      // explicitly.
      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      // Public port operations.

      virtual ::Shop::Till_ptr
      provide_till (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Public counterpart of the protected method in Store_Context. A second call without a
      // disconnect in between is the case for AlreadyConnected, as the port is simplex.
      virtual void
      connect_ledger (
      ::Shop::Ledger_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection));

      virtual ::Shop::Ledger_ptr
      disconnect_ledger (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      virtual ::Shop::Ledger_ptr
      get_connection_ledger (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Each successful connection yields its own cookie, which the caller owns as a returned
      // valuetype and needs for disconnect_auditors.
      virtual ::Components::Cookie *
      connect_auditors (
      ::Shop::Ledger_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit,
      ::Components::InvalidConnection));

      virtual ::Shop::Ledger_ptr
      disconnect_auditors (
      ::Components::Cookie * ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      virtual ::Shop::Store::auditorsConnections *
      get_connections_auditors (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Accepts the typed consumer; connect_consumer is the by-name route for a consumer known
      // only by its base type.
      virtual void
      connect_alarm (
      ::Shop::AlarmConsumer_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected));

      virtual ::Shop::AlarmConsumer_ptr
      disconnect_alarm (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      // Adds one more subscriber and does not replace an earlier one, which is why
      // ExceededConnectionLimit is declared here and AlreadyConnected is not.
      virtual ::Components::Cookie *
      subscribe_sales (
      ::Shop::SaleConsumer_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      // VANTO-specific.
      ::Components::Cookie *
      subscribe_sales_generic (
      ::Components::EventConsumerBase_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      virtual ::Shop::SaleConsumer_ptr
      unsubscribe_sales (
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      // Servant class for the returns consumer.
      class PORTS_SVNT_Export SaleConsumer_returns_Servant
      : public virtual POA_Shop::SaleConsumer
      {
        public:
        // Receives the component's own executor and context, because an event sink has no separate
        // executor: sales that arrive on this port are the component's business.
        SaleConsumer_returns_Servant (
        ::Shop::CCM_Store_ptr executor,
        ::Shop::CCM_Store_Context_ptr c);

        virtual ~SaleConsumer_returns_Servant (void);

        // Typed delivery, where the compiler already guarantees a Sale. The untyped push_event
        // below gets only an EventBase and so has to establish the type at run time, which
        // explains its extra BadEventType.
        virtual void
        push_Sale (
        ::Shop::Sale *evt
        KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
        KESTO_THROW_SPEC ((CORBA::SystemException));

        // Inherited from ::Components::EventConsumerBase.
        virtual void
        push_event (::Components::EventBase *ev
        KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
        KESTO_THROW_SPEC ((
        ::CORBA::SystemException,
        ::Components::BadEventType));

        // VANTO-specific in ::Components::EventConsumerBase.
        virtual CORBA::Boolean
        vanto_is_substitutable (
        const char *event_repo_id
        KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
        KESTO_THROW_SPEC ((CORBA::SystemException));

        // Get component implementation.
        virtual CORBA::Object_ptr
        _get_component (
        KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
        KESTO_THROW_SPEC ((CORBA::SystemException));

        protected:
        ::Shop::CCM_Store_var
        executor_;

        ::Shop::CCM_Store_Context_var
        ctx_;
      };

      // The reference has a matching _var field, consumes_returns_, as the till facet has
      // provide_till_.
      virtual ::Shop::SaleConsumer_ptr
      get_consumer_returns (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Component attribute operations.

      virtual char *
      name (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Attribute setter, told apart from the getter of the same name only by its argument. The
      // string is an in parameter and stays the caller's, so it must be copied if kept.
      virtual void
      name (
      const char * name
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // There is no overload taking a value, so the attribute is read-only to clients.
      virtual ::CORBA::Long
      size (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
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

      // Serves both kinds of receptacle by name. A simplex port such as ledger needs no cookie,
      // while a multiplex port such as auditors does; CookieRequired covers a null cookie in the
      // second case and NoConnection an empty simplex port.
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

      // Applies to publishers, where the cookie picks out one subscriber among many.
      virtual ::Components::EventConsumerBase_ptr
      unsubscribe (
      const char *publisher_name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

      // Applies to emitters. It returns no cookie because an emitter has one consumer at most.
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

      ::Shop::Till_var
      provide_till_;

      ::Shop::SaleConsumer_var
      consumes_returns_;

      // A plain pointer, unlike the _var fields above, so nothing is released for it
      // automatically.
      const char *ins_name_;

      private:

      // The two private _i helpers that follow mirror provide_till and get_consumer_returns but
      // return the base types Object and EventConsumerBase, so ports of unlike type can be handled
      // in one way.
      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_till_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::Components::EventConsumerBase_ptr
      get_consumer_returns_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Home servant for Store. The container-facing behaviour comes from the base template, and the
    // class adds only construction, destruction and a typedef. The typedef must list the same
    // eight arguments in the same order as the base.
    class PORTS_SVNT_Export StoreHome_Servant
      : public virtual VANTO::Swapping_Home_Servant_Impl<
          POA_Shop::StoreHome,
          ::Shop::CCM_StoreHome,
          ::Shop::CCM_StoreHome_var,
          ::Shop::Store,
          ::Shop::Store_var,
          ::Shop::CCM_Store,
          ::Shop::CCM_Store_var,
          Store_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Swapping_Home_Servant_Impl<
          POA_Shop::StoreHome,
          ::Shop::CCM_StoreHome,
          ::Shop::CCM_StoreHome_var,
          ::Shop::Store,
          ::Shop::Store_var,
          ::Shop::CCM_Store,
          ::Shop::CCM_Store_var,
          Store_Servant
        > home_svnt_base;

      // The name comes before the container here, whereas the factory below takes the container
      // first.
      StoreHome_Servant (
      ::Shop::CCM_StoreHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~StoreHome_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      // Attribute operations.
    };

    // C linkage gives the function an unmangled symbol that can be looked up by name in a loaded
    // library. The enclosing namespaces do not qualify that symbol, so the name must be unique in
    // the whole program. The executor arrives as a HomeExecutorBase and has to be narrowed to
    // CCM_StoreHome before it suits the StoreHome_Servant constructor.
    extern "C" PORTS_SVNT_Export ::PortableServer::Servant
    createStoreHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_PORTS_SVNT_H */

