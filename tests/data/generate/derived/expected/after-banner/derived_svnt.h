/*
 * Declares the servant layer for a CORBA component and its home: the objects that take client
 * calls, and the context through which the component's executor reaches its ports. Connection
 * state lives in the context, while the servant offers the public port operations and, as a
 * friend, can reach the context's protected ones. Ports are reachable both by typed methods and by
 * operations that take the port's name as a string. Incoming events and the valve facet have
 * servants of their own, each built from an executor and a context. A C-linkage factory creates
 * the home servant for a container.
 */
#ifndef VANTO_GLUE_SESSION_DERIVED_SVNT_H
#define VANTO_GLUE_SESSION_DERIVED_SVNT_H

#include /**/ "kesto/pre.h"

#include "derivedEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace Plant
{
  namespace CIDL_BoilerImpl
  {
    // T appears in no member, so the template argument has no effect on behaviour. Both data
    // members are _var types, which release their references when the servant is destroyed.
    template <typename T>
    class Valve_Servant_T
    : public virtual POA_Plant::Valve
    {
      public:
      // A _var adopts a raw _ptr on assignment without adding a reference, so the definition must
      // duplicate both arguments if the caller is to keep its own references.
      Valve_Servant_T (
      ::Plant::CCM_Valve_ptr executor,
      ::Components::CCMContext_ptr ctx);

      virtual ~Valve_Servant_T (void);

      virtual void
      close (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::Plant::CCM_Valve_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    // Since T is unused, int merely names one instantiation; the rest of the code can then treat
    // the servant as an ordinary class.
    typedef DERIVED_SVNT_Export Valve_Servant_T<int> Valve_Servant;
    // The two classes refer to each other: the context needs this name as a template argument and
    // constructor parameter, and the servant in turn takes Boiler_Context as a template argument.
    // The forward declaration breaks that cycle.
    class Boiler_Servant;

    // Keeps the readings subscribers and the relief connection. Pushing events and fetching the
    // connected valve are public, for the executor's use; changing connections is protected, so
    // outside code has to go through Boiler_Servant.
    class DERIVED_SVNT_Export Boiler_Context
      : public virtual VANTO::Context_Impl<
          ::Plant::CCM_Boiler_Context,
          Boiler_Servant,
          ::Plant::Boiler,
          ::Plant::Boiler_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Boiler_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Plant::CCM_Boiler_Context,
          Boiler_Servant,
          ::Plant::Boiler,
          ::Plant::Boiler_var
        > ctx_svnt_base;

      // Context_Impl is a virtual base, so the most derived class constructs it. A class derived
      // from this one must therefore initialise Context_Impl itself, with the same home, container
      // and servant.
      Boiler_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Boiler_Servant *sv);

      virtual ~Boiler_Context (void);

      // Operations for Boiler receptacles and event sources,
      // defined in ::Plant::CCM_Boiler_Context.

      virtual void
      push_readings (
      ::Plant::Reading *ev
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Under the CORBA C++ mapping the caller owns the returned reference and releases it, so the
      // definition must return a duplicate and leave vanto_uses_relief_ holding its own.
      virtual ::Plant::Valve_ptr
      get_connection_relief (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // VANTO-specific.

      static Boiler_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      virtual ::Components::Cookie *
      subscribe_readings (
      ::Plant::ReadingConsumer_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      // VANTO-specific.
      ::Components::Cookie *
      subscribe_readings_generic (
      ::Components::EventConsumerBase_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      // The cookie is what ties this call to an earlier subscribe_readings, so the subscriber must
      // keep it. The removed consumer goes back to the caller, which then owns that reference.
      virtual ::Plant::ReadingConsumer_ptr
      unsubscribe_readings (
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      // Returns no cookie, unlike subscribe_readings, because there is a single slot for the valve
      // and nothing to tell apart. AlreadyConnected is declared for the case where that slot is
      // taken.
      virtual void
      connect_relief (
      ::Plant::Valve_ptr
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection));

      // Needs no cookie for the same reason: the one slot identifies the connection. The caller
      // receives the valve that was held, and NoConnection is declared for an empty slot.
      virtual ::Plant::Valve_ptr
      disconnect_relief (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      protected:
      // Consumers subscribed with their exact type. Storing _var values means each entry holds a
      // counted reference while it stays in the map.
      KESTO_Active_Map_Manager<
      ::Plant::ReadingConsumer_var>
      vanto_publishes_readings_map_;

      // Kept apart from the typed map because these consumers are known only as EventConsumerBase.
      // Events reach them through the base interface, where push_event takes a general EventBase,
      // rather than through a push method for one event type.
      KESTO_Active_Map_Manager<
      ::Components::EventConsumerBase_var>
      vanto_publishes_readings_generic_map_;

      // Simplex relief connection.
      ::Plant::Valve_var
      vanto_uses_relief_;
    };

    // Client-facing side of the component. Its public connection methods repeat the signatures of
    // the context's protected ones, so a change to one signature has to be made in both classes.
    class DERIVED_SVNT_Export Boiler_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Plant::Boiler,
          ::Plant::CCM_Boiler,
          ::Plant::CCM_Boiler_var,
          Boiler_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Plant::Boiler,
          ::Plant::CCM_Boiler,
          ::Plant::CCM_Boiler_var,
          Boiler_Context
        > comp_svnt_base;

      // The home appears twice in different roles: h is the home's object reference, while hs is
      // the servant that implements it. Keep them distinct when changing the argument order.
      Boiler_Servant (
      ::Plant::CCM_Boiler_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~Boiler_Servant (void);

      // Takes a list of name and value pairs, so attributes can be configured without calling
      // their typed setters. It declares no exception specification, unlike the other operations
      // here.
      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      // Public port operations.

      virtual ::Plant::Valve_ptr
      provide_valve (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Public counterpart of the protected context method. The returned cookie belongs to the
      // caller and is needed later for unsubscribe_readings.
      virtual ::Components::Cookie *
      subscribe_readings (
      ::Plant::ReadingConsumer_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      // VANTO-specific.
      ::Components::Cookie *
      subscribe_readings_generic (
      ::Components::EventConsumerBase_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::ExceededConnectionLimit));

      // Pass the cookie obtained from subscribe_readings; ownership of the returned consumer
      // reference moves to the caller.
      virtual ::Plant::ReadingConsumer_ptr
      unsubscribe_readings (
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidConnection));

      // Servant class for the peaks consumer.
      class DERIVED_SVNT_Export PeakConsumer_peaks_Servant
      : public virtual POA_Plant::PeakConsumer
      {
        public:
        // Takes the component's own executor and context rather than separate ones, so events
        // arriving here are handled by the same executor that serves the component.
        PeakConsumer_peaks_Servant (
        ::Plant::CCM_Boiler_ptr executor,
        ::Plant::CCM_Boiler_Context_ptr c);

        // The two _var members release the executor and context references, so no explicit release
        // belongs in the definition.
        virtual ~PeakConsumer_peaks_Servant (void);

        // Typed path for callers that already hold a Peak. push_event accepts any EventBase, so it
        // alone declares BadEventType for an event of another type.
        virtual void
        push_Peak (
        ::Plant::Peak *evt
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
        ::Plant::CCM_Boiler_var
        executor_;

        ::Plant::CCM_Boiler_Context_var
        ctx_;
      };

      // Gives clients a reference to the peaks consumer, which is an object separate from the
      // component itself. The caller releases the returned reference.
      virtual ::Plant::PeakConsumer_ptr
      get_consumer_peaks (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The exception list matches the context's connect_relief, so whatever that method may raise
      // can pass through to the client.
      virtual void
      connect_relief (
      ::Plant::Valve_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection));

      // As in the context, no cookie is taken, because relief holds at most one valve.
      virtual ::Plant::Valve_ptr
      disconnect_relief (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      // Unlike disconnect_relief, this declares no NoConnection, so an unconnected port cannot be
      // reported by that exception.
      virtual ::Plant::Valve_ptr
      get_connection_relief (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Component attribute operations.

      virtual ::CORBA::Long
      id (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // A read-write IDL attribute maps to two overloads of one name: the form without a value
      // reads, and this one writes.
      virtual void
      id (
      ::CORBA::Long id
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Same overload pair as id, with a Double.
      virtual ::CORBA::Double
      pressure (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Writes the attribute; the overload is chosen by the presence of the value argument.
      virtual void
      pressure (
      ::CORBA::Double pressure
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

      // CookieRequired is declared because this general form also covers ports that accept several
      // connections, where a name alone does not pick one. The typed disconnect_relief has no such
      // exception.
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

      // Returns the base consumer type, because the publisher is chosen by a run-time name and its
      // exact event type is unknown to the signature.
      virtual ::Components::EventConsumerBase_ptr
      unsubscribe (
      const char *publisher_name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

      // Returns no cookie and declares AlreadyConnected, the pattern of a port with one consumer,
      // whereas subscribe returns a cookie and declares ExceededConnectionLimit.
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

      ::Plant::Valve_var
      provide_valve_;

      ::Plant::PeakConsumer_var
      consumes_peaks_;

      // A plain pointer, not a string _var, so this member neither copies nor frees the text. The
      // string must stay valid as long as the servant uses it.
      const char *ins_name_;

      private:

      // The two helpers ending in _i return Object and EventConsumerBase references instead of the
      // exact port types, so facets and consumers of differing types can be handled uniformly.
      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_valve_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::Components::EventConsumerBase_ptr
      get_consumer_peaks_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Gives the home base the interface, executor and servant types it needs to handle Boiler
    // components. The argument list is repeated in the typedef below, so the two must be changed
    // together.
    class DERIVED_SVNT_Export BoilerHome_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA_Plant::BoilerHome,
          ::Plant::CCM_BoilerHome,
          ::Plant::CCM_BoilerHome_var,
          ::Plant::Boiler,
          ::Plant::Boiler_var,
          ::Plant::CCM_Boiler,
          ::Plant::CCM_Boiler_var,
          Boiler_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA_Plant::BoilerHome,
          ::Plant::CCM_BoilerHome,
          ::Plant::CCM_BoilerHome_var,
          ::Plant::Boiler,
          ::Plant::Boiler_var,
          ::Plant::CCM_Boiler,
          ::Plant::CCM_Boiler_var,
          Boiler_Servant
        > home_svnt_base;

      // The name comes before the container here, but createBoilerHome_Servant takes the container
      // first. Watch the order when forwarding the arguments.
      BoilerHome_Servant (
      ::Plant::CCM_BoilerHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      // Virtual, so a home servant deleted through a base pointer, such as the type the factory
      // returns, is destroyed fully.
      virtual ~BoilerHome_Servant (void);

      // Home operations.

      virtual void
      shutdown (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Home factory and finder operations.

      // Attribute operations.

      virtual ::CORBA::Long
      capacity (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Setter half of the capacity attribute; like the getter, it may raise only system
      // exceptions.
      virtual void
      capacity (
      ::CORBA::Long capacity
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // C linkage keeps the symbol unmangled, so a container can find it by name in a loaded
    // library. The executor arrives as the general HomeExecutorBase, and has to be narrowed before
    // it can be passed to the BoilerHome_Servant constructor.
    extern "C" DERIVED_SVNT_Export ::PortableServer::Servant
    createBoilerHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_DERIVED_SVNT_H */

