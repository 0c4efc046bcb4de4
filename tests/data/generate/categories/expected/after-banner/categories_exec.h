/*
 * Declares four pairs of executors, each made up of a component class and the home class that
 * creates it, together with a factory function for each home. The pairs live in separate
 * namespaces, which is what allows two of them to use the names Fan_exec_i and FanHome_exec_i. In
 * each pair control passes from the factory function to the home, from the home's create method to
 * a component executor, and then to that executor's set_session_context and lifecycle callbacks.
 * The context pointer stored by set_session_context is the only data member declared in these
 * classes.
 */
#ifndef VANTO_CATEGORIES_EXEC_H
#define VANTO_CATEGORIES_EXEC_H

#include /**/ "kesto/pre.h"

#include "categories_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "categories_exec_export.h"
#include "lumo/LocalObject.h"

namespace CIDL_LampImpl
{
  // Implements the LampExec interface. Both parents are inherited virtually, so a base that they
  // in turn share virtually is present once, and conversions to it are not ambiguous.
  class CATEGORIES_EXEC_Export Lamp_exec_i
  : public virtual LampExec,
  public virtual LUMO_Local_RefCounted_Object
  {
    public:
    Lamp_exec_i (void);
    // Virtual, so that deleting the executor through a pointer to one of its bases still runs the
    // whole chain of destructors.
    virtual ~Lamp_exec_i (void);

    // Supported or inherited operations.

    // Attribute operations.

    // Port operations.

    // Operations from Components::SessionComponent

    virtual void
    set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException));

    // The WITH_DEFAULTS macros appear only in the header; the matching definitions use forms
    // without defaults, since C++ forbids giving a default argument twice.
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

    // The signature, including the exception specification, has to agree with the definition in
    // the source file; an override may not allow more exceptions than the function it overrides.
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
    // Set by set_session_context and null if the narrow failed. The constructor takes no context,
    // so the pointer is meaningful only after that call.
    Lamp_Context *context_;
  };

  // A home has no data members of its own here: create allocates a new Lamp_exec_i each time and
  // does not track it, so one home can produce many components.
  class CATEGORIES_EXEC_Export LampHome_exec_i
  : public virtual LampHomeExec,
  public virtual LUMO_Local_RefCounted_Object
  {
    public:
    LampHome_exec_i (void);
    virtual ~LampHome_exec_i (void);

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

  // Returns nil when the home cannot be allocated. The return type is the general home base, so
  // the caller needs no knowledge of LampHome_exec_i.
  extern "C" CATEGORIES_EXEC_Export ::Components::HomeExecutorBase_ptr
  createLampHome_Impl (void);
}

namespace Outer
{
  namespace CIDL_FanImpl
  {
    // Derives from FanExec, whereas the class of the same name in Inner::CIDL_FanProcess derives
    // from FanProcessExec; the two are unrelated types despite the shared name.
    class CATEGORIES_EXEC_Export Fan_exec_i
    : public virtual FanExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Fan_exec_i (void);
      virtual ~Fan_exec_i (void);

      // Supported or inherited operations.

      // Attribute operations.

      // Port operations.

      // Operations from Components::SessionComponent

      virtual void
      set_session_context (
      ::Components::SessionContext_ptr ctx
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      // Overrides a virtual function, so a changed parameter list would declare a new function
      // beside it and calls through the base would no longer arrive here.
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
      // A Fan_Context pointer rather than a SessionContext pointer, so callbacks can use the
      // component's own context operations without narrowing again.
      Fan_Context *context_;
    };

    // Creates the Fan_exec_i declared above in this namespace and returns it as a general
    // EnterpriseComponent reference.
    class CATEGORIES_EXEC_Export FanHome_exec_i
    : public virtual FanHomeExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      FanHome_exec_i (void);
      virtual ~FanHome_exec_i (void);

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

    extern "C" CATEGORIES_EXEC_Export ::Components::HomeExecutorBase_ptr
    createFanHome_Impl (void);
  }

  namespace Inner
  {
    namespace CIDL_PumpImpl
    {
      // Follows the same life as the other executors: default construction by its home, then
      // set_session_context, then the callbacks.
      class CATEGORIES_EXEC_Export Pump_exec_i
      : public virtual PumpExec,
      public virtual LUMO_Local_RefCounted_Object
      {
        public:
        Pump_exec_i (void);
        // The destructor body is empty, so cleanup that the component needs has to be added there
        // or in ccm_remove.
        virtual ~Pump_exec_i (void);

        // Supported or inherited operations.

        // Attribute operations.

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

        // Currently does nothing when called; its definition is an empty body meant to be filled
        // in.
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
        // Protected rather than private, so a class derived from Pump_exec_i can read the context
        // in its own callbacks.
        Pump_Context *context_;
      };

      // create reports lack of memory by raising NO_MEMORY, while the factory function for this
      // home reports it by returning nil.
      class CATEGORIES_EXEC_Export PumpHome_exec_i
      : public virtual PumpHomeExec,
      public virtual LUMO_Local_RefCounted_Object
      {
        public:
        PumpHome_exec_i (void);
        virtual ~PumpHome_exec_i (void);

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

      // C linkage leaves the enclosing namespaces out of the symbol name, so a loader can ask for
      // createPumpHome_Impl as it stands.
      extern "C" CATEGORIES_EXEC_Export ::Components::HomeExecutorBase_ptr
      createPumpHome_Impl (void);
    }

    namespace CIDL_FanProcess
    {
      // Implements FanProcessExec. Code that needs this class from outside the namespace has to
      // qualify the name, for example Outer::Inner::CIDL_FanProcess::Fan_exec_i, to avoid picking
      // the class in Outer::CIDL_FanImpl.
      class CATEGORIES_EXEC_Export Fan_exec_i
      : public virtual FanProcessExec,
      public virtual LUMO_Local_RefCounted_Object
      {
        public:
        Fan_exec_i (void);
        virtual ~Fan_exec_i (void);

        // Supported or inherited operations.

        // Attribute operations.

        // Port operations.

        // Operations from Components::SessionComponent

        virtual void
        set_session_context (
        ::Components::SessionContext_ptr ctx
        KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
        KESTO_THROW_SPEC ((
        ::CORBA::SystemException,
        ::Components::CCMException));

        // Defined with an empty body, separately from the callback of the same name in
        // CIDL_FanImpl.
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
        // Holds the result of narrowing in this class's own set_session_context; it is not shared
        // with the other Fan_exec_i.
        Fan_Context *context_;
      };

      // Implements FanProcessHomeExec; its create method makes the Fan_exec_i of this namespace,
      // so the home and component classes have to stay together.
      class CATEGORIES_EXEC_Export FanHome_exec_i
      : public virtual FanProcessHomeExec,
      public virtual LUMO_Local_RefCounted_Object
      {
        public:
        FanHome_exec_i (void);
        virtual ~FanHome_exec_i (void);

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

      extern "C" CATEGORIES_EXEC_Export ::Components::HomeExecutorBase_ptr
      createFanHome_Impl (void);
    }
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_CATEGORIES_EXEC_H */

