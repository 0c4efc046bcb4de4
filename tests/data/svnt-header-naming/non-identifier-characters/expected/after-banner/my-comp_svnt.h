/*
 * Declares the server-side glue for one session component inside namespace CIDL_CI: a context, a
 * component servant and a home servant, each built on a VANTO implementation template. The
 * exported function createH_Servant takes a general home executor plus a container and returns a
 * general PortableServer::Servant. The home template is parameterised with C_Servant, while
 * C_Servant and C_Context name each other as template arguments, which fixes the order of the
 * declarations. C_Servant declares no typed port operations, so its connections and event
 * subscriptions are addressed by port name.
 */
#ifndef VANTO_GLUE_SESSION_MY_COMP_SVNT_H
#define VANTO_GLUE_SESSION_MY_COMP_SVNT_H

#include /**/ "kesto/pre.h"

#include "my-compEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace CIDL_CI
{
  // The forward declaration must come first, because C_Context uses C_Servant as a template
  // argument and as a constructor parameter before the class is defined.
  class C_Servant;

  class MY_COMP_SVNT_Export C_Context
    : public virtual VANTO::Context_Impl<
        ::CCM_C_Context,
        C_Servant,
        ::C,
        ::C_var
      >
  {
    public:
    // We will allow the servant glue code we generate to access our state.
    friend class C_Servant;

    /// Hack for VC6.
    typedef VANTO::Context_Impl<
        ::CCM_C_Context,
        C_Servant,
        ::C,
        ::C_var
      > ctx_svnt_base;

    C_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    C_Servant *sv);

    virtual ~C_Context (void);

    // Operations for C receptacles and event sources,
    // defined in ::CCM_C_Context.

    // VANTO-specific.

    static C_Context *
    _narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

    protected:
    // Methods that manage this component's connections and consumers.

    protected:
  };

  class MY_COMP_SVNT_Export C_Servant
    : public virtual VANTO::Servant_Impl<
        POA_C,
        ::CCM_C,
        ::CCM_C_var,
        C_Context
      >
  {
    public:
    /// Hack for VC6.
    typedef VANTO::Servant_Impl<
        POA_C,
        ::CCM_C,
        ::CCM_C_var,
        C_Context
      > comp_svnt_base;

    C_Servant (
    ::CCM_C_ptr executor,
    ::Components::CCMHome_ptr h,
    const char *ins_name,
    ::VANTO::Home_Servant_Impl_Base *hs,
    ::VANTO::Session_Container *c);

    virtual ~C_Servant (void);

    // No comma stands before the environment macro, here or in the other signatures, so its
    // expansion has to bring its own comma whenever it adds a parameter. Writing one by hand would
    // break builds where it expands to nothing.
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

    // The exception list sits in a second pair of parentheses so that its commas reach
    // KESTO_THROW_SPEC as a single macro argument. CookieRequired and NoConnection belong to this
    // direction and are not declared by connect.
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

    // Returns no cookie, unlike subscribe, and declares AlreadyConnected where subscribe declares
    // ExceededConnectionLimit. An emitter therefore reports a second consumer differently from a
    // publisher that is full.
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

  class MY_COMP_SVNT_Export H_Servant
    : public virtual VANTO::Home_Servant_Impl<
        POA_H,
        ::CCM_H,
        ::CCM_H_var,
        ::C,
        ::C_var,
        ::CCM_C,
        ::CCM_C_var,
        C_Servant
      >
  {
    public:
    /// Hack for VC6.
    typedef VANTO::Home_Servant_Impl<
        POA_H,
        ::CCM_H,
        ::CCM_H_var,
        ::C,
        ::C_var,
        ::CCM_C,
        ::CCM_C_var,
        C_Servant
      > home_svnt_base;

    H_Servant (
    ::CCM_H_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c);

    virtual ~H_Servant (void);

    // Home operations.

    // Home factory and finder operations.

    // Attribute operations.
  };

  // C linkage leaves the namespace out of the symbol, so the name must be unique in everything
  // linked together. The container comes before ins_name here, but the H_Servant constructor takes
  // ins_name first. The executor arrives as the general base type and needs narrowing to CCM_H
  // before an H_Servant can be built from it.
  extern "C" MY_COMP_SVNT_Export ::PortableServer::Servant
  createH_Servant (
  ::Components::HomeExecutorBase_ptr p,
  VANTO::Session_Container *c,
  const char *ins_name
  KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_MY_COMP_SVNT_H */

