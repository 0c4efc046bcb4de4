/*
 * Declares the glue between a container and the sensor executors: a context for the executor to
 * use, a servant for the component and a servant for its home. Sensor_Servant and Sensor_Context
 * depend on each other, since the servant creates the context and the context is built with a
 * pointer back to the servant. Most of the machinery comes from the VANTO templates, which are
 * given the IDL types, and the classes add what is specific to this component. The exported
 * function at the end is the way in, as it turns a home executor into a home servant.
 */
#ifndef VANTO_GLUE_SESSION_SUPPORTS_SVNT_H
#define VANTO_GLUE_SESSION_SUPPORTS_SVNT_H

#include /**/ "kesto/pre.h"

#include "supportsEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Swapping_Container.h"
#include "vanto/Upgradeable_Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Swapping_Servant_Home_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace Lab
{
  namespace CIDL_SensorImpl
  {
    // Needed because Sensor_Context names the servant as a template argument and constructor
    // parameter, while the servant's own base needs Sensor_Context in turn.
    class Sensor_Servant;

    // The object through which the executor reaches its container. It is passed to
    // set_session_context as a general SessionContext, and _narrow recovers this type from it.
    class SUPPORTS_SVNT_Export Sensor_Context
      : public virtual VANTO::Upgradeable_Context_Impl<
          ::Lab::CCM_Sensor_Context,
          Sensor_Servant,
          ::Lab::Sensor,
          ::Lab::Sensor_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Sensor_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Lab::CCM_Sensor_Context,
          Sensor_Servant,
          ::Lab::Sensor,
          ::Lab::Sensor_var
        > ctx_svnt_base;

      /// Another hack for VC6.
      typedef VANTO::Upgradeable_Context_Impl<
          ::Lab::CCM_Sensor_Context,
          Sensor_Servant,
          ::Lab::Sensor,
          ::Lab::Sensor_var
        > ug_ctx_svnt_base;

      // The servant passes itself as sv from within its own constructor, so sv is not yet fully
      // built when this runs.
      Sensor_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Sensor_Servant *sv);

      virtual ~Sensor_Context (void);

      // Operations for Sensor receptacles and event sources,
      // defined in ::Lab::CCM_Sensor_Context.

      // Operations defined in ::Lab::CCM_Sensor_Context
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

      static Sensor_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      protected:
    };

    // Receives client calls through the POA_Lab::Sensor skeleton and forwards them to the executor
    // held as CCM_Sensor. The template arguments tie together skeleton, executor interface, its
    // _var type and the context class, so they must all belong to the same component.
    class SUPPORTS_SVNT_Export Sensor_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Lab::Sensor,
          ::Lab::CCM_Sensor,
          ::Lab::CCM_Sensor_var,
          Sensor_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Lab::Sensor,
          ::Lab::CCM_Sensor,
          ::Lab::CCM_Sensor_var,
          Sensor_Context
        > comp_svnt_base;

      // The constructor also passes the new context to the executor, so the executor must be ready
      // to take set_session_context by the time it is given to a servant.
      Sensor_Servant (
      ::Lab::CCM_Sensor_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~Sensor_Servant (void);

      // This declaration uses the environment macro without defaults, unlike the other operations
      // of the class, so a caller has to pass the environment argument where a build has one.
      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      virtual char *
      name (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::Float
      gain (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The throw specification names only system exceptions, so an executor has no user exception
      // with which to refuse a value.
      virtual void
      gain (
      ::CORBA::Float gain
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::Long
      measure (
      ::CORBA::Long channel
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      calibrate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      tune (
      ::CORBA::Short step
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Public port operations.

      // Component attribute operations.

      virtual ::CORBA::Boolean
      active (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Called by clients and also by set_attributes, so a change to its behaviour affects
      // configuration at deployment as well.
      virtual void
      active (
      ::CORBA::Boolean active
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

      // In CCM a cookie identifies one connection of a receptacle that accepts several. With no
      // receptacles here, the cookie is never looked at and the call ends in an exception.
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

      // Returns no cookie because a CCM emitter has at most one consumer, so its name alone
      // identifies the connection. Publishers can have many, which is why subscribe returns a
      // cookie.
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

      // Holds the caller's pointer and not a copy, so the string must live at least as long as the
      // servant.
      const char *ins_name_;

      private:

      // Called from the constructor after the context has been offered to the executor. It is not
      // virtual, so a derived class cannot replace it.
      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // The template takes Sensor_Servant as the type of servant that goes with this home's
    // components, which is why that class is defined first. Each interface is listed next to its
    // _var type, and the two must match.
    class SUPPORTS_SVNT_Export SensorHome_Servant
      : public virtual VANTO::Swapping_Home_Servant_Impl<
          POA_Lab::SensorHome,
          ::Lab::CCM_SensorHome,
          ::Lab::CCM_SensorHome_var,
          ::Lab::Sensor,
          ::Lab::Sensor_var,
          ::Lab::CCM_Sensor,
          ::Lab::CCM_Sensor_var,
          Sensor_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Swapping_Home_Servant_Impl<
          POA_Lab::SensorHome,
          ::Lab::CCM_SensorHome,
          ::Lab::CCM_SensorHome_var,
          ::Lab::Sensor,
          ::Lab::Sensor_var,
          ::Lab::CCM_Sensor,
          ::Lab::CCM_Sensor_var,
          Sensor_Servant
        > home_svnt_base;

      // The instance name comes before the container here, while createSensorHome_Servant takes
      // the container first. Take care with the order when passing arguments from one to the
      // other.
      SensorHome_Servant (
      ::Lab::CCM_SensorHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~SensorHome_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      // Attribute operations.

      virtual char *
      name (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Yields null if p is null or is not a CCM_SensorHome. C linkage gives it a plain symbol name,
    // which rules out overloads with C linkage, so a changed parameter list is not caught by the
    // linker.
    extern "C" SUPPORTS_SVNT_Export ::PortableServer::Servant
    createSensorHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_SUPPORTS_SVNT_H */

