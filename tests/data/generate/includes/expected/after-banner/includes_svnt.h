/*
 * Declares the servant-side glue that puts two CORBA components, Robot::Welder and Parts::Grinder,
 * behind their POA skeletons. For each component an extern "C" factory yields a home servant, the
 * home servant is templated on the component servant, and the component servant is templated on a
 * context class that points back to it. A facet servant pairs one facet executor with the
 * component's context. Welder provides an Arm and uses a Feeder, which is the interface Grinder
 * provides, so a Grinder's facet can feed a Welder's receptacle. Both CIDL_ namespaces sit inside
 * Robot, although Grinder's own types come from Parts.
 */
#ifndef VANTO_GLUE_SESSION_INCLUDES_SVNT_H
#define VANTO_GLUE_SESSION_INCLUDES_SVNT_H

#include /**/ "kesto/pre.h"

#include "includesEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

#include "PartsS.h"

#include "ToolsS.h"
namespace Robot
{
}

namespace Robot
{
  namespace CIDL_WelderImpl
  {
    // No member mentions T, so the interface is the same for whatever type is supplied. Being a
    // template, its member functions are instantiated only where they are needed.
    template <typename T>
    class Arm_Servant_T
    : public virtual POA_Robot::Arm
    {
      public:
      // Both arguments are borrowed _ptr references, while executor_ and ctx_ are _var members
      // that release what they hold. Storing an argument therefore calls for a _duplicate first,
      // or the caller's reference would be released along with the servant.
      Arm_Servant_T (
      ::Robot::CCM_Arm_ptr executor,
      ::Components::CCMContext_ptr ctx);

      // Virtual, so deleting through the POA_Robot::Arm base still runs the _var destructors that
      // drop the executor and context references.
      virtual ~Arm_Servant_T (void);

      // The torch is an "in" reference and stays the caller's property, so code that keeps it
      // after the call must duplicate it. No comma precedes the KESTO_ENV macro because the macro
      // has to bring its own, or expand to nothing; adding one by hand would break the parameter
      // list.
      virtual void
      weld (
      ::Tools::Torch_ptr torch
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::Robot::CCM_Arm_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    // Fixes the unused T to int, which gives the rest of the glue a plain class name to work with.
    // Another type argument would produce a separate, unrelated class with the same members.
    typedef INCLUDES_SVNT_Export Arm_Servant_T<int> Arm_Servant;
    // Needed because the two classes refer to each other: Welder_Context names Welder_Servant as a
    // template argument, friend and constructor parameter, while Welder_Servant takes
    // Welder_Context as a template argument. An incomplete type is enough for the uses made of it
    // in Welder_Context.
    class Welder_Servant;

    // Holds the connection state of one Welder and offers it to the executor through
    // CCM_Welder_Context. Reading the connection is public, but changing it is protected, so
    // outside code has to go through Welder_Servant, which gets in as a friend.
    class INCLUDES_SVNT_Export Welder_Context
      : public virtual VANTO::Context_Impl<
          ::Robot::CCM_Welder_Context,
          Welder_Servant,
          ::Robot::Welder,
          ::Robot::Welder_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Welder_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Robot::CCM_Welder_Context,
          Welder_Servant,
          ::Robot::Welder,
          ::Robot::Welder_var
        > ctx_svnt_base;

      // Context_Impl is a virtual base, so the most derived class is the one that constructs it. A
      // class derived from Welder_Context would have to pass these arguments to Context_Impl
      // itself.
      Welder_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Welder_Servant *sv);

      // The Feeder reference held in vanto_uses_feeder_ is released by that _var member when the
      // context is destroyed, even if disconnect_feeder was never called.
      virtual ~Welder_Context (void);

      // Operations for Welder receptacles and event sources,
      // defined in ::Robot::CCM_Welder_Context.

      virtual ::Parts::Feeder_ptr
      get_connection_feeder (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // VANTO-specific.

      static Welder_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      virtual void
      connect_feeder (
      ::Parts::Feeder_ptr
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection));

      // Returns the reference that was connected, and under the CORBA mapping the caller then owns
      // it. An implementation must hand over ownership from vanto_uses_feeder_, for instance with
      // _retn (), because returning in () and then clearing the _var would leave the caller with a
      // released reference.
      virtual ::Parts::Feeder_ptr
      disconnect_feeder (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      protected:
      // Simplex feeder connection.
      ::Parts::Feeder_var
      vanto_uses_feeder_;
    };

    // Receives client calls for one Welder. Feeder operations exist here in two forms: typed ones
    // such as connect_feeder, and generic ones such as connect that choose the port by a name
    // string and take a plain CORBA::Object.
    class INCLUDES_SVNT_Export Welder_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Robot::Welder,
          ::Robot::CCM_Welder,
          ::Robot::CCM_Welder_var,
          Welder_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Robot::Welder,
          ::Robot::CCM_Welder,
          ::Robot::CCM_Welder_var,
          Welder_Context
        > comp_svnt_base;

      // Takes both the home reference h and the home servant hs; they are different types with
      // different roles, and h has the same type as the first parameter of Welder_Context. The
      // executor and h are borrowed _ptr references.
      Welder_Servant (
      ::Robot::CCM_Welder_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      // provide_arm_ is a _var and releases its facet reference here without explicit code;
      // ins_name_ is a bare pointer and gets no such treatment.
      virtual ~Welder_Servant (void);

      // Uses KESTO_ENV_ARG_DECL without the _WITH_DEFAULTS ending found on its neighbours, so a
      // caller has to pass the environment argument explicitly wherever the macro expands to one.
      // The configuration values are read-only to the callee.
      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      // Public port operations.

      virtual ::Robot::Arm_ptr
      provide_arm (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The receptacle is simplex, which is why AlreadyConnected is listed: a second Feeder needs
      // a disconnect_feeder first. The argument remains the caller's, so keeping it in the
      // context's _var requires a duplicate.
      virtual void
      connect_feeder (
      ::Parts::Feeder_ptr c
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection));

      // Needs no cookie, since a simplex receptacle has at most one connection to identify.
      // NoConnection covers the case where nothing is connected.
      virtual ::Parts::Feeder_ptr
      disconnect_feeder (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::NoConnection));

      // Hands the current Feeder to a remote client, while the method of the same name in
      // Welder_Context serves the executor. The caller owns the returned reference and must
      // release it, so the stored one has to be duplicated.
      virtual ::Parts::Feeder_ptr
      get_connection_feeder (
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

      // Generic counterpart of disconnect_feeder. The name picks the receptacle and ck is the
      // cookie that connect returned; CookieRequired exists for receptacles where the name alone
      // does not identify the connection. The result is a plain Object that the caller must narrow
      // to use as a Feeder.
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

      // Undoes subscribe: a publisher may have many subscribers, so the cookie from that call
      // tells which one to drop. The removed consumer is returned to the caller.
      virtual ::Components::EventConsumerBase_ptr
      unsubscribe (
      const char *publisher_name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

      // Unlike subscribe, this gives back no cookie and lists AlreadyConnected, because an emitter
      // takes a single consumer. The emitter name is then enough to identify the connection.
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

      ::Robot::Arm_var
      provide_arm_;

      // A bare pointer, not a managed string: copying it shares the characters, and destroying the
      // servant frees nothing by itself. Whatever it points to must stay valid as long as it is
      // read.
      const char *ins_name_;

      private:

      // Takes no port arguments, so whatever it fills in has to come from the servant itself. It
      // is private and non-virtual, so a derived class can neither call nor override it.
      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_arm_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Ties the home to its component through the template arguments: the skeleton, home executor,
    // component reference and component executor types must all describe the same component as
    // Welder_Servant. Changing one of them means changing the typedef below as well.
    class INCLUDES_SVNT_Export WelderHome_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA_Robot::WelderHome,
          ::Robot::CCM_WelderHome,
          ::Robot::CCM_WelderHome_var,
          ::Robot::Welder,
          ::Robot::Welder_var,
          ::Robot::CCM_Welder,
          ::Robot::CCM_Welder_var,
          Welder_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA_Robot::WelderHome,
          ::Robot::CCM_WelderHome,
          ::Robot::CCM_WelderHome_var,
          ::Robot::Welder,
          ::Robot::Welder_var,
          ::Robot::CCM_Welder,
          ::Robot::CCM_Welder_var,
          Welder_Servant
        > home_svnt_base;

      // The order here is executor, instance name, container, whereas createWelderHome_Servant
      // takes the container before the name. Follow the parameter types when passing arguments
      // from one to the other.
      WelderHome_Servant (
      ::Robot::CCM_WelderHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      // Virtual so that a home held as the PortableServer::Servant returned by the factory can be
      // destroyed through its base.
      virtual ~WelderHome_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      // Attribute operations.
    };

    // C linkage gives the symbol an unmangled name, so it can be looked up by a plain string in a
    // shared library. The enclosing namespaces do not make that name unique: two extern "C"
    // functions with the same name denote one function, so each home needs its own factory name.
    extern "C" INCLUDES_SVNT_Export ::PortableServer::Servant
    createWelderHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }

  namespace CIDL_GrinderImpl
  {
    // Implements the Parts::Feeder skeleton for the facet that Grinder provides. As with the Arm
    // servant, T appears in no member.
    template <typename T>
    class Feeder_Servant_T
    : public virtual POA_Parts::Feeder
    {
      public:
      // Same ownership rule as for Arm_Servant_T: borrowed references come in, and the _var
      // members need duplicates.
      Feeder_Servant_T (
      ::Parts::CCM_Feeder_ptr executor,
      ::Components::CCMContext_ptr ctx);

      virtual ~Feeder_Servant_T (void);

      // CORBA::Long is a signed 32-bit type, so the signature itself admits zero and negative
      // counts.
      virtual void
      feed (
      ::CORBA::Long count
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::Parts::CCM_Feeder_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    // The exported name for the int instantiation; provide_hopper returns the facet under its
    // interface type Feeder, not under this one.
    typedef INCLUDES_SVNT_Export Feeder_Servant_T<int> Feeder_Servant;
    // Breaks the same cycle as in the Welder half: the context needs the servant's name before the
    // servant can be defined in terms of the context.
    class Grinder_Servant;

    // Grinder uses no receptacles, so this context adds no connection operations or data to its
    // base. It still serves as the concrete type that _narrow returns and as the Context argument
    // of Grinder_Servant.
    class INCLUDES_SVNT_Export Grinder_Context
      : public virtual VANTO::Context_Impl<
          ::Parts::CCM_Grinder_Context,
          Grinder_Servant,
          ::Parts::Grinder,
          ::Parts::Grinder_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Grinder_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Parts::CCM_Grinder_Context,
          Grinder_Servant,
          ::Parts::Grinder,
          ::Parts::Grinder_var
        > ctx_svnt_base;

      // The servant pointer sv is typed as Grinder_Servant, which is still incomplete here; code
      // that calls through it must come after that class is defined.
      Grinder_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Grinder_Servant *sv);

      virtual ~Grinder_Context (void);

      // Operations for Grinder receptacles and event sources,
      // defined in ::Parts::CCM_Grinder_Context.

      // VANTO-specific.

      static Grinder_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      protected:
    };

    // Offers one facet and no typed receptacle operations. The name-based connect, subscribe and
    // related methods are declared all the same, since they belong to the general component
    // interface and not to a particular port.
    class INCLUDES_SVNT_Export Grinder_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Parts::Grinder,
          ::Parts::CCM_Grinder,
          ::Parts::CCM_Grinder_var,
          Grinder_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Parts::Grinder,
          ::Parts::CCM_Grinder,
          ::Parts::CCM_Grinder_var,
          Grinder_Context
        > comp_svnt_base;

      // The parameters match those of Welder_Servant except for the executor type, so a Welder
      // executor is rejected at compile time.
      Grinder_Servant (
      ::Parts::CCM_Grinder_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~Grinder_Servant (void);

      // No attribute operations are declared for this component, yet the configuration hook is
      // still part of the servant.
      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      // Public port operations.

      virtual ::Parts::Feeder_ptr
      provide_hopper (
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

      // With no typed disconnect in this class, the name and cookie are the only way to address a
      // connection here.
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

      // ck must be the cookie obtained from subscribe for the same publisher name.
      virtual ::Components::EventConsumerBase_ptr
      unsubscribe (
      const char *publisher_name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

      // The consumer is a borrowed reference of the general EventConsumerBase type, so a specific
      // event consumer has to be narrowed from it.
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

      ::Parts::Feeder_var
      provide_hopper_;

      // Not owned through a _var, so its lifetime has to be settled by the code that sets it.
      const char *ins_name_;

      private:

      // Private, like provide_hopper_i, which returns the facet as a plain Object where the public
      // provide_hopper returns a typed Feeder.
      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_hopper_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Home for Grinder components. Its template arguments are drawn from Parts, while
    // Grinder_Servant is the class defined just above in this namespace.
    class INCLUDES_SVNT_Export GrinderHome_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA_Parts::GrinderHome,
          ::Parts::CCM_GrinderHome,
          ::Parts::CCM_GrinderHome_var,
          ::Parts::Grinder,
          ::Parts::Grinder_var,
          ::Parts::CCM_Grinder,
          ::Parts::CCM_Grinder_var,
          Grinder_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA_Parts::GrinderHome,
          ::Parts::CCM_GrinderHome,
          ::Parts::CCM_GrinderHome_var,
          ::Parts::Grinder,
          ::Parts::Grinder_var,
          ::Parts::CCM_Grinder,
          ::Parts::CCM_Grinder_var,
          Grinder_Servant
        > home_svnt_base;

      // Name before container, the reverse of the factory's order below.
      GrinderHome_Servant (
      ::Parts::CCM_GrinderHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~GrinderHome_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      // Attribute operations.
    };

    // Accepts the general HomeExecutorBase type, so an implementation has to narrow p to
    // CCM_GrinderHome before it can call the constructor above. The result is likewise a general
    // Servant pointer.
    extern "C" INCLUDES_SVNT_Export ::PortableServer::Servant
    createGrinderHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_INCLUDES_SVNT_H */

