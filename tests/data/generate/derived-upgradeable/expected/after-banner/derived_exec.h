/*
 * Declares the executors, the classes that hold the business logic behind the Boiler component,
 * its valve facet and its home. The servants in derived_svnt.cpp receive requests and forward them
 * to these methods, so a change to a signature here must be matched there. Control enters through
 * the home, whose create operation returns a component executor, and the component executor in
 * turn supplies the valve executor. The classes inherit a reference-counting base, so their
 * lifetime follows the references held to them.
 */
#ifndef VANTO_DERIVED_EXEC_H
#define VANTO_DERIVED_EXEC_H

#include /**/ "kesto/pre.h"

#include "derived_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "derived_exec_export.h"
#include "lumo/LocalObject.h"

namespace Plant
{
  namespace CIDL_BoilerImpl
  {
    // Does the work behind the valve facet. A request reaches close through
    // Valve_Servant_T::close, which adds nothing of its own.
    class DERIVED_EXEC_Export Valve_exec_i
    : public virtual ::Plant::CCM_Valve,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Valve_exec_i (void);
      virtual ~Valve_exec_i (void);

      // Operations from ::Plant::Valve

      virtual void
      close (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Serves the component's attributes, ports and life cycle. get_valve is what
    // Boiler_Servant::get_facet_executor returns for the name "valve", and that result passes
    // straight to the caller, who then owns the reference.
    class DERIVED_EXEC_Export Boiler_exec_i
    : public virtual BoilerExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Boiler_exec_i (void);
      virtual ~Boiler_exec_i (void);

      // Supported or inherited operations.

      // Attribute operations.

      virtual ::CORBA::Long
      id (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Receives client writes as well as configuration values, since
      // Boiler_Servant::set_attributes goes through the same servant setter.
      virtual void
      id (
      ::CORBA::Long
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::Double
      pressure (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      pressure (
      ::CORBA::Double
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Port operations.

      virtual ::Plant::CCM_Valve_ptr
      get_valve (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Both ways of delivering a Peak end here: the typed push_Peak and the generic push_event
      // after its downcast.
      virtual void
      push_peaks (
      ::Plant::Peak *ev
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
      // Holds the concrete context type, while set_session_context receives the general
      // SessionContext_ptr, so a conversion is needed. Boiler_Context::_narrow does it with a
      // dynamic_cast and adds no reference.
      Boiler_Context *context_;
    };

    // Backs BoilerHome_Servant, which forwards shutdown and both capacity operations to it.
    class DERIVED_EXEC_Export BoilerHome_exec_i
    : public virtual BoilerHomeExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      BoilerHome_exec_i (void);
      virtual ~BoilerHome_exec_i (void);

      // Supported or inherited operations.

      // Home operations.

      virtual void
      shutdown (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Factory and finder operations.

      // Attribute operations.

      virtual ::CORBA::Long
      capacity (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      capacity (
      ::CORBA::Long
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Implicit operations.

      virtual ::Components::EnterpriseComponent_ptr
      create (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));
    };

    // C linkage keeps the symbol name free of namespace mangling, so the function can be looked up
    // in a loaded library by its plain name.
    extern "C" DERIVED_EXEC_Export ::Components::HomeExecutorBase_ptr
    createBoilerHome_Impl (void);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_DERIVED_EXEC_H */

