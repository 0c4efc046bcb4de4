/*
 * Declares the executors of a component and its home, together with the exported function that
 * creates the home. The creation chain runs from createUnitHome_Impl to the home's create and on
 * to a Unit_exec_i, which then receives its context through set_session_context. Both classes
 * combine an executor interface with LUMO_Local_RefCounted_Object, so their lifetime is meant to
 * be governed by references rather than by direct deletion.
 */
#ifndef VANTO_INHERITED_EXEC_H
#define VANTO_INHERITED_EXEC_H

#include /**/ "kesto/pre.h"

#include "inherited_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "inherited_exec_export.h"
#include "lumo/LocalObject.h"

namespace Plant
{
  namespace CIDL_UnitImpl
  {
    // Both bases are inherited virtually, so a virtual base they have in common exists once in the
    // object and the methods of one base can serve the interface of the other.
    class INHERITED_EXEC_Export Unit_exec_i
    : public virtual UnitExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Unit_exec_i (void);
      virtual ~Unit_exec_i (void);

      // Supported or inherited operations.

      virtual void
      reset (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::ULong
      count (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The environment macro follows the last parameter without a comma, so it has to bring its
      // own comma when it expands to a parameter. The SINGLE_ARG form is for lists that have no
      // other parameter.
      virtual void
      prime (
      ::CORBA::Double rate
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual char *
      tag (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      tag (
      const char *
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Attribute operations.

      virtual ::CORBA::Long
      level (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Writer half of the attribute. The CORBA mapping gives reader and writer the same name, and
      // the compiler picks this one when an argument is passed.
      virtual void
      level (
      ::CORBA::Long
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Port operations.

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

      // In the CCM session life cycle the container calls this after the context has been set,
      // then ccm_passivate when it takes the component out of service, and ccm_remove before the
      // executor goes away.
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
      // Assigned in set_session_context, so code that uses it must run after that call has
      // succeeded. The destructor does not release it.
      Unit_Context *context_;
    };

    class INHERITED_EXEC_Export UnitHome_exec_i
    : public virtual UnitHomeExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      UnitHome_exec_i (void);
      virtual ~UnitHome_exec_i (void);

      // Supported or inherited operations.

      virtual void
      pace (
      ::CORBA::Long period
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      reset (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::ULong
      count (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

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

    // Functions with C linkage and the same name denote one function even in different namespaces,
    // so this name must stay unique in the whole program.
    extern "C" INHERITED_EXEC_Export ::Components::HomeExecutorBase_ptr
    createUnitHome_Impl (void);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_INHERITED_EXEC_H */

