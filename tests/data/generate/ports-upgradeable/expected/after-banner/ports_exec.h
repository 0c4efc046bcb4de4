/*
 * Declares the executors for a store component: one for its till facet, one for the component and
 * one for the home that creates it. An extern "C" function supplies the home, whose create
 * supplies the component, whose get_till in turn supplies the facet. The component is given its
 * session context through set_session_context, and the remaining callbacks mark steps in its life.
 */
#ifndef VANTO_PORTS_EXEC_H
#define VANTO_PORTS_EXEC_H

#include /**/ "kesto/pre.h"

#include "ports_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "ports_exec_export.h"
#include "lumo/LocalObject.h"

namespace Shop
{
  namespace CIDL_StoreImpl
  {
    // Both bases are virtual, so an ancestor they have in common exists once in the object. The
    // local base supplies the reference counting.
    class PORTS_EXEC_Export Till_exec_i
    : public virtual ::Shop::CCM_Till,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Till_exec_i (void);
      virtual ~Till_exec_i (void);

      // Operations from ::Shop::Till

      virtual void
      open (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    class PORTS_EXEC_Export Store_exec_i
    : public virtual StoreExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Store_exec_i (void);
      virtual ~Store_exec_i (void);

      // Supported or inherited operations.

      // Attribute operations.

      virtual char *
      name (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Setter of an attribute whose getter has the same name and no value argument. Under the
      // CORBA mapping the caller frees the char * from the getter, so an implementation must
      // return a copy such as CORBA::string_dup makes, not its own buffer.
      virtual void
      name (
      const char *
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Has no matching setter, so callers can only read this attribute.
      virtual ::CORBA::Long
      size (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Port operations.

      virtual ::Shop::CCM_Till_ptr
      get_till (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Sink for events arriving at the returns port; ev stays the caller's, so add a reference to
      // keep it.
      virtual void
      push_returns (
      ::Shop::Sale *ev
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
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

      virtual void
      ccm_remove (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      protected:
      // A plain pointer, not a _var: assigning to it adds no reference, and destroying the
      // executor does not release the context by itself.
      Store_Context *context_;
    };

    class PORTS_EXEC_Export StoreHome_exec_i
    : public virtual StoreHomeExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      StoreHome_exec_i (void);
      virtual ~StoreHome_exec_i (void);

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

    // C linkage gives the factory an unmangled symbol, so it can be found by name in a loaded
    // library.
    extern "C" PORTS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createStoreHome_Impl (void);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_PORTS_EXEC_H */

