/*
 * Declares the servants through which the Shed component of module Yard is reached: its Door
 * facets, its pings event consumer, its doors receptacle and its home. A client call arrives at a
 * servant class, which holds or is given the matching executor. Shed_Context keeps the doors
 * connections in a map, and Shed_Servant is its friend, so the public connection operations on the
 * servant can reach that protected state. Facets and the consumer are offered both through typed
 * operations and through private variants that return a general reference. createShedHome_Servant
 * is the exported C entry point for the home.
 */
#ifndef VANTO_GLUE_SESSION_INHERITED_SVNT_H
#define VANTO_GLUE_SESSION_INHERITED_SVNT_H

#include /**/ "kesto/pre.h"

#include "inheritedEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace Yard
{
  namespace CIDL_ShedImpl
  {
    // One servant class covers both Door facets, front and back, since nothing in it names a
    // particular port. The context is held as the general CCMContext, so anything specific to Shed
    // would need a narrow first. _get_component likewise returns a plain CORBA::Object_ptr that
    // the caller has to narrow.
    template <typename T>
    class Door_Servant_T
    : public virtual POA_Door
    {
      public:
      // Under the CORBA C++ mapping, a _var that receives a plain _ptr takes it over without
      // duplicating it. Borrowed arguments therefore need a duplicate before they go into
      // executor_ and ctx_, or the reference would be released once too often.
      Door_Servant_T (
      ::CCM_Door_ptr executor,
      ::Components::CCMContext_ptr ctx);

      virtual ~Door_Servant_T (void);

      virtual void
      shut (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::CCM_Door_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    // T appears in none of the members above, so int merely selects one instantiation. Another
    // argument would give a separate, incompatible type with the same behaviour.
    typedef INHERITED_SVNT_Export Door_Servant_T<int> Door_Servant;
    // Shed_Context and Shed_Servant refer to each other, and this declaration breaks the cycle.
    // Until the full definition follows, Shed_Context can hold or pass pointers to the servant but
    // its class body cannot use the servant's members.
    class Shed_Servant;

    // The operations that change the doors connections are protected, while get_connections_doors
    // is public. Component code that holds the context can thus list the connections, and changing
    // them is left to the friend Shed_Servant. Friendship is not inherited, so a class derived
    // from Shed_Servant gains no such access.
    class INHERITED_SVNT_Export Shed_Context
      : public virtual VANTO::Context_Impl<
          ::Yard::CCM_Shed_Context,
          Shed_Servant,
          ::Yard::Shed,
          ::Yard::Shed_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Shed_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Yard::CCM_Shed_Context,
          Shed_Servant,
          ::Yard::Shed,
          ::Yard::Shed_var
        > ctx_svnt_base;

      Shed_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Shed_Servant *sv);

      virtual ~Shed_Context (void);

      // Operations for Shed receptacles and event sources,
      // defined in ::Yard::CCM_Shed_Context.

      virtual ::Yard::Base::doorsConnections *
      get_connections_doors (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // VANTO-specific.

      static Shed_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      virtual ::Components::Cookie *
      connect_doors (
      ::Door_ptr
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit,
      ::Components::InvalidConnection));

      // The cookie identifies which of several doors connections to drop, so it must be one that
      // connect_doors handed out. The returned Door_ptr passes a reference to the caller, who has
      // to release it under the CORBA mapping.
      virtual ::Door_ptr
      disconnect_doors (
      ::Components::Cookie * ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      protected:
      // Multiplex doors connection.
      KESTO_Active_Map_Manager<
      ::Door_var>
      vanto_uses_doors_;
    };

    // Clients can reach the doors port in two ways: by the typed operations such as connect_doors,
    // or by the name-based connect and disconnect. The name-based exception lists contain
    // everything the typed ones declare, so an error from the typed call can pass through
    // unchanged. get_facet_executor declares just SystemException, so it cannot report an unknown
    // name as InvalidName the way connect can.
    class INHERITED_SVNT_Export Shed_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Yard::Shed,
          ::Yard::CCM_Shed,
          ::Yard::CCM_Shed_var,
          Shed_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Yard::Shed,
          ::Yard::CCM_Shed,
          ::Yard::CCM_Shed_var,
          Shed_Context
        > comp_svnt_base;

      Shed_Servant (
      ::Yard::CCM_Shed_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~Shed_Servant (void);

      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      virtual void
      shut (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Both shut and turn are also declared on ShedHome_Servant, and shut on the Door servant as
      // well. These are separate overrides on unrelated classes, so a change to one leaves the
      // others as they are.
      virtual void
      turn (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Public port operations.

      // Servant class for the pings consumer.
      class INHERITED_SVNT_Export PingConsumer_pings_Servant
      : public virtual POA_PingConsumer
      {
        public:
        // The executor and context have the Yard::CCM_Base types, not the CCM_Shed types used by
        // the enclosing servant. Without a narrow, this consumer can call just what the Base
        // interfaces offer, so Shed-specific behaviour does not belong here.
        PingConsumer_pings_Servant (
        ::Yard::CCM_Base_ptr executor,
        ::Yard::CCM_Base_Context_ptr c);

        virtual ~PingConsumer_pings_Servant (void);

        // The typed entry point already receives a Ping and declares no BadEventType. push_event
        // accepts the general EventBase, so the check for a wrong event type belongs on that path,
        // before the event is treated as a Ping.
        virtual void
        push_Ping (
        ::Ping *evt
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
        ::Yard::CCM_Base_var
        executor_;

        ::Yard::CCM_Base_Context_var
        ctx_;
      };

      // The private get_consumer_pings_i covers the same port but returns the general
      // EventConsumerBase_ptr, for code that handles consumers without knowing their type. The
      // consumes_pings_ member is a _var, so a reference stored there is released together with
      // the servant.
      virtual ::PingConsumer_ptr
      get_consumer_pings (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Components::Cookie *
      connect_doors (
      ::Door_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit,
      ::Components::InvalidConnection));

      // Mirrors the protected operation of the same name on Shed_Context, with the same parameter
      // and exception list. Keep the two signatures in step when either changes.
      virtual ::Door_ptr
      disconnect_doors (
      ::Components::Cookie * ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      // The result type is scoped in Yard::Base although the servant is for Shed. Under the CORBA
      // mapping, a result returned by pointer belongs to the caller, so it must not point at state
      // the context still owns.
      virtual ::Yard::Base::doorsConnections *
      get_connections_doors (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The typed form of the front facet; provide_front_i is its general counterpart. The caller
      // owns the returned reference, so handing out the one kept in provide_front_ requires a
      // duplicate.
      virtual ::Door_ptr
      provide_front (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Has the same type as the front facet but its own provide_back_ member, so the two ports
      // keep separate references.
      virtual ::Door_ptr
      provide_back (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Component attribute operations.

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

      virtual ::Components::EventConsumerBase_ptr
      unsubscribe (
      const char *publisher_name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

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

      ::PingConsumer_var
      consumes_pings_;

      ::Door_var
      provide_front_;

      ::Door_var
      provide_back_;

      // A plain pointer, unlike the _var members above it, so destroying the servant releases
      // nothing here automatically.
      const char *ins_name_;

      private:

      // Returns nothing, and SystemException is the one exception it declares. Being private and
      // non-virtual, it can be neither called nor replaced by a derived class.
      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::Components::EventConsumerBase_ptr
      get_consumer_pings_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_front_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_back_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Must follow Shed_Servant, which it passes to its base template as the component servant
    // type. The template arguments come in pairs of interface and _var, for the home executor, the
    // component and the component executor, so each pair has to stay matched.
    class INHERITED_SVNT_Export ShedHome_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA_Yard::ShedHome,
          ::Yard::CCM_ShedHome,
          ::Yard::CCM_ShedHome_var,
          ::Yard::Shed,
          ::Yard::Shed_var,
          ::Yard::CCM_Shed,
          ::Yard::CCM_Shed_var,
          Shed_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA_Yard::ShedHome,
          ::Yard::CCM_ShedHome,
          ::Yard::CCM_ShedHome_var,
          ::Yard::Shed,
          ::Yard::Shed_var,
          ::Yard::CCM_Shed,
          ::Yard::CCM_Shed_var,
          Shed_Servant
        > home_svnt_base;

      ShedHome_Servant (
      ::Yard::CCM_ShedHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~ShedHome_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      // Attribute operations.

      virtual void
      shut (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Home-level operation that acts without a Shed reference: neither the parameters nor the
      // return type name a component.
      virtual void
      turn (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Being extern "C", this name cannot be overloaded, and the same name in another namespace
    // would denote the same function. Note the order of arguments: container, then ins_name, the
    // reverse of the ShedHome_Servant constructor.
    extern "C" INHERITED_SVNT_Export ::PortableServer::Servant
    createShedHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_INHERITED_SVNT_H */

