/*
 * Declares the executor classes for the account component and its home, together with the
 * C-linkage function that creates the home. The home executor makes or finds account executors and
 * returns them as general EnterpriseComponent references, which the home servant narrows. Each
 * account executor receives its context through set_session_context. The servant header is
 * included because the executor stores a pointer to the concrete Account_Context.
 */
#ifndef VANTO_HOME_EXEC_H
#define VANTO_HOME_EXEC_H

#include /**/ "kesto/pre.h"

#include "home_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "home_exec_export.h"
#include "lumo/LocalObject.h"

namespace Bank
{
  namespace CIDL_AccountImpl
  {
    // Combines the executor interface with reference counting for local objects. Virtual
    // inheritance keeps a single copy of any virtual base that the two share.
    class HOME_EXEC_Export Account_exec_i
    : public virtual AccountExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Account_exec_i (void);
      // Reference counting decides when the object dies, so holders should release their reference
      // rather than delete it.
      virtual ~Account_exec_i (void);

      // Supported or inherited operations.

      // Attribute operations.

      virtual ::CORBA::Double
      balance (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Setter overload of the balance attribute; the value argument is what distinguishes it from
      // the getter.
      virtual void
      balance (
      ::CORBA::Double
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

      // Like the other lifecycle callbacks, this may raise CCMException as well as system
      // exceptions, so an executor can report that it could not change state.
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
      // Borrowed, not owned: it is a raw pointer without a reference count. It is assigned in
      // set_session_context, so read it only after that call has succeeded, and only while the
      // context exists.
      Account_Context *context_;
    };

    // Factories and finders return EnterpriseComponent references, so an override must return an
    // object that narrows to CCM_Account for the servant to use it.
    class HOME_EXEC_Export AccountHome_exec_i
    : public virtual AccountHomeExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      AccountHome_exec_i (void);
      virtual ~AccountHome_exec_i (void);

      // Supported or inherited operations.

      // Home operations.

      virtual void
      audit (
      ::CORBA::Boolean full
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Bank::Closed));

      // By the CORBA mapping the caller frees the returned string, so it must come from
      // CORBA::string_dup or string_alloc, never from a literal or a member's own buffer.
      virtual char *
      report (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Factory and finder operations.

      virtual ::Components::EnterpriseComponent_ptr
      open (
      const char * owner,
      ::CORBA::Double deposit
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Bank::Closed));

      // Takes no owner or deposit, and unlike open does not declare Closed, so raising Closed here
      // would break the exception specification.
      virtual ::Components::EnterpriseComponent_ptr
      open_empty (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Missing is declared so that an unknown number can be reported as an exception rather than
      // as a nil result.
      virtual ::Components::EnterpriseComponent_ptr
      lookup (
      ::CORBA::Long number
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Bank::Missing,
      ::Bank::Closed));


      // Declares system exceptions only, so Missing cannot be used here as it can in lookup.
      virtual ::Components::EnterpriseComponent_ptr
      any_one (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Attribute operations.

      virtual char *
      branch (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The string belongs to the caller and is lent for the call, so an implementation that keeps
      // it must copy it.
      virtual void
      branch (
      const char *
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // There is no setter overload, which makes count a read-only attribute.
      virtual ::CORBA::Long
      count (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Implicit operations.

      virtual ::Components::EnterpriseComponent_ptr
      create (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::CCMException));
    };

    // Returns nil when the allocation fails; otherwise the caller owns the reference.
    extern "C" HOME_EXEC_Export ::Components::HomeExecutorBase_ptr
    createAccountHome_Impl (void);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_HOME_EXEC_H */

