/*
 * Declares the executors for the meter component, its counter facet and its home, together with
 * the exported function that makes the home. The home's create yields component executors, and a
 * component executor offers its counter through get_counter. The container talks to them through
 * the abstract bases, and their lifetime is governed by reference counts.
 */
#ifndef VANTO_VARIABLE_EXEC_H
#define VANTO_VARIABLE_EXEC_H

#include /**/ "kesto/pre.h"

#include "variable_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "variable_exec_export.h"
#include "lumo/LocalObject.h"

namespace M
{
  namespace CIDL_MeterImpl
  {
    // Virtual inheritance keeps one shared copy of a CORBA base reached by several paths. The
    // local object base adds reference counting, so instances belong on the heap and go away
    // through release, not through delete.
    class VARIABLE_EXEC_Export Counter_exec_i
    : public virtual ::M::CCM_Counter,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Counter_exec_i (void);
      virtual ~Counter_exec_i (void);

      // Operations from ::M::Counter

      virtual ::M::Sample *
      next (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // A pointer return follows the CORBA mapping for variable-size results: the caller takes
      // ownership and frees the value.
      virtual ::M::Batch *
      batch (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::M::Slot *
      slot (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::M::Based *
      based (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The WITH_DEFAULTS macros appear in these declarations only; the definitions use the plain
      // forms, because C++ allows a default argument to be given once.
      virtual void
      based (
      const ::M::Based &
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // An instance gets its context after construction, through set_session_context, and the
    // lifecycle calls come later.
    class VARIABLE_EXEC_Export Meter_exec_i
    : public virtual MeterExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Meter_exec_i (void);
      virtual ~Meter_exec_i (void);

      // Supported or inherited operations.

      // Attribute operations.

      // Port operations.

      virtual ::M::CCM_Counter_ptr
      get_counter (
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
      // Borrowed pointer, written by set_session_context and never released by this class. It is
      // null after a call that was refused with INTERNAL.
      Meter_Context *context_;
    };

    // Holds no state of its own, so successive create calls do not affect one another.
    class VARIABLE_EXEC_Export MeterHome_exec_i
    : public virtual MeterHomeExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      MeterHome_exec_i (void);
      virtual ~MeterHome_exec_i (void);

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

    // Returns nil on allocation failure; otherwise the caller owns the home executor.
    extern "C" VARIABLE_EXEC_Export ::Components::HomeExecutorBase_ptr
    createMeterHome_Impl (void);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_VARIABLE_EXEC_H */

