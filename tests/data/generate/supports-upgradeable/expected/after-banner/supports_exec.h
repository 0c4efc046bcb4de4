/*
 * Declares the executors that do the work of a sensor component and its home, and the exported
 * function that hands out the home executor. The operations mirror those that Sensor_Servant and
 * SensorHome_Servant forward, so a signature changed here must be changed on the servant side too.
 * The component executor gets its context through set_session_context, which the Sensor_Servant
 * constructor calls while the servant is being built.
 */
#ifndef VANTO_SUPPORTS_EXEC_H
#define VANTO_SUPPORTS_EXEC_H

#include /**/ "kesto/pre.h"

#include "supports_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "supports_exec_export.h"
#include "lumo/LocalObject.h"

namespace Lab
{
  namespace CIDL_SensorImpl
  {
    // The reference counting base is inherited virtually beside the executor interface, so that
    // both share one copy of a common virtual base.
    class SUPPORTS_EXEC_Export Sensor_exec_i
    : public virtual SensorExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Sensor_exec_i (void);
      virtual ~Sensor_exec_i (void);

      // Supported or inherited operations.

      virtual char *
      name (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::Float
      gain (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Chosen over the reader of the same name by its argument. Sensor_Servant passes the value
      // on without a range check.
      virtual void
      gain (
      ::CORBA::Float
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The channel arrives exactly as the client sent it, since the servant does not check it, so
      // zero and negative numbers are possible input.
      virtual ::CORBA::Long
      measure (
      ::CORBA::Long channel
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      calibrate (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // A CORBA Short has 16 bits, so step ranges from -32768 to 32767, and the servant passes on
      // the whole range.
      virtual void
      tune (
      ::CORBA::Short step
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Attribute operations.

      virtual ::CORBA::Boolean
      active (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Reached from two sides: from a client that sets the attribute, and from
      // Sensor_Servant::set_attributes when a configuration entry is named "active".
      virtual void
      active (
      ::CORBA::Boolean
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
      // A plain pointer takes no reference of its own, so the context must stay alive for as long
      // as the executor uses it. Protected access lets derived executors reach it directly.
      Sensor_Context *context_;
    };

    // The name operation here belongs to the home itself and is separate from the one on
    // Sensor_exec_i. SensorHome_Servant forwards to this one.
    class SUPPORTS_EXEC_Export SensorHome_exec_i
    : public virtual SensorHomeExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      SensorHome_exec_i (void);
      virtual ~SensorHome_exec_i (void);

      // Supported or inherited operations.

      virtual char *
      name (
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

    // The result has the type that createSensorHome_Servant takes as its first argument, and that
    // function narrows it to ::Lab::CCM_SensorHome before use.
    extern "C" SUPPORTS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createSensorHome_Impl (void);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_SUPPORTS_EXEC_H */

