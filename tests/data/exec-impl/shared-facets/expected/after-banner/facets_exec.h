/*
 * Declares the executor classes of two compositions and the exported functions that create their
 * homes. Each namespace holds facet executors, a component executor and a home executor. The entry
 * function yields a home, the home's create yields a component, and the component keeps the
 * context handed to it in context_. The two sets are alike in shape, but the second component has
 * one more port operation and the second home has a finder. Classes of the same name in the two
 * namespaces are unrelated types.
 */
#ifndef VANTO_FACETS_EXEC_H
#define VANTO_FACETS_EXEC_H

#include /**/ "kesto/pre.h"

#include "facets_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "facets_exec_export.h"
#include "lumo/LocalObject.h"

namespace Z
{
  namespace CIDL_PImpl
  {
    // Inherits virtually from both bases, so that an ancestor they have in common exists only once
    // in the object. The export macro is needed on the class for its members to be usable from
    // outside the library.
    class FACETS_EXEC_Export I_exec_i
    : public virtual ::Z::CCM_I,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      // Takes no arguments, so an object can be created from the class name alone.
      I_exec_i (void);
      // Virtual, so that deleting through a pointer to a base class runs the right destructor.
      virtual ~I_exec_i (void);

      // Operations from ::Z::I

      virtual ::CORBA::Long
      x (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The declarations use the WITH_DEFAULTS form of the environment macro and the definitions
      // use another form, because C++ allows a default argument to be given only once.
      virtual void
      a (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      b (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Separate from I_exec_i and without any link to the component executor. The component's
    // get_lamp has to return a reference before a client can reach such an object.
    class FACETS_EXEC_Export Lamp_exec_i
    : public virtual ::CCM_Lamp,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Lamp_exec_i (void);
      virtual ~Lamp_exec_i (void);

      // Operations from ::Lamp

      virtual void
      light (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // The component executor. It implements the supported operations itself, gives out facets
    // through the get_ methods and takes part in the session life cycle through the callbacks
    // further down.
    class FACETS_EXEC_Export P_exec_i
    : public virtual PExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      P_exec_i (void);
      virtual ~P_exec_i (void);

      // Supported or inherited operations.

      virtual ::CORBA::Long
      x (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Declared again here because P_exec_i does not derive from I_exec_i and so inherits no body
      // from it.
      virtual void
      a (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      b (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Attribute operations.

      // Port operations.

      virtual ::Z::CCM_I_ptr
      get_one (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Has the same result type as get_one, but is a separate port. The two may return different
      // objects.
      virtual ::Z::CCM_I_ptr
      get_two (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CCM_Lamp_ptr
      get_lamp (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Like the other port operations it reports errors only as system exceptions, and the
      // present body returns nil.
      virtual ::Z::CCM_Abs_ptr
      get_abs (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Z::CCM_Loc_ptr
      get_loc (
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

      // The life cycle callbacks from here to ccm_remove may raise CCMException as well as system
      // exceptions, unlike the operations above.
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

      // The counterpart of the activation callbacks, meant for giving up what the component still
      // holds.
      virtual void
      ccm_remove (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));

      protected:
      // Context narrowed to this composition's type, assigned in set_session_context. It is null
      // after a call that was refused, so code using it must run after a successful call.
      P_Context *context_;
    };

    // The home executor. It has two ways to a component: create allocates a P_exec_i, while make
    // has a body of its own that returns nil and does not go through create.
    class FACETS_EXEC_Export PH_exec_i
    : public virtual PHExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      PH_exec_i (void);
      virtual ~PH_exec_i (void);

      // Supported or inherited operations.

      // Home operations.

      // Factory and finder operations.

      virtual ::Components::EnterpriseComponent_ptr
      make (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Attribute operations.

      // Implicit operations.

      virtual ::Components::EnterpriseComponent_ptr
      create (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));
    };

    // The definition must keep the same C linkage and the same name, since code that loads the
    // library may look the function up by that name.
    extern "C" FACETS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createPH_Impl (void);
  }

  namespace CIDL_QImpl
  {
    // Same shape as the class in CIDL_PImpl but a type of its own. The enclosing namespace is what
    // keeps the two apart.
    class FACETS_EXEC_Export I_exec_i
    : public virtual ::Z::CCM_I,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      I_exec_i (void);
      virtual ~I_exec_i (void);

      // Operations from ::Z::I

      virtual ::CORBA::Long
      x (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      a (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      b (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Declared once more for this composition, so each set of executors can be changed without
    // touching the other.
    class FACETS_EXEC_Export Lamp_exec_i
    : public virtual ::CCM_Lamp,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Lamp_exec_i (void);
      virtual ~Lamp_exec_i (void);

      // Operations from ::Lamp

      virtual void
      light (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Offers what P_exec_i offers and get_three in addition. It derives from QExec and not from
    // P_exec_i, so shared behaviour has to be written in both.
    class FACETS_EXEC_Export Q_exec_i
    : public virtual QExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Q_exec_i (void);
      virtual ~Q_exec_i (void);

      // Supported or inherited operations.

      virtual ::CORBA::Long
      x (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      a (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      b (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Attribute operations.

      // Port operations.

      virtual ::Z::CCM_I_ptr
      get_one (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Z::CCM_I_ptr
      get_two (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CCM_Lamp_ptr
      get_lamp (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Z::CCM_Abs_ptr
      get_abs (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Z::CCM_Loc_ptr
      get_loc (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The port operation that P_exec_i lacks. It returns the same interface type as get_one and
      // get_two.
      virtual ::Z::CCM_I_ptr
      get_three (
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
      // Typed as Q_Context, so it cannot hold the context type of the other composition without a
      // conversion. It is filled by this class's own set_session_context.
      Q_Context *context_;
    };

    // The home executor for Q_exec_i. Its create allocates that class, and it adds a finder to the
    // operations known from PH_exec_i.
    class FACETS_EXEC_Export QH_exec_i
    : public virtual QHExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      QH_exec_i (void);
      virtual ~QH_exec_i (void);

      // Supported or inherited operations.

      // Home operations.

      // Factory and finder operations.

      virtual ::Components::EnterpriseComponent_ptr
      make (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // May raise the user exceptions E and F besides system exceptions, so callers have more than
      // a nil result to deal with. The definition comments out both parameter names because its
      // body does not use them.
      virtual ::Components::EnterpriseComponent_ptr
      find (
      ::CORBA::Long key,
      const char * name
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Z::E,
      ::Z::F));


      // Attribute operations.

      // Implicit operations.

      virtual ::Components::EnterpriseComponent_ptr
      create (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));
    };

    // Needs a name different from createPH_Impl even though the namespaces differ, because
    // functions with C linkage and the same name would denote one function.
    extern "C" FACETS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createQH_Impl (void);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_FACETS_EXEC_H */

