/*
 * Declares the executor side of the Gauge::Meter component, where the business logic goes, as
 * opposed to the servants that face clients. A C-linkage function supplies the home executor,
 * whose create operation supplies component executors, and get_reading on a component supplies the
 * Reading facet executor. All three executor classes are reference-counted local objects, so they
 * are shared through CORBA references and not deleted directly.
 */
#ifndef VANTO_LONG_DOUBLE_EXEC_H
#define VANTO_LONG_DOUBLE_EXEC_H

#include /**/ "kesto/pre.h"

#include "long-double_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "long-double_exec_export.h"
#include "lumo/LocalObject.h"

namespace Gauge
{
  namespace CIDL_MeterImpl
  {
    // The interface and the counting base are both inherited virtually, so a base they have in
    // common exists only once in the object.
    class LONG_DOUBLE_EXEC_Export Reading_exec_i
    : public virtual ::Gauge::CCM_Reading,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Reading_exec_i (void);
      virtual ~Reading_exec_i (void);

      // Operations from ::Gauge::Reading

      virtual ::CORBA::LongDouble
      peak (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // by is input only, level is read and may be updated in place, and previous is output only,
      // so its value on entry means nothing.
      virtual void
      adjust (
      ::CORBA::LongDouble by,
      ::CORBA::LongDouble & level,
      ::CORBA::LongDouble_out previous
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::LongDouble
      offset (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The parameter is unnamed in this declaration; the overload is chosen by the presence of
      // the LongDouble argument.
      virtual void
      offset (
      ::CORBA::LongDouble
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::LongDouble
      last (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Executor for one Meter. It implements the scale attribute, hands out the Reading facet and
    // receives the container's lifecycle calls.
    class LONG_DOUBLE_EXEC_Export Meter_exec_i
    : public virtual MeterExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Meter_exec_i (void);
      virtual ~Meter_exec_i (void);

      // Supported or inherited operations.

      // Attribute operations.

      virtual ::CORBA::LongDouble
      scale (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      scale (
      ::CORBA::LongDouble
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Port operations.

      virtual ::Gauge::CCM_Reading_ptr
      get_reading (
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

      // In the CORBA Component Model the container supplies the session context before it
      // activates the component, so set_session_context comes first.
      virtual void
      ccm_activate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      // Counterpart of ccm_activate: work started there should be stopped here.
      virtual void
      ccm_passivate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      // Last lifecycle call on a component, after which its context is no longer to be used.
      virtual void
      ccm_remove (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      protected:
      // A raw pointer of the type Meter_Context::_narrow returns, since set_session_context
      // receives only the general SessionContext_ptr. It holds no reference and is not released on
      // destruction.
      Meter_Context *context_;
    };

    // Its create returns the general EnterpriseComponent type, so a caller must narrow the result
    // to reach Meter operations.
    class LONG_DOUBLE_EXEC_Export MeterHome_exec_i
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

    // Takes no arguments and returns a HomeExecutorBase_ptr, the very type that
    // createMeterHome_Servant expects as its first parameter. C linkage keeps the symbol name
    // unmangled for lookup in a library.
    extern "C" LONG_DOUBLE_EXEC_Export ::Components::HomeExecutorBase_ptr
    createMeterHome_Impl (void);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_LONG_DOUBLE_EXEC_H */

