/*
 * Declares the servants and the context that place a session component, its facet and its home
 * inside a VANTO container. HolderHome_Servant stands for the home and names Holder_Servant as its
 * component servant. Holder_Servant and Holder_Context refer to each other, the servant creating
 * the context and passing itself in. All_Servant_T serves the facet and shares the component's
 * context. The shared behaviour comes from the VANTO base templates, and the classes here supply
 * the types and the port handling. Outside code enters through createHolderHome_Servant.
 */
#ifndef VANTO_GLUE_SESSION_RETURNS_SVNT_H
#define VANTO_GLUE_SESSION_RETURNS_SVNT_H

#include /**/ "kesto/pre.h"

#include "returnsEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace Kinds
{
  namespace CIDL_HolderImpl
  {
    // Servant for the All facet. The IDL operations go to executor_, and _get_component alone uses
    // ctx_. T appears in no member signature or body; it exists to make the class a template.
    template <typename T>
    class All_Servant_T
    : public virtual POA_Kinds::All
    {
      public:
      // The executor must not be nil, because the forwarding methods call through it without a
      // test. A nil context goes unnoticed until _get_component is called, which then raises
      // INTERNAL.
      All_Servant_T (
      ::Kinds::CCM_All_ptr executor,
      ::Components::CCMContext_ptr ctx);

      virtual ~All_Servant_T (void);

      // The macro form with defaults belongs in declarations like this one. The definitions use
      // the plain form, since C++ does not allow a default argument to be given again.
      virtual void
      r_void (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual ::CORBA::Boolean
      r_boolean (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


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


      // The caller owns the returned string and frees it with CORBA::string_free, not with delete.
      virtual char *
      r_string (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Wide counterpart of r_string; the result is released with CORBA::wstring_free.
      virtual ::CORBA::WChar *
      r_wstring (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // An Any is returned through a pointer under the C++ mapping, and the caller deletes it or
      // puts it in an Any_var.
      virtual ::CORBA::Any *
      r_any (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // The caller owns the returned reference and gives it back with CORBA::release, usually by
      // way of an Object_var. The other _ptr results in this class follow the same rule.
      virtual ::CORBA::Object_ptr
      r_object (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Valuetypes are reference counted, so the caller ends its use with _remove_ref and not with
      // delete. The same holds for Box and Tick below.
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


      // Point is mapped as a fixed-length struct, so it can be returned by value.
      virtual ::Kinds::Point
      r_fixed_struct (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Label is mapped as a variable-length struct, so it is returned as a heap object that the
      // caller must delete. Giving it the by-value signature of r_fixed_struct would no longer
      // match the skeleton.
      virtual ::Kinds::Label *
      r_variable_struct (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual ::Kinds::Choice *
      r_union (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Sequences count as variable-length whatever their element type, hence the pointer and the
      // caller's duty to delete it.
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


      // The parameter types show the direction: const references are in, plain references are
      // inout, and the _out types are out. For t, an executor that replaces the string has to free
      // the old one and allocate the new one with the CORBA string functions, as the caller will
      // free whatever it finds there.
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


      // Takes the new value by const reference; the caller's struct is not modified.
      virtual void
      fixed_point (
      const ::Kinds::Point & fixed_point
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // This attribute has a getter but no setter, so it is read-only through the facet. The same
      // is true of color.
      virtual ::Kinds::Label *
      variable_label (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      virtual ::Kinds::Longs *
      numbers (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // The sequence still belongs to the caller after the call, in contrast to the getter, whose
      // result the caller must delete.
      virtual void
      numbers (
      const ::Kinds::Longs & numbers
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
      ::Kinds::Peer_ptr peer
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      // Get component implementation.
      virtual CORBA::Object_ptr
      _get_component (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));


      protected:
      // Facet executor.
      ::Kinds::CCM_All_var executor_;

      // Context object.
      ::Components::CCMContext_var ctx_;
    };

    // Fixes the unused template parameter to int, giving the one facet servant type that the port
    // activator is built with. The member bodies are in the source file, so code that includes
    // just this header cannot instantiate them itself.
    typedef RETURNS_SVNT_Export All_Servant_T<int> All_Servant;
    // Needed ahead of the definition because Holder_Context uses the servant as a template
    // argument, as a friend and as a constructor parameter.
    class Holder_Servant;

    // Context through which the component executor reaches its container. It adds no connection or
    // consumer state of its own, and its base template ties it to the servant and to the Holder
    // reference types.
    class RETURNS_SVNT_Export Holder_Context
      : public virtual VANTO::Context_Impl<
          ::Kinds::CCM_Holder_Context,
          Holder_Servant,
          ::Kinds::Holder,
          ::Kinds::Holder_var
        >
    {
      public:
      // We will allow the servant glue code we generate to access our state.
      friend class Holder_Servant;

      /// Hack for VC6.
      typedef VANTO::Context_Impl<
          ::Kinds::CCM_Holder_Context,
          Holder_Servant,
          ::Kinds::Holder,
          ::Kinds::Holder_var
        > ctx_svnt_base;

      // Called from the Holder_Servant constructor with that servant as sv. The servant is not
      // fully built at that point, so sv may be stored but its ports are not ready for use.
      Holder_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Holder_Servant *sv);

      virtual ~Holder_Context (void);

      // Operations for Holder receptacles and event sources,
      // defined in ::Kinds::CCM_Holder_Context.

      // VANTO-specific.

      static Holder_Context *
      _narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS);

      protected:
      // Methods that manage this component's connections and consumers.

      protected:
    };

    // Servant for one component instance. It owns a cached facet reference, builds the facet on
    // demand, and answers the container's generic port calls by name, where all is the single name
    // it recognises.
    class RETURNS_SVNT_Export Holder_Servant
      : public virtual VANTO::Servant_Impl<
          POA_Kinds::Holder,
          ::Kinds::CCM_Holder,
          ::Kinds::CCM_Holder_var,
          Holder_Context
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Servant_Impl<
          POA_Kinds::Holder,
          ::Kinds::CCM_Holder,
          ::Kinds::CCM_Holder_var,
          Holder_Context
        > comp_svnt_base;

      // The characters behind ins_name must outlive the servant, because the pointer is kept and
      // read again whenever the facet has to be built.
      Holder_Servant (
      ::Kinds::CCM_Holder_ptr executor,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c);

      virtual ~Holder_Servant (void);

      virtual void
      set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL);

      // Supported operations.

      // Public port operations.

      virtual ::Kinds::All_ptr
      provide_all (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      // Component attribute operations.

      // Operations for Receptacles interface.

      virtual ::Components::Cookie *
      connect (
      const char *name,
      CORBA::Object_ptr connection
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection,
      ::Components::AlreadyConnected,
      ::Components::ExceededConnectionLimit));

      virtual CORBA::Object_ptr
      disconnect (
      const char *name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection,
      ::Components::CookieRequired,
      ::Components::NoConnection));

      // Operations for Events interface.

      virtual ::Components::Cookie *
      subscribe (
      const char *publisher_name,
      ::Components::EventConsumerBase_ptr subscriber
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection,
      ::Components::ExceededConnectionLimit));

      // Raises InvalidName for any publisher name, so a cookie passed in is never examined.
      virtual ::Components::EventConsumerBase_ptr
      unsubscribe (
      const char *publisher_name,
      ::Components::Cookie *ck
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::InvalidConnection));

      virtual void
      connect_consumer (
      const char *emitter_name,
      ::Components::EventConsumerBase_ptr consumer
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection));

      // VANTO specific operations on the servant 
      CORBA::Object_ptr
      get_facet_executor (
      const char *name
      KESTO_ENV_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException));

      private:

      ::Kinds::All_var
      provide_all_;

      // Plain pointer to the caller's string, neither copied nor freed here. It forms the first
      // part of the facet's object id.
      const char *ins_name_;

      private:

      // Run at the end of construction so that the facet is in the table before the first request
      // arrives.
      void
      populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));

      ::CORBA::Object_ptr
      provide_all_i (
      KESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)
      KESTO_THROW_SPEC ((CORBA::SystemException));
    };

    // Servant for the home. Its long argument list gives the base template the skeleton, executor
    // and reference types of both the home and the component, together with the servant class used
    // for instances. The list is repeated in home_svnt_base, and the two must be changed together.
    class RETURNS_SVNT_Export HolderHome_Servant
      : public virtual VANTO::Home_Servant_Impl<
          POA_Kinds::HolderHome,
          ::Kinds::CCM_HolderHome,
          ::Kinds::CCM_HolderHome_var,
          ::Kinds::Holder,
          ::Kinds::Holder_var,
          ::Kinds::CCM_Holder,
          ::Kinds::CCM_Holder_var,
          Holder_Servant
        >
    {
      public:
      /// Hack for VC6.
      typedef VANTO::Home_Servant_Impl<
          POA_Kinds::HolderHome,
          ::Kinds::CCM_HolderHome,
          ::Kinds::CCM_HolderHome_var,
          ::Kinds::Holder,
          ::Kinds::Holder_var,
          ::Kinds::CCM_Holder,
          ::Kinds::CCM_Holder_var,
          Holder_Servant
        > home_svnt_base;

      HolderHome_Servant (
      ::Kinds::CCM_HolderHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c);

      virtual ~HolderHome_Servant (void);

      // Home operations.

      // Home factory and finder operations.

      // Attribute operations.
    };

    // Entry point for creating the home servant. C linkage keeps the symbol name unmangled, so it
    // can be found by its plain name in a loaded library; for the same reason it cannot be
    // overloaded, and the enclosing namespaces do not make the symbol unique.
    extern "C" RETURNS_SVNT_Export ::PortableServer::Servant
    createHolderHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL_WITH_DEFAULTS);
  }
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_RETURNS_SVNT_H */

