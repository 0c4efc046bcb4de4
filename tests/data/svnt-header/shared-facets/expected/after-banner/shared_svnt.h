/*
 * Declares the servants for two components of module Net, Hub and Spoke, each in its own namespace
 * with facet servants, a context, a component servant, a home servant and an exported C creation
 * function. Both components provide a facet of type Both, so Both_Servant_T is declared once in
 * each namespace and the two are distinct types. Within a namespace the facet servants come first,
 * then the context, the component servant and the home, since each later class names earlier ones.
 * Each component servant pairs a typed operation per facet with a _var member and a private
 * variant returning a general object reference.
 */
#ifndef VANTO_GLUE_SESSION_SHARED_SVNT_H
#define VANTO_GLUE_SESSION_SHARED_SVNT_H

#include /**/ "kesto/pre.h"

#include "sharedEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace Net
{
  namespace CIDL_HubImpl
  {
    // A servant for facets of type Both that does not depend on which port it stands behind: the
    // main and spare facets of Hub share the type. Per-port differences come from the executor
    // passed to the constructor. The context is kept as the general CCMContext, so Hub-specific
    // use needs a narrow.
    template <typename T>
    class Both_Servant_T
    : public virtual POA_Net::Both
    {
      public:
      // Both parameters are plain _ptr values, while the members are _var values that release what
      // they hold. Under the CORBA mapping, borrowed references must be duplicated when stored,
      // since initialising a _var from a _ptr takes over ownership.
      Both_Servant_T (
      ::Net::CCM_Both_ptr executor,
      ::Components::CCMContext_ptr ctx);

      virtual ~Both_Servant_T (void);

      // Declares ping, left, right and both flat in one class, so the complete Both interface is
      // served here without help from another servant. An operation added to the interface has to
      // be added here too.
      virtual void
      ping (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual void
      left (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual void
      right (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual void
      both (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::Net::CCM_Both_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    // The template parameter is unused in the declarations above, so int is an arbitrary choice
    // that yields one concrete class. Code in this namespace can then use the short name like an
    // ordinary class.
    typedef SHARED_SVNT_Export Both_Servant_T<int> Both_Servant;
    // Needed because the context names Hub_Servant in its base class arguments, its friend
    // declaration and its constructor, all ahead of the definition.
    class Hub_Servant;

    // Hub adds no connection operations or connection members to its context, so the behaviour
    // comes from the Context_Impl base. The static _narrow turns a general SessionContext_ptr back
    // into this class and returns a plain C++ pointer.
    class SHARED_SVNT_Export Hub_Context
      : public virtual VANTO::Context_Impl<
          ::Net::CCM_Hub_Context,
          Hub_Servant,
          ::Net::Hub,
          ::Net::Hub_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Hub_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Net::CCM_Hub_Context,
          Hub_Servant,
          ::Net::Hub,
          ::Net::Hub_var
        > ctx_svnt_base;

      // Context_Impl is a virtual base and is therefore constructed by the most derived class. A
      // subclass of Hub_Context would have to initialise that base itself, because the initialiser
      // given in this constructor would be ignored.
      Hub_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Hub_Servant *sv);

      virtual ~Hub_Context (void);

      // Operations for Hub receptacles and event sources,
      // defined in ::Net::CCM_Hub_Context.

      // VANTO-specific.

      static Hub_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      protected:
    };

    // The four facets can be reached by typed operations or through executors looked up by name.
    // get_facet_executor declares no InvalidName, unlike connect and subscribe, so callers cannot
    // expect an unknown name to arrive as that exception.
    class SHARED_SVNT_Export Hub_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Net::Hub,
          ::Net::CCM_Hub,
          ::Net::CCM_Hub_var,
          Hub_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Net::Hub,
          ::Net::CCM_Hub,
          ::Net::CCM_Hub_var,
          Hub_Context
        > comp_svnt_base;

      // The home arrives in two forms that are not interchangeable: h is a CORBA object reference,
      // hs a plain pointer to a home servant in the same process. The executor is the component's
      // own CCM_Hub, from which facet executors are a separate matter.
      Hub_Servant (
      ::Net::CCM_Hub_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~Hub_Servant (void);

      // Uses the environment macro without defaults, whereas the port operations below use the
      // form with defaults. Callers that rely on an implied environment there have to pass it
      // explicitly here when the macro adds a parameter.
      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      // Public port operations.

      virtual ::Net::Both_ptr
      provide_main (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Returns the same interface type as provide_main, so the compiler will not notice if the
      // two are mixed up. Each has its own member, provide_main_ or provide_spare_, and its own _i
      // variant.
      virtual ::Net::Both_ptr
      provide_spare (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Quiet is a separate interface from Both, so this facet needs a member of its own _var type
      // and cannot share Both_Servant.
      virtual ::Net::Quiet_ptr
      provide_quiet (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Like the other facets, the returned reference belongs to the caller. A reference kept in
      // provide_shape_ must be duplicated on return, or the caller's release would leave the
      // member dangling.
      virtual ::Net::Shape_ptr
      provide_shape (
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

      // InvalidName concerns the port name, while CookieRequired, InvalidConnection and
      // NoConnection concern the cookie or the connection. Keeping them apart lets a caller tell a
      // wrong port from a wrong or absent cookie.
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

      // Undoes subscribe using the cookie that subscribe returned, and gives the consumer
      // reference back to the caller. It declares neither CookieRequired nor NoConnection, so a
      // bad cookie has to be reported as InvalidConnection.
      virtual ::Components::EventConsumerBase_ptr
      unsubscribe (
      const char *publisher_name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

      // The consumer counterpart for emitters: it takes one consumer, returns no cookie and
      // reports an occupied port as AlreadyConnected.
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

      ::Net::Both_var
      provide_main_;

      ::Net::Both_var
      provide_spare_;

      ::Net::Quiet_var
      provide_quiet_;

      ::Net::Shape_var
      provide_shape_;

      // Not reference counted and not freed by the implicit member cleanup, in contrast to the
      // four facet members before it.
      const char *ins_name_;

      private:

      // The private group that starts here works with untyped results. The _i functions return
      // CORBA::Object_ptr, so facets of the types Both, Quiet and Shape share one signature and
      // can be handled uniformly.
      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_main_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_spare_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_quiet_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_shape_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Passing Hub_Servant to the base template ties this home to one component type. The long
    // argument list is repeated in home_svnt_base and must stay identical to the base clause,
    // otherwise the typedef names a class that is not a base.
    class SHARED_SVNT_Export HubHome_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA_Net::HubHome,
          ::Net::CCM_HubHome,
          ::Net::CCM_HubHome_var,
          ::Net::Hub,
          ::Net::Hub_var,
          ::Net::CCM_Hub,
          ::Net::CCM_Hub_var,
          Hub_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA_Net::HubHome,
          ::Net::CCM_HubHome,
          ::Net::CCM_HubHome_var,
          ::Net::Hub,
          ::Net::Hub_var,
          ::Net::CCM_Hub,
          ::Net::CCM_Hub_var,
          Hub_Servant
        > home_svnt_base;

      // The instance name comes before the container, while createHubHome_Servant takes them the
      // other way round. The types differ, so swapped arguments fail to compile.
      HubHome_Servant (
      ::Net::CCM_HubHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~HubHome_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      // Attribute operations.
    };

    // The namespace does not become part of an extern "C" symbol, so this function and
    // createSpokeHome_Servant are told apart purely by their names. The general executor must be
    // narrowed to CCM_HubHome first, and a narrow yields nil when the object is of another type.
    extern "C" SHARED_SVNT_Export ::PortableServer::Servant
    createHubHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }

  namespace CIDL_SpokeImpl
  {
    // Serves ping and left, a subset of what the Both servant offers. The two templates are not
    // related by inheritance, so a change to ping or left here has to be repeated there if both
    // should behave alike.
    template <typename T>
    class Left_Servant_T
    : public virtual POA_Net::Left
    {
      public:
      // Takes a CCM_Left executor, so the operations forwarded from this servant are limited to
      // that interface. Ownership follows the same rule as for the Both servant: duplicate a
      // borrowed reference before storing it.
      Left_Servant_T (
      ::Net::CCM_Left_ptr executor,
      ::Components::CCMContext_ptr ctx);

      virtual ~Left_Servant_T (void);

      virtual void
      ping (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual void
      left (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::Net::CCM_Left_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    typedef SHARED_SVNT_Export Left_Servant_T<int> Left_Servant;
    // Repeats the template of the same name from CIDL_HubImpl. The enclosing namespace keeps them
    // separate, so the Spoke glue does not depend on the Hub glue, and an edit to one does not
    // reach the other.
    template <typename T>
    class Both_Servant_T
    : public virtual POA_Net::Both
    {
      public:
      Both_Servant_T (
      ::Net::CCM_Both_ptr executor,
      ::Components::CCMContext_ptr ctx);

      virtual ~Both_Servant_T (void);

      virtual void
      ping (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual void
      left (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual void
      right (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual void
      both (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::Net::CCM_Both_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    // Names a different class from the Both_Servant in CIDL_HubImpl, even though both use int.
    // Code that brings in both namespaces with using directives would find the name ambiguous.
    typedef SHARED_SVNT_Export Both_Servant_T<int> Both_Servant;
    class Spoke_Servant;

    // Only the types differ from Hub_Context: this context also adds no receptacle or event
    // operations. A receptacle on Spoke would need its connection operations and storage in the
    // protected part, where the friend Spoke_Servant can reach them.
    class SHARED_SVNT_Export Spoke_Context
      : public virtual VANTO::Context_Impl<
          ::Net::CCM_Spoke_Context,
          Spoke_Servant,
          ::Net::Spoke,
          ::Net::Spoke_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Spoke_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Net::CCM_Spoke_Context,
          Spoke_Servant,
          ::Net::Spoke,
          ::Net::Spoke_var
        > ctx_svnt_base;

      // Takes the servant as a plain pointer, which does not keep the servant alive by itself.
      Spoke_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Spoke_Servant *sv);

      virtual ~Spoke_Context (void);

      // Operations for Spoke receptacles and event sources,
      // defined in ::Net::CCM_Spoke_Context.

      // VANTO-specific.

      static Spoke_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      protected:
    };

    // Provides two facets of different types, side and whole, so each needs its own servant class.
    // The order matters in the base clause: Spoke_Context must already be defined, as it is the
    // last template argument.
    class SHARED_SVNT_Export Spoke_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Net::Spoke,
          ::Net::CCM_Spoke,
          ::Net::CCM_Spoke_var,
          Spoke_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Net::Spoke,
          ::Net::CCM_Spoke,
          ::Net::CCM_Spoke_var,
          Spoke_Context
        > comp_svnt_base;

      Spoke_Servant (
      ::Net::CCM_Spoke_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~Spoke_Servant (void);

      // The values come in by const reference, so the servant can read the configuration but not
      // alter the caller's copy.
      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      // Public port operations.

      virtual ::Net::Left_ptr
      provide_side (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Net::Both_ptr
      provide_whole (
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

      // Returns the dropped connection as a general object reference, so a caller who wants the
      // original interface has to narrow it and release what was returned.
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

      // Adding an exception to the body of this function means extending this list as well,
      // because a C++ exception specification turns anything not listed into a call to unexpected.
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

      ::Net::Left_var
      provide_side_;

      ::Net::Both_var
      provide_whole_;

      const char *ins_name_;

      private:

      // The _i functions below return the side and whole facets under one common type, which drops
      // the difference between Left and Both. A caller that needs the operations must narrow back
      // to the right interface.
      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_side_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_whole_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Closes the chain for Spoke: the home names Spoke_Servant, which names Spoke_Context.
    // Changing the component's interface type therefore affects the template arguments of all
    // three classes.
    class SHARED_SVNT_Export SpokeHome_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA_Net::SpokeHome,
          ::Net::CCM_SpokeHome,
          ::Net::CCM_SpokeHome_var,
          ::Net::Spoke,
          ::Net::Spoke_var,
          ::Net::CCM_Spoke,
          ::Net::CCM_Spoke_var,
          Spoke_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA_Net::SpokeHome,
          ::Net::CCM_SpokeHome,
          ::Net::CCM_SpokeHome_var,
          ::Net::Spoke,
          ::Net::Spoke_var,
          ::Net::CCM_Spoke,
          ::Net::CCM_Spoke_var,
          Spoke_Servant
        > home_svnt_base;

      SpokeHome_Servant (
      ::Net::CCM_SpokeHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~SpokeHome_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      // Attribute operations.
    };

    // A second exported entry point beside the Hub one, with the same parameter types. Since the
    // executor type is general, the compiler accepts a Hub home executor here, and the mismatch
    // shows up only when it is narrowed to CCM_SpokeHome.
    extern "C" SHARED_SVNT_Export ::PortableServer::Servant
    createSpokeHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_SHARED_SVNT_H */

