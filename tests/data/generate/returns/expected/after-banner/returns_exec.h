/*
 * Declares the three executors behind the Holder component: a facet executor, the component
 * executor and the home executor that creates it. An exported C function is the way in; it returns
 * the home as a generic base reference, and the home's create returns the component in the same
 * manner, so callers need none of these concrete types. Each class also derives from a
 * reference-counted local object base, so instances are meant to be shared and released, not
 * deleted directly. Only the component executor holds state, namely the context given to it by
 * set_session_context.
 */
#ifndef VANTO_RETURNS_EXEC_H
#define VANTO_RETURNS_EXEC_H

#include /**/ "kesto/pre.h"

#include "returns_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "returns_exec_export.h"
#include "lumo/LocalObject.h"

namespace Kinds
{
  namespace CIDL_HolderImpl
  {
    // Facet executor whose operations cover the return and parameter types of the IDL mapping.
    // Both bases are virtual, so an ancestor they both inherit virtually exists once in the
    // object.
    class RETURNS_EXEC_Export All_exec_i
    : public virtual ::Kinds::CCM_All,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      All_exec_i (void);
      // Virtual because objects are destroyed through a base pointer when their reference count
      // drops to zero.
      virtual ~All_exec_i (void);

      // Operations from ::Kinds::All

      virtual void
      r_void (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::Boolean
      r_boolean (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // An octet is raw 8-bit data that CORBA passes without conversion, whereas the char result
      // below may be translated between code sets.
      virtual ::CORBA::Octet
      r_octet (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::Char
      r_char (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::WChar
      r_wchar (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::Short
      r_short (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::UShort
      r_ushort (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::Long
      r_long (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::ULong
      r_ulong (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::LongLong
      r_longlong (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::ULongLong
      r_ulonglong (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::Float
      r_float (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::CORBA::Double
      r_double (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual char *
      r_string (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Wide counterpart of r_string, with its own allocator: callers free the result with
      // CORBA::wstring_free, not string_free.
      virtual ::CORBA::WChar *
      r_wstring (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Returned by pointer, as the mapping asks for an Any; the caller deletes it or puts it in
      // an Any_var.
      virtual ::CORBA::Any *
      r_any (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The caller releases the returned reference. Nil, obtained from _nil, is the portable way
      // to say there is no object.
      virtual ::CORBA::Object_ptr
      r_object (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Valuetypes are reference counted, so the caller drops the result with _remove_ref and does
      // not delete it.
      virtual ::CORBA::ValueBase *
      r_valuebase (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Kinds::Peer_ptr
      r_interface (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Kinds::Box *
      r_valuetype (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Kinds::Tick *
      r_eventtype (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Returned by value, since a fixed-length struct has no members that own storage. Adding a
      // string or sequence to the IDL struct would change this signature to a pointer.
      virtual ::Kinds::Point
      r_fixed_struct (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Variable-length structs come back by pointer and are owned by the caller, in contrast to
      // r_fixed_struct.
      virtual ::Kinds::Label *
      r_variable_struct (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Kinds::Choice *
      r_union (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // The caller owns the sequence together with its buffer; a Longs_var takes care of both.
      virtual ::Kinds::Longs *
      r_sequence (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Kinds::Color
      r_enum (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Kinds::Other_ptr
      r_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Kinds::OtherHome_ptr
      r_home (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // For the inout string t, a body that installs a new value must first free the incoming one
      // with CORBA::string_free and allocate the replacement with string_dup, because the caller
      // will free whatever it finds there.
      virtual void
      take (
      const ::Kinds::Point & p,
      ::Kinds::Label & l,
      ::Kinds::Choice_out c,
      const ::Kinds::Longs & s,
      ::Kinds::Color & k,
      ::Kinds::Box_out b,
      const ::CORBA::Any & a,
      char *& t,
      ::Kinds::Peer_out q
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Kinds::Point
      fixed_point (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Overloads the getter above; an IDL attribute maps to two methods with one name,
      // distinguished by their arguments.
      virtual void
      fixed_point (
      const ::Kinds::Point &
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Has no overload taking a Label, so this attribute is read-only, unlike fixed_point and
      // numbers.
      virtual ::Kinds::Label *
      variable_label (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Kinds::Longs *
      numbers (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      numbers (
      const ::Kinds::Longs &
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Kinds::Color
      color (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual ::Kinds::Peer_ptr
      peer (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      virtual void
      peer (
      ::Kinds::Peer_ptr
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Component executor. The container supplies its context through set_session_context, which
    // throws if the context is of the wrong type; the lifecycle callbacks then follow. Code that
    // uses context_ must not run before that call has succeeded.
    class RETURNS_EXEC_Export Holder_exec_i
    : public virtual HolderExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      Holder_exec_i (void);
      virtual ~Holder_exec_i (void);

      // Supported or inherited operations.

      // Attribute operations.

      // Port operations.

      virtual ::Kinds::CCM_All_ptr
      get_all (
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

      // The environment default is given here and not in the definition, because C++ allows a
      // default argument to be stated only once.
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
      // A plain pointer set by set_session_context; nothing in this class releases it.
      Holder_Context *context_;
    };

    // Home executor: a stateless factory for Holder_exec_i. Each call to create makes a new
    // component and keeps no record of it, so the caller holds the only link to the result.
    class RETURNS_EXEC_Export HolderHome_exec_i
    : public virtual HolderHomeExec,
    public virtual LUMO_Local_RefCounted_Object
    {
      public:
      HolderHome_exec_i (void);
      virtual ~HolderHome_exec_i (void);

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

    // Declared with C linkage so that the symbol is unmangled. Renaming it would compile here but
    // break anyone who looks it up by string.
    extern "C" RETURNS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createHolderHome_Impl (void);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_RETURNS_EXEC_H */

