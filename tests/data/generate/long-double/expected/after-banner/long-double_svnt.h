/*
 * Declares the client-facing glue for the Gauge::Meter component, whose facet and attribute carry
 * CORBA::LongDouble values. The home servant is parameterised by the component servant, which in
 * turn is parameterised by its context, so the three must change together. The Reading facet has
 * its own servant, built from a facet executor and the component context. The context adds no
 * receptacle operations, as this component uses no other interface.
 */
#ifndef VANTO_GLUE_SESSION_LONG_DOUBLE_SVNT_H
#define VANTO_GLUE_SESSION_LONG_DOUBLE_SVNT_H

#include /**/ "kesto/pre.h"

#include "long-doubleEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace Gauge
{
  namespace CIDL_MeterImpl
  {
    // T is not used by any member; the class is meant to be reached through the Reading_Servant
    // typedef below.
    template <typename T>
    class Reading_Servant_T
    : public virtual POA_Gauge::Reading
    {
      public:
      // The _var members release what they hold, so references taken from these borrowed arguments
      // have to be duplicated.
      Reading_Servant_T (
      ::Gauge::CCM_Reading_ptr executor,
      ::Components::CCMContext_ptr ctx);

      virtual ~Reading_Servant_T (void);

      virtual ::CORBA::LongDouble
      peak (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Must keep the same parameter modes as the skeleton it overrides: by is a value, level is
      // "inout" and previous is "out". Changing one would declare a new overload and leave the
      // inherited operation without an implementation.
      virtual void
      adjust (
      ::CORBA::LongDouble by,
      ::CORBA::LongDouble & level,
      ::CORBA::LongDouble_out previous
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Getter of a read/write attribute; the setter below shares its name, so a derived class
      // that redeclares only one of them hides the other.
      virtual ::CORBA::LongDouble
      offset (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Inside the body the parameter hides the method name, so calling the getter from here needs
      // this->offset.
      virtual void
      offset (
      ::CORBA::LongDouble offset
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Has no setter beside it, unlike offset, so clients can read this value but not assign it.
      virtual ::CORBA::LongDouble
      last (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::Gauge::CCM_Reading_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    // Gives the int instantiation the name used for the facet's servant class.
    typedef LONG_DOUBLE_SVNT_Export Reading_Servant_T<int> Reading_Servant;
    // Declared ahead because Meter_Context refers to the servant, and the servant's base list in
    // turn needs Meter_Context.
    class Meter_Servant;

    // Gives a Meter executor its view of the container. The friend declaration opens protected
    // state to Meter_Servant, and the static _narrow turns a general session context back into
    // this type.
    class LONG_DOUBLE_SVNT_Export Meter_Context
      : public virtual VANTO::Context_Impl<
          ::Gauge::CCM_Meter_Context,
          Meter_Servant,
          ::Gauge::Meter,
          ::Gauge::Meter_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Meter_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Gauge::CCM_Meter_Context,
          Meter_Servant,
          ::Gauge::Meter,
          ::Gauge::Meter_var
        > ctx_svnt_base;

      // Keeps the argument types of the Context_Impl base in view: the home is a borrowed
      // reference, while the container and servant are plain pointers without reference counting.
      Meter_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Meter_Servant *sv);

      virtual ~Meter_Context (void);

      // Operations for Meter receptacles and event sources,
      // defined in ::Gauge::CCM_Meter_Context.

      // VANTO-specific.

      static Meter_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      protected:
    };

    // Client-side entry point of one Meter, combining the scale attribute, the Reading facet and
    // the name-based port operations. Virtual inheritance from Servant_Impl means a further
    // derived class has to construct that base itself.
    class LONG_DOUBLE_SVNT_Export Meter_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Gauge::Meter,
          ::Gauge::CCM_Meter,
          ::Gauge::CCM_Meter_var,
          Meter_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Gauge::Meter,
          ::Gauge::CCM_Meter,
          ::Gauge::CCM_Meter_var,
          Meter_Context
        > comp_svnt_base;

      // hs is the servant of the home and h the home's reference; passing both keeps the servant
      // tied to its home without a narrow.
      Meter_Servant (
      ::Gauge::CCM_Meter_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      // Releases the facet reference through provide_reading_, a _var; the instance name pointer
      // is left as it is.
      virtual ~Meter_Servant (void);

      // Receives configuration as name and value pairs, in contrast to the typed scale setter. The
      // environment argument has no default here, so callers must supply it where the macro
      // defines one.
      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      // Public port operations.

      virtual ::Gauge::Reading_ptr
      provide_reading (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Component attribute operations.

      virtual ::CORBA::LongDouble
      scale (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The parameter carries the attribute's own name and hides both overloads inside the body.
      virtual void
      scale (
      ::CORBA::LongDouble scale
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

      // No typed receptacle operations exist in this class, so a connection is identified by port
      // name and the cookie from connect. CookieRequired reports a missing cookie where one is
      // needed.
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

      // Takes the cookie issued by subscribe and returns the consumer it stood for, now owned by
      // the caller.
      virtual ::Components::EventConsumerBase_ptr
      unsubscribe (
      const char *publisher_name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

      // Returns nothing to identify the connection, because an emitter has at most one consumer; a
      // second attempt is what AlreadyConnected is for.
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

      ::Gauge::Reading_var
      provide_reading_;

      // Plain pointer with no ownership of its own, so the characters must outlive each use of it.
      const char *ins_name_;

      private:

      // Private helper with an environment argument and a throw specification, so it can report a
      // CORBA system exception to the method that calls it.
      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_reading_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // The base and the home_svnt_base typedef repeat one argument list, and the two must stay
    // identical: an initializer written with the typedef would otherwise name a class that is not
    // a base.
    class LONG_DOUBLE_SVNT_Export MeterHome_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA_Gauge::MeterHome,
          ::Gauge::CCM_MeterHome,
          ::Gauge::CCM_MeterHome_var,
          ::Gauge::Meter,
          ::Gauge::Meter_var,
          ::Gauge::CCM_Meter,
          ::Gauge::CCM_Meter_var,
          Meter_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA_Gauge::MeterHome,
          ::Gauge::CCM_MeterHome,
          ::Gauge::CCM_MeterHome_var,
          ::Gauge::Meter,
          ::Gauge::Meter_var,
          ::Gauge::CCM_Meter,
          ::Gauge::CCM_Meter_var,
          Meter_Servant
        > home_svnt_base;

      // Expects an executor already narrowed to CCM_MeterHome, while the factory below starts from
      // the general type.
      MeterHome_Servant (
      ::Gauge::CCM_MeterHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~MeterHome_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      // Attribute operations.
    };

    // Pairs with createMeterHome_Impl, which returns the executor type taken here as p. The
    // container precedes the instance name, unlike in the constructor above, and the C linkage
    // means the Gauge namespace is not part of the symbol's name.
    extern "C" LONG_DOUBLE_SVNT_Export ::PortableServer::Servant
    createMeterHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_LONG_DOUBLE_SVNT_H */

