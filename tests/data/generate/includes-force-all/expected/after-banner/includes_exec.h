/*
 * Declares the executors for the Welder and Grinder components: a facet, a component and a home
 * class in each CIDL namespace, plus an exported function that makes the home. Control runs from
 * that function to the home's create and on to the component, which gets its context through
 * set_session_context and offers its facet through a getter. The classes are reference-counted
 * local objects, so they are meant to be released rather than deleted directly.
 */
#ifndef VANTO_INCLUDES_EXEC_H
#define VANTO_INCLUDES_EXEC_H

#include /**/ "kesto/pre.h"

#include "includes_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "includes_exec_export.h"
#include "lumo/LocalObject.h"

namespace Robot
{
}

namespace Robot
{
  namespace CIDL_WelderImpl
  {
    // Executor for the Robot::Arm facet. Both bases are virtual, so a class that derives from this
    // one and names them again still gets a single copy of each.
    class INCLUDES_EXEC_Export Arm_exec_i
    : public virtual ::Robot::CCM_Arm,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Arm_exec_i (void);
      // Virtual, so destruction through an interface or reference-counting base runs the full
      // destructor chain.
      virtual ~Arm_exec_i (void);

      // Operations from ::Robot::Arm

      virtual void
      weld (
      ::Tools::Torch_ptr torch
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Component executor for Welder. It implements the attribute and port operations along with
    // the session callbacks, and context_ is the state they share.
    class INCLUDES_EXEC_Export Welder_exec_i
    : public virtual WelderExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Welder_exec_i (void);
      virtual ~Welder_exec_i (void);

      // Supported or inherited operations.

      // Attribute operations.

      // Port operations.

      virtual ::Robot::CCM_Arm_ptr
      get_arm (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Operations from Components::SessionComponent

      virtual void
      set_session_context (
      ::Components::SessionContext_ptr ctx
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      // Declared with a VANTO prefix because it is an addition by the container; the standard CCM
      // session callbacks are set_session_context and the ccm_ methods.
      virtual void
      vanto_preactivate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      virtual void
      vanto_postactivate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      // CCM pairs this with ccm_passivate, so the two should be changed together.
      virtual void
      ccm_activate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      virtual void
      ccm_passivate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      // An override that takes resources in the other callbacks should give up here whatever is
      // still held.
      virtual void
      ccm_remove (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      protected:
      // Meaningful only after set_session_context has succeeded. It is a raw pointer that this
      // class does not release, so it must not be used beyond the life of the context.
      Welder_Context *context_;
    };

    // Home executor whose create makes a new Welder_exec_i on each call and keeps no record of it,
    // so the components live independently of the home.
    class INCLUDES_EXEC_Export WelderHome_exec_i
    : public virtual WelderHomeExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      WelderHome_exec_i (void);
      virtual ~WelderHome_exec_i (void);

      // Supported or inherited operations.

      // Home operations.

      // Factory and finder operations.

      // Attribute operations.

      // Implicit operations.

      virtual ::Components::EnterpriseComponent_ptr
      create (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));
    };

    // Returns a new home executor on each call, or nil when memory runs out; the caller owns the
    // result.
    extern "C" INCLUDES_EXEC_Export ::Components::HomeExecutorBase_ptr
    createWelderHome_Impl (void);
  }

  namespace CIDL_GrinderImpl
  {
    // Executor for a facet whose interface comes from the Parts module, not from Robot; the
    // Grinder component offers it through get_hopper.
    class INCLUDES_EXEC_Export Feeder_exec_i
    : public virtual ::Parts::CCM_Feeder,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Feeder_exec_i (void);
      virtual ~Feeder_exec_i (void);

      // Operations from ::Parts::Feeder

      virtual void
      feed (
      ::CORBA::Long count
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Component executor for Grinder. It has the same shape as Welder_exec_i but shares no code
    // with it, so a change to the common callback handling has to be made in both.
    class INCLUDES_EXEC_Export Grinder_exec_i
    : public virtual GrinderExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Grinder_exec_i (void);
      virtual ~Grinder_exec_i (void);

      // Supported or inherited operations.

      // Attribute operations.

      // Port operations.

      virtual ::Parts::CCM_Feeder_ptr
      get_hopper (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Operations from Components::SessionComponent

      virtual void
      set_session_context (
      ::Components::SessionContext_ptr ctx
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      virtual void
      vanto_preactivate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      virtual void
      vanto_postactivate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      // Called by the container, not by clients; in CCM the session context has been set by then.
      virtual void
      ccm_activate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      virtual void
      ccm_passivate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      // Ends the CCM lifecycle, so context_ should not be relied on afterwards.
      virtual void
      ccm_remove (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      protected:
      // Typed as Grinder_Context, so the Grinder ports are reachable without a cast. Do not read
      // it before set_session_context has returned normally.
      Grinder_Context *context_;
    };

    // Home executor for Grinder. create returns the component as a general EnterpriseComponent, so
    // a caller that needs the Grinder interface has to narrow it.
    class INCLUDES_EXEC_Export GrinderHome_exec_i
    : public virtual GrinderHomeExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      GrinderHome_exec_i (void);
      virtual ~GrinderHome_exec_i (void);

      // Supported or inherited operations.

      // Home operations.

      // Factory and finder operations.

      // Attribute operations.

      // Implicit operations.

      virtual ::Components::EnterpriseComponent_ptr
      create (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));
    };

    // Takes no arguments and has C linkage, so a loader can call it knowing only its name and
    // return type.
    extern "C" INCLUDES_EXEC_Export ::Components::HomeExecutorBase_ptr
    createGrinderHome_Impl (void);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_INCLUDES_EXEC_H */

