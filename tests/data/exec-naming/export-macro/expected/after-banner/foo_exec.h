/*
 * Declares an executor for a component and an executor for its home, with a C-linkage factory as
 * the way in. A caller obtains the home from createCH_Impl, asks it for components through create,
 * and gives each component its session context before anything relies on context_. Both classes
 * and the factory carry the same export macro.
 */
#ifndef VANTO_FOO_EXEC_H
#define VANTO_FOO_EXEC_H

#include /**/ "kesto/pre.h"

#include "foo_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "foo_exec_export.h"
#include "lumo/LocalObject.h"

namespace CIDL_CI
{
  // Virtual inheritance means that a base which both parents inherit virtually exists only once in
  // each C_exec_i object.
  class MY_Export C_exec_i
  : public virtual CE,
  public virtual LUMO_Local_RefCounted_Object
  {
    public:
    C_exec_i (void);
    virtual ~C_exec_i (void);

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

    // Default arguments belong on the declarations, because C++ does not let a definition repeat
    // them.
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
    // Typed as the component's own context rather than the general SessionContext; protected, so a
    // derived executor can use it directly.
    C_Context *context_;
  };

  class MY_Export CH_exec_i
  : public virtual CHE,
  public virtual LUMO_Local_RefCounted_Object
  {
    public:
    CH_exec_i (void);
    virtual ~CH_exec_i (void);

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

  // C linkage keeps the namespace and C++ mangling out of the symbol, so it can be looked up as
  // plain createCH_Impl.
  extern "C" MY_Export ::Components::HomeExecutorBase_ptr
  createCH_Impl (void);
}

#include /**/ "kesto/post.h"

#endif /* VANTO_FOO_EXEC_H */

