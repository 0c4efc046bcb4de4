/*
 * Declares the servants that stand between the ORB and the executors of a Meter component, its
 * Counter facet and its home. createMeterHome_Servant is the plain C entry point for obtaining a
 * home servant, whose base template is parameterised with Meter_Servant. Meter_Servant and
 * Meter_Context are a pair: each names the other as a template argument, and the context opens its
 * protected members to the servant. A Counter servant stands apart from both, holding its own
 * references to a facet executor and a context.
 */
#ifndef VANTO_GLUE_SESSION_VARIABLE_SVNT_H
#define VANTO_GLUE_SESSION_VARIABLE_SVNT_H

#include /**/ "kesto/pre.h"

#include "variableEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace M
{
  namespace CIDL_MeterImpl
  {
    // T appears in none of the members, so the argument does not change the class. Being a
    // template, its member functions are instantiated only where a use requires them.
    template <typename T>
    class Counter_Servant_T
    : public virtual POA_M::Counter
    {
      public:
      // Both arguments end up behind _var members, which release their reference on destruction.
      // The members must therefore hold references of their own, not ones merely borrowed from the
      // caller.
      Counter_Servant_T (
      ::M::CCM_Counter_ptr executor,
      ::Components::CCMContext_ptr ctx);

      virtual ~Counter_Servant_T (void);

      // The result comes back by pointer, and under the IDL to C++ mapping such a return value
      // belongs to the caller, who must free it or put it in a _var. The same holds for batch,
      // slot and the reading form of based.
      virtual ::M::Sample *
      next (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual ::M::Batch *
      batch (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual ::M::Slot *
      slot (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Reading half of an attribute: the two based overloads differ only in their parameters,
      // none here and a const reference in the writing form.
      virtual ::M::Based *
      based (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Writing half of the attribute. The argument stays the caller's, so a value that must
      // outlast the call has to be copied.
      virtual void
      based (
      const ::M::Based & based
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::M::CCM_Counter_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    // Gives the template a concrete name for ordinary use; int is just a filler, since no member
    // depends on T.
    typedef VARIABLE_SVNT_Export Counter_Servant_T<int> Counter_Servant;
    // Needed ahead of the definition because Meter_Context uses this type as a template argument,
    // a friend and a constructor parameter.
    class Meter_Servant;

    // Per-instance context handed to the Meter executor. The base is virtual, so the most derived
    // class has to run its constructor.
    class VARIABLE_SVNT_Export Meter_Context
      : public virtual VANTO::Context_Impl<
          ::M::CCM_Meter_Context,
          Meter_Servant,
          ::M::Meter,
          ::M::Meter_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Meter_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::M::CCM_Meter_Context,
          Meter_Servant,
          ::M::Meter,
          ::M::Meter_var
        > ctx_svnt_base;

      // Ties the context to one home, one container and one servant. The servant arrives as a
      // plain pointer, with no reference count visible in the signature.
      Meter_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Meter_Servant *sv);

      virtual ~Meter_Context (void);

      // Operations for Meter receptacles and event sources,
      // defined in ::M::CCM_Meter_Context.

      // VANTO-specific.

      static Meter_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      protected:
    };

    // Servant for one Meter instance: it serves the component's own interface and also the generic
    // port operations, which select a port by its string name.
    class VARIABLE_SVNT_Export Meter_Servant
      : public virtual VANTO::Servant_Impl<
          POA_M::Meter,
          ::M::CCM_Meter,
          ::M::CCM_Meter_var,
          Meter_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_M::Meter,
          ::M::CCM_Meter,
          ::M::CCM_Meter_var,
          Meter_Context
        > comp_svnt_base;

      // The home is passed twice in different roles: h is the home's object reference, while hs is
      // the servant that implements the home.
      Meter_Servant (
      ::M::CCM_Meter_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~Meter_Servant (void);

      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      // Public port operations.

      virtual ::M::Counter_ptr
      provide_counter (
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

      // The cookie identifies which connection to drop; CookieRequired is the declared exception
      // for a call that needs one and gets none.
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

      // Takes the cookie that subscribe returned and gives back the consumer reference that was
      // attached.
      virtual ::Components::EventConsumerBase_ptr
      unsubscribe (
      const char *publisher_name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

      // Unlike subscribe, this returns no cookie and declares AlreadyConnected, which fits an
      // emitter that takes a single consumer.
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

      ::M::Counter_var
      provide_counter_;

      // Plain pointer, so copying the member does not copy the characters. The string it points to
      // must stay valid for as long as the servant reads it.
      const char *ins_name_;

      private:

      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_counter_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Home servant whose template arguments tie together the home, the component and their
    // executors, with Meter_Servant as the servant type for instances.
    class VARIABLE_SVNT_Export MeterHome_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA_M::MeterHome,
          ::M::CCM_MeterHome,
          ::M::CCM_MeterHome_var,
          ::M::Meter,
          ::M::Meter_var,
          ::M::CCM_Meter,
          ::M::CCM_Meter_var,
          Meter_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA_M::MeterHome,
          ::M::CCM_MeterHome,
          ::M::CCM_MeterHome_var,
          ::M::Meter,
          ::M::Meter_var,
          ::M::CCM_Meter,
          ::M::CCM_Meter_var,
          Meter_Servant
        > home_svnt_base;

      // Note the order here, executor, name, container, when forwarding to base constructors that
      // may take them differently.
      MeterHome_Servant (
      ::M::CCM_MeterHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~MeterHome_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      // Attribute operations.
    };

    // C linkage gives the function an unmangled name that ignores the enclosing namespaces, so it
    // can be looked up by plain text in a loaded library. The name must therefore be unique among
    // C-linkage functions in one program.
    extern "C" VARIABLE_SVNT_Export ::PortableServer::Servant
    createMeterHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_VARIABLE_SVNT_H */

