/*
 * Declares the servant-side glue that lets a session container host CORBA components. Each
 * component definition gets a context, a component servant, a home servant and a C-linkage
 * creation function. Control starts at that function, which takes a home executor; the home
 * servant wraps the home executor, and a component servant wraps a component executor and works
 * with a context. Shared behaviour comes from the VANTO base templates, bound to concrete types
 * through their arguments. The pattern is written out four times, for Lamp, Pump and two separate
 * definitions of Fan, so a change to it has to be made in each.
 */
#ifndef VANTO_GLUE_SESSION_CATEGORIES_SVNT_H
#define VANTO_GLUE_SESSION_CATEGORIES_SVNT_H

#include /**/ "kesto/pre.h"

#include "categoriesEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace CIDL_LampImpl
{
  // Context and servant refer to each other: the context's base takes the servant type as an
  // argument, and the servant's base takes the context. This declaration breaks the circle, since
  // an incomplete type is enough for a template argument and for the pointer parameter below.
  class Lamp_Servant;

  // Session context for the Lamp component. It adds no data members, so its state lives in the
  // base, and the friend line lets Lamp_Servant reach the non-public part. The typedef repeats the
  // base's argument list; change both together, or ctx_svnt_base will name a class that is not the
  // real base.
  class CATEGORIES_SVNT_Export Lamp_Context
    : public virtual VANTO::Context_Impl<
        ::CCM_Lamp_Context,
        Lamp_Servant,
        ::Lamp,
        ::Lamp_var
      >
  {
    public:
    // We will allow the servant glue code we generate to access our state.
    friend class Lamp_Servant;

    /// Hack for VC6.
    typedef VANTO::Context_Impl<
        ::CCM_Lamp_Context,
        Lamp_Servant,
        ::Lamp,
        ::Lamp_var
      > ctx_svnt_base;

    // The base is inherited virtually, so the most derived class has to initialise it. A class
    // derived from Lamp_Context must therefore call the VANTO::Context_Impl constructor itself,
    // because the call made by this constructor is then skipped.
    Lamp_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Lamp_Servant *sv);

    virtual ~Lamp_Context (void);

    // Operations for Lamp receptacles and event sources,
    // defined in ::CCM_Lamp_Context.

    // VANTO-specific.

    static Lamp_Context *
    _narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

    protected:
    // Methods that manage this component's connections and consumers.

    protected:
  };

  // Servant for the Lamp component: remote calls arrive through the POA_Lamp skeleton, and the
  // base template pairs that skeleton with a CCM_Lamp executor. The class declares no operations
  // for particular ports or attributes, only the generic ones that pick a port by its name string
  // and can report InvalidName. It has to follow Lamp_Context so that the base template sees a
  // complete context type.
  class CATEGORIES_SVNT_Export Lamp_Servant
    : public virtual VANTO::Servant_Impl<
        POA_Lamp,
        ::CCM_Lamp,
        ::CCM_Lamp_var,
        Lamp_Context
      >
  {
    public:
    /// Hack for VC6.
    typedef VANTO::Servant_Impl<
        POA_Lamp,
        ::CCM_Lamp,
        ::CCM_Lamp_var,
        Lamp_Context
      > comp_svnt_base;

    // The home arrives in two forms: h is an object reference to it, while hs is a direct pointer
    // to its servant. hs has the common base type because LampHome_Servant is declared only
    // further down and itself depends on this class.
    Lamp_Servant (
    ::CCM_Lamp_ptr executor,
    ::Components::CCMHome_ptr h,
    const char *ins_name,
    ::VANTO::Home_Servant_Impl_Base *hs,
    ::VANTO::Session_Container *c);

    virtual ~Lamp_Servant (void);

    // No comma stands before KESTO_ENV_ARG_DECL, here or in the other parameter lists, because the
    // macro brings its own when it adds an environment parameter. Writing one by hand would be a
    // syntax error whether the macro expands to a parameter or to nothing.
    virtual void
    set_attributes (
    const ::Components::ConfigValues &descr
    KESTO_ENV_ARG_DECL);

    // Supported operations.

    // Public port operations.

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

    // Undoes connect. The name picks the receptacle and ck, the cookie returned by connect, picks
    // the connection on it; CookieRequired covers a call that needs a cookie and has none. The
    // result is the object that was connected, and under the CORBA C++ mapping the caller must
    // release it.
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

    // Counterpart of subscribe, keyed by publisher name and the cookie that subscribe returned.
    // Unlike disconnect, it lists neither CookieRequired nor NoConnection, so among the listed
    // component exceptions a bad or absent cookie has only InvalidConnection to be reported with.
    virtual ::Components::EventConsumerBase_ptr
    unsubscribe (
    const char *publisher_name,
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection));

    // Serves emitters, which hold one consumer at a time: a second one is reported as
    // AlreadyConnected and no cookie is returned. A publisher can have several subscribers, which
    // is why subscribe returns a cookie and lists ExceededConnectionLimit instead.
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

    // A bare pointer frees nothing by itself. If the constructor stores a copy of the name, the
    // destructor has to release it; if it stores the argument, the caller's string must outlive
    // the servant.
    const char *ins_name_;

    private:

    // Private and non-virtual, so only Lamp_Servant's own members can call it. With no arguments
    // and no result, its effect lies in the servant's state, and a failure comes out as a CORBA
    // system exception. The SINGLE form of the macro is used because no parameter precedes it, so
    // no comma is wanted.
    void
    populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
    KESTO_THROW_SPEC ((CORBA::SystemException));
  };

  // Servant for the Lamp home. The base template receives the home's types first, then the
  // component's, and Lamp_Servant last, which tells the generic home code which servant class
  // belongs to its components. The eight arguments are positional and are repeated in
  // home_svnt_base, so keep both lists in the same order.
  class CATEGORIES_SVNT_Export LampHome_Servant
    : public virtual VANTO::Home_Servant_Impl<
        POA_LampHome,
        ::CCM_LampHome,
        ::CCM_LampHome_var,
        ::Lamp,
        ::Lamp_var,
        ::CCM_Lamp,
        ::CCM_Lamp_var,
        Lamp_Servant
      >
  {
    public:
    /// Hack for VC6.
    typedef VANTO::Home_Servant_Impl<
        POA_LampHome,
        ::CCM_LampHome,
        ::CCM_LampHome_var,
        ::Lamp,
        ::Lamp_var,
        ::CCM_Lamp,
        ::CCM_Lamp_var,
        Lamp_Servant
      > home_svnt_base;

    // exe already has the specific type CCM_LampHome, while createLampHome_Servant is handed only
    // a HomeExecutorBase, so the reference has to be narrowed before this constructor can be
    // called. The argument order differs too: name then container here, container then name there.
    LampHome_Servant (
    ::CCM_LampHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c);

    virtual ~LampHome_Servant (void);

    // Home operations.

    // Home factory and finder operations.

    // Attribute operations.
  };

  // Creation function for the home servant. C linkage gives it an unmangled symbol without the
  // namespace, so it can be found by plain name in a loaded library. The general executor and
  // servant types in the signature let a caller use it without knowing a single Lamp type.
  extern "C" CATEGORIES_SVNT_Export ::PortableServer::Servant
  createLampHome_Servant (
  ::Components::HomeExecutorBase_ptr p,
  VANTO::Session_Container *c,
  const char *ins_name
  KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
}

namespace Outer
{
  namespace CIDL_FanImpl
  {
    // Declared inside this namespace so that the friend line and template arguments below bind to
    // this Fan_Servant. Another class of the same name lives in Outer::Inner::CIDL_FanProcess.
    class Fan_Servant;

    // Plays the part of Lamp_Context for the Fan component of module Outer. The static _narrow
    // turns a general SessionContext reference back into this class;
    // bitand_exec_i::set_session_context in keywords_exec.cpp shows the calling pattern, where a
    // result of 0 counts as failure.
    class CATEGORIES_SVNT_Export Fan_Context
      : public virtual VANTO::Context_Impl<
          ::Outer::CCM_Fan_Context,
          Fan_Servant,
          ::Outer::Fan,
          ::Outer::Fan_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Fan_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Outer::CCM_Fan_Context,
          Fan_Servant,
          ::Outer::Fan,
          ::Outer::Fan_var
        > ctx_svnt_base;

      // c and sv are plain pointers, so the parameters themselves keep neither object alive:
      // container and servant must stay valid for as long as the context uses them.
      Fan_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Fan_Servant *sv);

      virtual ~Fan_Context (void);

      // Operations for Fan receptacles and event sources,
      // defined in ::Outer::CCM_Fan_Context.

      // VANTO-specific.

      static Fan_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      protected:
    };

    // Only the outermost module name takes the POA_ prefix, so the skeleton for ::Outer::Fan is
    // POA_Outer::Fan, whereas the global ::Lamp has POA_Lamp. Apart from the types, the class is
    // laid out like Lamp_Servant.
    class CATEGORIES_SVNT_Export Fan_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Outer::Fan,
          ::Outer::CCM_Fan,
          ::Outer::CCM_Fan_var,
          Fan_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Outer::Fan,
          ::Outer::CCM_Fan,
          ::Outer::CCM_Fan_var,
          Fan_Context
        > comp_svnt_base;

      // executor and h are _ptr parameters, which the CORBA C++ mapping treats as lent by the
      // caller. Code that keeps one beyond the call has to duplicate the reference, for instance
      // by holding it in a _var.
      Fan_Servant (
      ::Outer::CCM_Fan_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~Fan_Servant (void);

      // Unlike the port operations below, this one has no exception list, and its macro is the
      // form without defaults. In a build where the macro adds an environment parameter, callers
      // have to pass it explicitly.
      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      // Public port operations.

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

      // The name must be the one given to connect for this cookie, since the cookie identifies a
      // connection on a receptacle and not the receptacle itself.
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

      // Hands back the consumer that was subscribed; as with disconnect, the caller owns the
      // returned reference and must release it.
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

      // The only data member this class adds to what it inherits, and subject to the same
      // ownership rule as in Lamp_Servant.
      const char *ins_name_;

      private:

      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Home counterpart of Fan_Servant. It must stay below that class, because the base template
    // takes Fan_Servant as an argument and may need its full definition.
    class CATEGORIES_SVNT_Export FanHome_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA_Outer::FanHome,
          ::Outer::CCM_FanHome,
          ::Outer::CCM_FanHome_var,
          ::Outer::Fan,
          ::Outer::Fan_var,
          ::Outer::CCM_Fan,
          ::Outer::CCM_Fan_var,
          Fan_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA_Outer::FanHome,
          ::Outer::CCM_FanHome,
          ::Outer::CCM_FanHome_var,
          ::Outer::Fan,
          ::Outer::Fan_var,
          ::Outer::CCM_Fan,
          ::Outer::CCM_Fan_var,
          Fan_Servant
        > home_svnt_base;

      // Takes no home reference, unlike the component servant's constructor, because this object
      // is itself the home's servant. It can supply the hs argument when a Fan_Servant is built.
      FanHome_Servant (
      ::Outer::CCM_FanHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~FanHome_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      // Attribute operations.
    };

    // Has the same parameters and result as createLampHome_Servant, so one function pointer type
    // fits both. Keep the signatures equal, because a lookup by symbol name does not check types.
    extern "C" CATEGORIES_SVNT_Export ::PortableServer::Servant
    createFanHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }

  namespace Inner
  {
    namespace CIDL_PumpImpl
    {
      // Needed before Pump_Context for the same circular reference as in the Lamp and Fan groups.
      class Pump_Servant;

      // Context for a component two modules deep. The type names start at the global scope with
      // ::, so they mean the same thing in whichever namespace the class is placed.
      class CATEGORIES_SVNT_Export Pump_Context
        : public virtual VANTO::Context_Impl<
            ::Outer::Inner::CCM_Pump_Context,
            Pump_Servant,
            ::Outer::Inner::Pump,
            ::Outer::Inner::Pump_var
          >
      {
        public:
        // We will allow the servant glue code we generate to access our state.
        friend class Pump_Servant;

        /// Hack for VC6.
        typedef VANTO::Context_Impl<
            ::Outer::Inner::CCM_Pump_Context,
            Pump_Servant,
            ::Outer::Inner::Pump,
            ::Outer::Inner::Pump_var
          > ctx_svnt_base;

        // sv is typed as Pump_Servant and not as a general servant, which ties this context to its
        // own servant class at compile time.
        Pump_Context (
        ::Components::CCMHome_ptr h,
        ::VANTO::Session_Container *c,
        Pump_Servant *sv);

        virtual ~Pump_Context (void);

        // Operations for Pump receptacles and event sources,
        // defined in ::Outer::Inner::CCM_Pump_Context.

        // VANTO-specific.

        static Pump_Context *
        _narrow (
        ::Components::SessionContext_ptr p
        KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

        protected:
        // Methods that manage this component's connections and consumers.

        protected:
      };

      // Servant for Pump. Its skeleton is POA_Outer::Inner::Pump: the prefix stays on Outer
      // although the interface sits in Inner. The typedef and the base list must again agree.
      class CATEGORIES_SVNT_Export Pump_Servant
        : public virtual VANTO::Servant_Impl<
            POA_Outer::Inner::Pump,
            ::Outer::Inner::CCM_Pump,
            ::Outer::Inner::CCM_Pump_var,
            Pump_Context
          >
      {
        public:
        /// Hack for VC6.
        typedef VANTO::Servant_Impl<
            POA_Outer::Inner::Pump,
            ::Outer::Inner::CCM_Pump,
            ::Outer::Inner::CCM_Pump_var,
            Pump_Context
          > comp_svnt_base;

        // ins_name is a plain C string and hs a plain pointer, so neither carries ownership in its
        // type; only the _ptr arguments follow CORBA reference rules.
        Pump_Servant (
        ::Outer::Inner::CCM_Pump_ptr executor,
        ::Components::CCMHome_ptr h,
        const char *ins_name,
        ::VANTO::Home_Servant_Impl_Base *hs,
        ::VANTO::Session_Container *c);

        virtual ~Pump_Servant (void);

        virtual void
        set_attributes (
        const ::Components::ConfigValues &descr
        KESTO_ENV_ARG_DECL);

        // Supported operations.

        // Public port operations.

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

        // NoConnection is separate from InvalidName: the first is for a known receptacle with
        // nothing attached, the second for a name that matches no receptacle.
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

        // With no cookie returned, a caller has no token for this link, in contrast to connect and
        // subscribe, whose cookies are what disconnect and unsubscribe take.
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

        const char *ins_name_;

        private:

        // Can throw, so when it is called during construction an exception leaves the servant
        // unbuilt and its destructor does not run.
        void
        populate_port_tables (
        KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
        KESTO_THROW_SPEC ((CORBA::SystemException));
      };

      // Home servant for Pump; the interface, executor and servant types among the arguments must
      // all belong to the same component, as the generic base combines them.
      class CATEGORIES_SVNT_Export PumpHome_Servant
        : public virtual VANTO::Home_Servant_Impl<
            POA_Outer::Inner::PumpHome,
            ::Outer::Inner::CCM_PumpHome,
            ::Outer::Inner::CCM_PumpHome_var,
            ::Outer::Inner::Pump,
            ::Outer::Inner::Pump_var,
            ::Outer::Inner::CCM_Pump,
            ::Outer::Inner::CCM_Pump_var,
            Pump_Servant
          >
      {
        public:
        /// Hack for VC6.
        typedef VANTO::Home_Servant_Impl<
            POA_Outer::Inner::PumpHome,
            ::Outer::Inner::CCM_PumpHome,
            ::Outer::Inner::CCM_PumpHome_var,
            ::Outer::Inner::Pump,
            ::Outer::Inner::Pump_var,
            ::Outer::Inner::CCM_Pump,
            ::Outer::Inner::CCM_Pump_var,
            Pump_Servant
          > home_svnt_base;

        // Expects a reference already narrowed to CCM_PumpHome, as the other home servants do for
        // their own executor types.
        PumpHome_Servant (
        ::Outer::Inner::CCM_PumpHome_ptr exe,
        const char *ins_name,
        ::VANTO::Session_Container *c);

        virtual ~PumpHome_Servant (void);

        // Home operations.

        // Home factory and finder operations.

        // Attribute operations.
      };

      extern "C" CATEGORIES_SVNT_Export ::PortableServer::Servant
      createPumpHome_Servant (
      ::Components::HomeExecutorBase_ptr p,
      VANTO::Session_Container *c,
      const char *ins_name
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
    }

    namespace CIDL_FanProcess
    {
      // Unqualified lookup from here does not search the sibling namespace Outer::CIDL_FanImpl, so
      // without this line the name Fan_Servant would not be found below.
      class Fan_Servant;

      // Second context for the same ::Outer::Fan component. It shares its interface types with the
      // one in CIDL_FanImpl, but it is a distinct class with a distinct servant, and pointers to
      // the two do not convert into each other.
      class CATEGORIES_SVNT_Export Fan_Context
        : public virtual VANTO::Context_Impl<
            ::Outer::CCM_Fan_Context,
            Fan_Servant,
            ::Outer::Fan,
            ::Outer::Fan_var
          >
      {
        public:
        // We will allow the servant glue code we generate to access our state.
        friend class Fan_Servant;

        /// Hack for VC6.
        typedef VANTO::Context_Impl<
            ::Outer::CCM_Fan_Context,
            Fan_Servant,
            ::Outer::Fan,
            ::Outer::Fan_var
          > ctx_svnt_base;

        Fan_Context (
        ::Components::CCMHome_ptr h,
        ::VANTO::Session_Container *c,
        Fan_Servant *sv);

        virtual ~Fan_Context (void);

        // Operations for Fan receptacles and event sources,
        // defined in ::Outer::CCM_Fan_Context.

        // VANTO-specific.

        static Fan_Context *
        _narrow (
        ::Components::SessionContext_ptr p
        KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

        protected:
        // Methods that manage this component's connections and consumers.

        protected:
      };

      // Implements the same skeleton and executor interface as the Fan_Servant in CIDL_FanImpl,
      // while being paired with the Fan_Context of this namespace. Clients see the same Fan
      // interface from either. An edit to one of the servants does not reach the other.
      class CATEGORIES_SVNT_Export Fan_Servant
        : public virtual VANTO::Servant_Impl<
            POA_Outer::Fan,
            ::Outer::CCM_Fan,
            ::Outer::CCM_Fan_var,
            Fan_Context
          >
      {
        public:
        /// Hack for VC6.
        typedef VANTO::Servant_Impl<
            POA_Outer::Fan,
            ::Outer::CCM_Fan,
            ::Outer::CCM_Fan_var,
            Fan_Context
          > comp_svnt_base;

        // The executor type is ::Outer::CCM_Fan, although this namespace is nested in Inner: the
        // component keeps its own module wherever its glue is placed.
        Fan_Servant (
        ::Outer::CCM_Fan_ptr executor,
        ::Components::CCMHome_ptr h,
        const char *ins_name,
        ::VANTO::Home_Servant_Impl_Base *hs,
        ::VANTO::Session_Container *c);

        virtual ~Fan_Servant (void);

        virtual void
        set_attributes (
        const ::Components::ConfigValues &descr
        KESTO_ENV_ARG_DECL);

        // Supported operations.

        // Public port operations.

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

        const char *ins_name_;

        private:

        void
        populate_port_tables (
        KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
        KESTO_THROW_SPEC ((CORBA::SystemException));
      };

      // Differs from the FanHome_Servant in CIDL_FanImpl only in its last template argument, which
      // resolves to the Fan_Servant declared just above.
      class CATEGORIES_SVNT_Export FanHome_Servant
        : public virtual VANTO::Home_Servant_Impl<
            POA_Outer::FanHome,
            ::Outer::CCM_FanHome,
            ::Outer::CCM_FanHome_var,
            ::Outer::Fan,
            ::Outer::Fan_var,
            ::Outer::CCM_Fan,
            ::Outer::CCM_Fan_var,
            Fan_Servant
          >
      {
        public:
        /// Hack for VC6.
        typedef VANTO::Home_Servant_Impl<
            POA_Outer::FanHome,
            ::Outer::CCM_FanHome,
            ::Outer::CCM_FanHome_var,
            ::Outer::Fan,
            ::Outer::Fan_var,
            ::Outer::CCM_Fan,
            ::Outer::CCM_Fan_var,
            Fan_Servant
          > home_svnt_base;

        FanHome_Servant (
        ::Outer::CCM_FanHome_ptr exe,
        const char *ins_name,
        ::VANTO::Session_Container *c);

        virtual ~FanHome_Servant (void);

        // Home operations.

        // Home factory and finder operations.

        // Attribute operations.
      };

      // Container comes before name, the reverse of FanHome_Servant's constructor, so the
      // arguments cannot be passed straight through in order.
      extern "C" CATEGORIES_SVNT_Export ::PortableServer::Servant
      createFanHome_Servant (
      ::Components::HomeExecutorBase_ptr p,
      VANTO::Session_Container *c,
      const char *ins_name
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
    }
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_CATEGORIES_SVNT_H */

