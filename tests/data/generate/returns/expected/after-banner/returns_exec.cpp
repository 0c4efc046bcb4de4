/*
 * Implements the executors for the Holder component: a facet with one operation for each of many
 * IDL types, the component itself, and its home. Control starts at createHolderHome_Impl, which
 * allocates a home; the home's create then allocates a Holder_exec_i, and set_session_context
 * gives that object the context it works with. The facet keeps no state, and its setters and take
 * ignore their arguments, so calls on it do not affect each other. Allocation failure is reported
 * by a nil result in the C-linkage factory but by an exception in create.
 */
#include "returns_exec.h"
#include "vanto/VANTO_common.h"

namespace Kinds
{
  namespace CIDL_HolderImpl
  {
    //==================================================================
    // Facet Executor Implementation Class:   All_exec_i
    //==================================================================

    All_exec_i::All_exec_i (void)
    {
    }

    All_exec_i::~All_exec_i (void)
    {
    }

    // Operations from ::Kinds::All

    void
    All_exec_i::r_void (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::CORBA::Boolean
    All_exec_i::r_boolean (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return false;
    }

    ::CORBA::Octet
    All_exec_i::r_octet (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::Char
    All_exec_i::r_char (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::WChar
    All_exec_i::r_wchar (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::Short
    All_exec_i::r_short (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::UShort
    All_exec_i::r_ushort (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::Long
    All_exec_i::r_long (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::ULong
    All_exec_i::r_ulong (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::LongLong
    All_exec_i::r_longlong (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return KESTO_CDR_LONGLONG_INITIALIZER;
    }

    ::CORBA::ULongLong
    All_exec_i::r_ulonglong (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::Float
    All_exec_i::r_float (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0.0f;
    }

    ::CORBA::Double
    All_exec_i::r_double (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0.0;
    }

    // Under the CORBA mapping the caller frees a returned string with string_free, so a body that
    // returns text must allocate it with CORBA::string_alloc or string_dup. A literal or a pointer
    // to a member would be freed wrongly.
    char *
    All_exec_i::r_string (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::WChar *
    All_exec_i::r_wstring (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::Any *
    All_exec_i::r_any (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::CORBA::Object_ptr
    All_exec_i::r_object (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::CORBA::Object::_nil ();
    }

    ::CORBA::ValueBase *
    All_exec_i::r_valuebase (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::Kinds::Peer_ptr
    All_exec_i::r_interface (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Kinds::Peer::_nil ();
    }

    ::Kinds::Box *
    All_exec_i::r_valuetype (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::Kinds::Tick *
    All_exec_i::r_eventtype (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::Kinds::Point
    All_exec_i::r_fixed_struct (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      ::Kinds::Point retval;

      return retval;
    }

    ::Kinds::Label *
    All_exec_i::r_variable_struct (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::Kinds::Choice *
    All_exec_i::r_union (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::Kinds::Longs *
    All_exec_i::r_sequence (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::Kinds::Color
    All_exec_i::r_enum (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      ::Kinds::Color retval;

      return retval;
    }

    ::Kinds::Other_ptr
    All_exec_i::r_component (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Kinds::Other::_nil ();
    }

    ::Kinds::OtherHome_ptr
    All_exec_i::r_home (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Kinds::OtherHome::_nil ();
    }

    // The parameter forms encode the IDL direction. A const reference (p, s, a) is in, a plain
    // reference (l, k, t) is inout, and an _out type (c, b, q) is out. The names are commented out
    // because the body does not use them, which avoids unused-parameter warnings. No comma
    // precedes the environment macro; it must supply its own.
    void
    All_exec_i::take (
    const ::Kinds::Point & /* p */,
    ::Kinds::Label & /* l */,
    ::Kinds::Choice_out /* c */,
    const ::Kinds::Longs & /* s */,
    ::Kinds::Color & /* k */,
    ::Kinds::Box_out /* b */,
    const ::CORBA::Any & /* a */,
    char *& /* t */,
    ::Kinds::Peer_out /* q */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::Kinds::Point
    All_exec_i::fixed_point (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      ::Kinds::Point retval;

      return retval;
    }

    // Setter half of the attribute. It stores nothing, so the getter's result does not depend on
    // an earlier call here.
    void
    All_exec_i::fixed_point (
    const ::Kinds::Point & /* fixed_point */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::Kinds::Label *
    All_exec_i::variable_label (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    ::Kinds::Longs *
    All_exec_i::numbers (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return 0;
    }

    // The sequence is passed by const reference and belongs to the caller; to keep the values, a
    // body has to copy them.
    void
    All_exec_i::numbers (
    const ::Kinds::Longs & /* numbers */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    ::Kinds::Color
    All_exec_i::color (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      ::Kinds::Color retval;

      return retval;
    }

    ::Kinds::Peer_ptr
    All_exec_i::peer (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Kinds::Peer::_nil ();
    }

    // An object reference passed in is only borrowed for the call. Code that keeps it must call
    // _duplicate first, or the stored reference may outlive its target.
    void
    All_exec_i::peer (
    ::Kinds::Peer_ptr /* peer */
    KESTO_ENV_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
    }

    //==================================================================
    // Component Executor Implementation Class:   Holder_exec_i
    //==================================================================

    Holder_exec_i::Holder_exec_i (void)
    {
    }

    Holder_exec_i::~Holder_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Attribute operations.

    // Port operations.

    ::Kinds::CCM_All_ptr
    Holder_exec_i::get_all (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Your code here.
      return ::Kinds::CCM_All::_nil ();
    }

    // Operations from Components::SessionComponent

    void
    Holder_exec_i::set_session_context (
    ::Components::SessionContext_ptr ctx
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Converts the general session context to the component's own context type, because the rest
      // of the executor needs the Holder-specific interface. The field is overwritten before the
      // result is tested, so after a failed narrow it holds null and not the earlier context. The
      // environment macro is passed on so that _narrow can report errors through it where an
      // environment is in use.
      this->context_ =
      Holder_Context::_narrow (
      ctx
      KESTO_ENV_ARG_PARAMETER);
      // Must come straight after the call, so that an error reported by _narrow is dealt with
      // before the null test below could replace it with INTERNAL. This form takes no value
      // because the method returns void.
      KESTO_CHECK;

      // A null here means the supplied context was nil or not a Holder_Context, as would happen if
      // the component were installed with the wrong servant.
      if (this->context_ == 0)
      {
        // Failing now keeps a mismatched context from surfacing later as a null dereference in an
        // operation that uses context_.
        KESTO_THROW (CORBA::INTERNAL ());
      }
    }

    // One of two activation hooks that go beyond the standard CCM callbacks; both share the
    // exception list of the standard ones.
    void
    Holder_exec_i::vanto_preactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    void
    Holder_exec_i::vanto_postactivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // Standard CCM callback, called after the session context has been set, so context_ is
    // available to code placed here.
    void
    Holder_exec_i::ccm_activate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // Counterpart of ccm_activate; work started there should be stopped here.
    void
    Holder_exec_i::ccm_passivate (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    // Last callback before the component goes away, and so the place to let go of whatever the
    // executor still holds.
    void
    Holder_exec_i::ccm_remove (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      // Your code here.
    }

    //==================================================================
    // Home Executor Implementation Class:   HolderHome_exec_i
    //==================================================================

    HolderHome_exec_i::HolderHome_exec_i (void)
    {
    }

    HolderHome_exec_i::~HolderHome_exec_i (void)
    {
    }

    // Supported or inherited operations.

    // Home operations.

    // Factory and finder operations.

    // Attribute operations.

    // Implicit operations.

    ::Components::EnterpriseComponent_ptr
    HolderHome_exec_i::create (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::CCMException))
    {
      ::Components::EnterpriseComponent_ptr retval =
      ::Components::EnterpriseComponent::_nil ();

      // Allocates the component executor into a base-type pointer; the conversion is implicit
      // because Holder_exec_i derives from the component interface. Failure raises NO_MEMORY,
      // which fits the CORBA::SystemException in the declared list.
      KESTO_NEW_THROW_EX (
      retval,
      Holder_exec_i,
      CORBA::NO_MEMORY ());
      // Needs a value, unlike the check in set_session_context, because this method returns a
      // reference. Nil is what the caller gets on the error path.
      KESTO_CHECK_RETURN (::Components::EnterpriseComponent::_nil ());

      // A _ptr does not release anything when it goes out of scope, so the new object's reference
      // passes to the caller.
      return retval;
    }

    // Entry point for whoever loads the library. It has no environment parameter and no exception
    // list, so nil is its way to report failure, and callers must test for it.
    extern "C" RETURNS_EXEC_Export ::Components::HomeExecutorBase_ptr
    createHolderHome_Impl (void)
    {
      ::Components::HomeExecutorBase_ptr retval =
      ::Components::HomeExecutorBase::_nil ();

      // The third argument is the value to return if allocation fails. A throwing macro, as in
      // create, would not suit a function with C linkage that is called through a looked-up
      // symbol.
      KESTO_NEW_RETURN (
      retval,
      HolderHome_exec_i,
      ::Components::HomeExecutorBase::_nil ());

      // As in create, ownership of the new home goes to the caller, who releases it when done.
      return retval;
    }
  }
}

