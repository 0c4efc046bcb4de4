/*
 * Declares the business-logic side of a CORBA component as three executor classes: one for a
 * facet, one for the component and one for its home. The servants in keywords_svnt.cpp hold
 * executor references and forward client calls to them, so the code here handles no port lookup or
 * connection bookkeeping. The component executor receives its context while its servant is being
 * constructed, before that servant can forward any request. A plain C entry point hands out the
 * home executor from which the rest is reached.
 */
#ifndef VANTO_KEYWORDS_EXEC_H
#define VANTO_KEYWORDS_EXEC_H

#include /**/ "kesto/pre.h"

#include "keywords_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "keywords_exec_export.h"
#include "lumo/LocalObject.h"

namespace _cxx_delete
{
  namespace CIDL_static
  {
    // Facet executor. new_Servant_T forwards its operations to an object with this interface, and
    // bitand_exec_i::get_virtual returns that interface to the caller.
    class KEYWORDS_EXEC_Export new_exec_i
    : public virtual ::_cxx_delete::CCM_new,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      new_exec_i (void);
      virtual ~new_exec_i (void);

      // Operations from ::_cxx_delete::_cxx_new

      virtual ::_cxx_delete::_cxx_class
      _cxx_operator (
      const ::_cxx_delete::_cxx_class & _cxx_not,
      ::_cxx_delete::_cxx_class & _cxx_or,
      ::_cxx_delete::_cxx_class_out _cxx_and
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::_cxx_delete::_cxx_throw));

      // Getter half of an attribute pair. It shares its name with the setter below, and the
      // argument list alone selects between them.
      virtual ::CORBA::Long
      _cxx_this (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      _cxx_this (
      ::CORBA::Long
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::_cxx_delete::_cxx_class
      _cxx_try (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Component executor. It implements the supported operations itself, as well as the attribute,
    // the facet accessor, the event sink and the session lifecycle callbacks.
    class KEYWORDS_EXEC_Export bitand_exec_i
    : public virtual _cxx_inline,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      bitand_exec_i (void);
      virtual ~bitand_exec_i (void);

      // Supported or inherited operations.

      virtual ::_cxx_delete::_cxx_class
      _cxx_operator (
      const ::_cxx_delete::_cxx_class & _cxx_not,
      ::_cxx_delete::_cxx_class & _cxx_or,
      ::_cxx_delete::_cxx_class_out _cxx_and
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::_cxx_delete::_cxx_throw));

      virtual ::CORBA::Long
      _cxx_this (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      _cxx_this (
      ::CORBA::Long
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::_cxx_delete::_cxx_class
      _cxx_try (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Attribute operations.

      virtual ::CORBA::Long
      _cxx_volatile (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      _cxx_volatile (
      ::CORBA::Long
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Port operations.

      virtual ::_cxx_delete::CCM_new_ptr
      get_virtual (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Sink for incoming _cxx_xor events. The consumer servant's push_xor calls it, also for
      // events that arrived through the generic push_event and passed its downcast.
      virtual void
      push_register (
      ::_cxx_delete::_cxx_xor *ev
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
      // Context of the concrete servant type, whereas set_session_context receives the
      // SessionContext base. bitand_Context::_narrow bridges the two with a dynamic_cast, which
      // yields null for a foreign context and adds no reference.
      bitand_Context *context_;
    };

    // Home executor. Its factory methods return the general EnterpriseComponent type, so
    // compl_Servant::_cxx_mutable has to narrow the result to CCM_bitand before activating it.
    class KEYWORDS_EXEC_Export compl_exec_i
    : public virtual _cxx_export,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      compl_exec_i (void);
      virtual ~compl_exec_i (void);

      // Supported or inherited operations.

      // Home operations.

      // Factory and finder operations.

      virtual ::Components::EnterpriseComponent_ptr
      _cxx_mutable (
      ::CORBA::Long _cxx_explicit
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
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

    // C linkage keeps the symbol free of C++ name mangling despite the enclosing namespaces, so it
    // can be looked up by the plain name createcompl_Impl. Renaming it breaks such lookups without
    // a compile error.
    extern "C" KEYWORDS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createcompl_Impl (void);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_KEYWORDS_EXEC_H */

