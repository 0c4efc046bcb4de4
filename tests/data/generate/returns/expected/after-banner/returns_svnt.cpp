/*
 * Connects CORBA requests to the executors of a session component named Holder, of its facet All
 * and of its home. createHolderHome_Servant narrows a home executor and wraps it in a
 * HolderHome_Servant, which names Holder_Servant as its component servant type. A Holder_Servant
 * creates its Holder_Context first, offers it to the executor, and then registers the facet, whose
 * activator is built with that same context. All_Servant_T passes facet calls to its own executor
 * and keeps no state beyond two references. No receptacle or event port is accepted, so the
 * connect and subscribe calls end in an exception.
 */
#include "returns_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace Kinds
{
  namespace CIDL_HolderImpl
  {
    // Both arguments are duplicated because a _ptr parameter is only lent for the call. The _var
    // members then own their copies, and the caller still has to release its own references.
    template <typename T>
    All_Servant_T<T>::All_Servant_T (
    ::Kinds::CCM_All_ptr executor,
    ::Components::CCMContext_ptr c)
    : executor_ (::Kinds::CCM_All::_duplicate (executor)),
    ctx_ (::Components::CCMContext::_duplicate (c))
    {
    }

    // The body is empty because the two _var members release the executor and the context by
    // themselves. An explicit release here would drop each reference twice.
    template <typename T>
    All_Servant_T<T>::~All_Servant_T (void)
    {
    }

    // This is the pattern for the facet operations that follow: no locking, caching or
    // translation, just a call on executor_ with the environment passed along. The forwarded call
    // is the last statement, so no exception check has to follow it; a statement added after it
    // would need one.
    template <typename T>
    void
    All_Servant_T<T>::r_void (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->r_void (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Boolean
    All_Servant_T<T>::r_boolean (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_boolean (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Octet
    All_Servant_T<T>::r_octet (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_octet (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Char
    All_Servant_T<T>::r_char (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_char (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::WChar
    All_Servant_T<T>::r_wchar (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_wchar (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Short
    All_Servant_T<T>::r_short (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_short (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::UShort
    All_Servant_T<T>::r_ushort (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_ushort (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Long
    All_Servant_T<T>::r_long (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_long (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::ULong
    All_Servant_T<T>::r_ulong (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_ulong (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::LongLong
    All_Servant_T<T>::r_longlong (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_longlong (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::ULongLong
    All_Servant_T<T>::r_ulonglong (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_ulonglong (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Float
    All_Servant_T<T>::r_float (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_float (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Double
    All_Servant_T<T>::r_double (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_double (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    char *
    All_Servant_T<T>::r_string (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The executor's pointer is returned uncopied, so ownership of the string moves straight
      // through to the caller. Freeing it here, or holding it in a String_var without _retn, would
      // leave the caller with a dangling pointer.
      return this->executor_->r_string (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::WChar *
    All_Servant_T<T>::r_wstring (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_wstring (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Any *
    All_Servant_T<T>::r_any (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_any (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Object_ptr
    All_Servant_T<T>::r_object (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The reference is not duplicated on the way through. The executor has to return one that
      // the caller may release, and an extra _duplicate here would leak a count.
      return this->executor_->r_object (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::ValueBase *
    All_Servant_T<T>::r_valuebase (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_valuebase (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Peer_ptr
    All_Servant_T<T>::r_interface (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_interface (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Box *
    All_Servant_T<T>::r_valuetype (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_valuetype (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Tick *
    All_Servant_T<T>::r_eventtype (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_eventtype (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Point
    All_Servant_T<T>::r_fixed_struct (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The struct comes back by value, so unlike the pointer results of the neighbouring
      // operations there is no storage for the caller to free.
      return this->executor_->r_fixed_struct (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Label *
    All_Servant_T<T>::r_variable_struct (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_variable_struct (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Choice *
    All_Servant_T<T>::r_union (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_union (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Longs *
    All_Servant_T<T>::r_sequence (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_sequence (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Color
    All_Servant_T<T>::r_enum (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_enum (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Other_ptr
    All_Servant_T<T>::r_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_component (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::OtherHome_ptr
    All_Servant_T<T>::r_home (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->r_home (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // The three parameter directions share one call: p, s and a are read-only inputs, l, k and t
    // can be changed in place, and c, b and q are filled in by the executor. All are handed on in
    // declaration order without a temporary, so what the executor writes lands directly in the
    // caller's variables.
    template <typename T>
    void
    All_Servant_T<T>::take (
    const ::Kinds::Point & p,
    ::Kinds::Label & l,
    ::Kinds::Choice_out c,
    const ::Kinds::Longs & s,
    ::Kinds::Color & k,
    ::Kinds::Box_out b,
    const ::CORBA::Any & a,
    char *& t,
    ::Kinds::Peer_out q
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // There is no comma between q and the environment macro. Any separator has to come from the
      // macro itself, so that the call still compiles when the macro expands to nothing.
      this->executor_->take (
      p,
      l,
      c,
      s,
      k,
      b,
      a,
      t,
      q
      KESTO_ENV_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Point
    All_Servant_T<T>::fixed_point (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->fixed_point (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Setter half of the attribute. It shares its name with the getter above, and the overload is
    // chosen by the presence of the Point argument.
    template <typename T>
    void
    All_Servant_T<T>::fixed_point (
    const ::Kinds::Point & fixed_point
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->fixed_point (
      fixed_point
      KESTO_ENV_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Label *
    All_Servant_T<T>::variable_label (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->variable_label (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Longs *
    All_Servant_T<T>::numbers (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->numbers (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    void
    All_Servant_T<T>::numbers (
    const ::Kinds::Longs & numbers
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->numbers (
      numbers
      KESTO_ENV_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Color
    All_Servant_T<T>::color (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->color (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    ::Kinds::Peer_ptr
    All_Servant_T<T>::peer (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->peer (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    template <typename T>
    void
    All_Servant_T<T>::peer (
    ::Kinds::Peer_ptr peer
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The reference is lent to the executor for this call. By the usual CORBA rule an executor
      // that wants to keep it must duplicate it.
      this->executor_->peer (
      peer
      KESTO_ENV_ARG_PARAMETER);
    }

    // Finds the component that owns this facet by asking the stored context. The context is held
    // as the general CCMContext type, which is why it is narrowed first to a session context and
    // then to an entity context before the object can be requested.
    template <typename T>
    CORBA::Object_ptr
    All_Servant_T<T>::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::SessionContext_var sc =
      ::Components::SessionContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      // A failed narrow must leave here with nil, since sc could not be relied on in the test that
      // follows.
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      // A nil result means the context is of another kind, not that an error occurred, so control
      // falls through to the entity attempt.
      if (! CORBA::is_nil (sc.in ()))
      {
        return sc->get_CCM_object (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      ::Components::EntityContext_var ec =
      ::Components::EntityContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      if (! CORBA::is_nil (ec.in ()))
      {
        return ec->get_CCM_object (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      // Reached when the context is neither a session nor an entity context, which includes a nil
      // ctx_, because narrowing nil gives nil.
      KESTO_THROW_RETURN (CORBA::INTERNAL (), 0);
    }


    // Context_Impl_Base is initialised here as well as ctx_svnt_base because C++ leaves the
    // construction of a virtual base to the most derived class. The servant pointer sv goes to
    // ctx_svnt_base alone.
    Holder_Context::Holder_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Holder_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    Holder_Context::~Holder_Context (void)
    {
    }

    // Operations for Holder receptacles and event sources,
    // defined in ::Kinds::CCM_Holder_Context.

    // VANTO-specific.

    Holder_Context *
    Holder_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // The cast yields null when p is null or is some other kind of session context, so callers
      // must test the result. No reference is added: the returned pointer is the same object and
      // shares the lifetime of p.
      return dynamic_cast<Holder_Context *> (p);
    }

    // Sets up the servant in a fixed order: bases, instance name, context, executor hand-over,
    // ports. As with the context class, the virtual base Servant_Impl_Base has to be initialised
    // from this constructor.
    Holder_Servant::Holder_Servant (
    ::Kinds::CCM_Holder_ptr exe,
    ::Components::CCMHome_ptr h,
    const char *ins_name,
    ::VANTO::Home_Servant_Impl_Base *hs,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base (h, hs, c)),
        comp_svnt_base (exe, h, hs, c),
        ins_name_ (ins_name)
    {
      // The context must exist before the steps below, since set_session_context receives it and
      // provide_all_i passes it to the facet activator. It is given this servant while the servant
      // is still under construction.
      KESTO_NEW (
      this->context_,
      Holder_Context (h, c, this));

      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // Only an executor that also implements SessionComponent takes a context. For any other
          // executor the narrow gives nil and this step is skipped, while the ports are still set
          // up.
          scom->set_session_context (
          this->context_
          KESTO_ENV_ARG_PARAMETER);
          // Without this check, a failure in the executor's set_session_context would run on into
          // the port setup when exceptions are carried in the environment variable.
          KESTO_TRY_CHECK;
        }

        this->populate_port_tables (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
        KESTO_TRY_CHECK;
      }

      // An exception from the narrow, the context hand-over or the port setup ends the sequence
      // here and does not reach the code that creates the servant.
      KESTO_CATCHANY
      {
      }

      KESTO_ENDTRY;
    }

    Holder_Servant::~Holder_Servant (void)
    {
    }

    // Walks the configuration values without storing any of them, as this servant has no component
    // attribute to match a name against. An empty sequence skips the loop altogether.
    void
    Holder_Servant::set_attributes (
    const ::Components::ConfigValues &descr
    KESTO_ENV_ARG_DECL)
    {
      KESTO_ENV_EMIT_CODE (KESTO_UNUSED_ARG (KESTO_TRY_ENV));

      for (CORBA::ULong i = 0;
       i < descr.length ();
       ++i)
      {
        const char *descr_name = descr[i]->name ();
        ::CORBA::Any &descr_value = descr[i]->value ();

        // The markers keep the two locals from being reported as unused, since no attribute branch
        // reads them.
        KESTO_UNUSED_ARG (descr_name);
        KESTO_UNUSED_ARG (descr_value);
      }
    }

    ::Kinds::All_ptr
    Holder_Servant::provide_all (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // A cached reference answers repeat calls without touching the facet table. It is duplicated
      // so that the caller can release its copy while provide_all_ keeps its own.
      if (! ::CORBA::is_nil (this->provide_all_.in ()))
      {
        return ::Kinds::All::_duplicate (this->provide_all_.in ());
      }

      ::CORBA::Object_var obj =
      this->provide_all_i (KESTO_ENV_SINGLE_ARG_PARAMETER);
      // Leaving here on an exception keeps provide_all_ nil, so the next call tries the whole path
      // again.
      KESTO_CHECK_RETURN (::Kinds::All::_nil ());

      ::Kinds::All_var fo =
      ::Kinds::All::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Kinds::All::_nil ());

      // Assigning one _var to another duplicates the reference, so the cache stays valid after fo
      // releases its own at the end of the scope. If provide_all_i gave nil, nil is stored and the
      // next call does not take the cached path.
      this->provide_all_ = fo;
      return ::Kinds::All::_duplicate (this->provide_all_.in ());
    }

    ::CORBA::Object_ptr
    Holder_Servant::provide_all_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::CORBA::Object_ptr ret =
      this->lookup_facet ("all");

      // The facet is set up once. The constructor normally does it through populate_port_tables,
      // so a later provide_all finds the entry here and no second activator is registered under
      // the same id.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
          All_Servant,
          ::Kinds::CCM_All,
          ::Components::CCMContext,
          Holder_Servant
        > *tmp = 0;

      // The preprocessor splits macro arguments at commas that are not inside parentheses, and
      // template argument lists do not count as such. The typedef gives the activator type a name
      // without commas, so it can be used inside KESTO_NEW_THROW_EX.
      typedef VANTO::Port_Activator_T<
          All_Servant,
          ::Kinds::CCM_All,
          ::Components::CCMContext,
          Holder_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // The object id joins the instance name and the port name, so an instance named h1 gets
      // h1_all. The same id is used for the activator and for the reference below, and the two
      // must stay equal.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_all";

      // A failed allocation is reported as CORBA::NO_MEMORY. The activator also receives context_
      // and this servant, so context_ has to be set before this method runs.
      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "all",
          VANTO::Port_Activator::Facet,
          0,
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // The activator is registered before a reference is made for its id. If registration is
      // refused, the method returns nil and adds nothing to the facet table, so a later call
      // starts over from the lookup.
      if (!sa->register_port_activator (tmp))
      {
        return ::Kinds::All::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:Kinds/All:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      // This check stands before add_facet so that a failed reference never enters the table,
      // where the lookup at the top would be the next to meet it.
      KESTO_CHECK_RETURN (::Kinds::All::_nil ());

      // Recording the facet is what makes the early return above work on later calls. It must come
      // before _retn, after which obj is nil.
      this->add_facet (
      "all",
      obj.in ());

      // _retn gives up ownership, so the _var does not release the reference on exit and the
      // caller becomes responsible for it.
      return obj._retn ();
    }

    ::Components::Cookie *
    Holder_Servant::connect (
    const char *name,
    ::CORBA::Object_ptr connection
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection,
    ::Components::AlreadyConnected,
    ::Components::ExceededConnectionLimit))
    {
      // If the component has no receptacles, this will be unused.
      KESTO_UNUSED_ARG (connection);

      if (name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      // There is no receptacle name to compare with, so a non-null name is refused with the same
      // exception as a null one.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    CORBA::Object_ptr
    Holder_Servant::disconnect (
    const char *name,
    ::Components::Cookie * ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection,
    ::Components::CookieRequired,
    ::Components::NoConnection))
    {
      if (name == 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::CORBA::Object::_nil ());
      }

      // Every name is refused, as in connect, but the value returned alongside the exception is a
      // nil object reference.
      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::CORBA::Object::_nil ());

      KESTO_UNUSED_ARG (ck);
    }

    void
    Holder_Servant::connect_consumer (
    const char * emitter_name,
    ::Components::EventConsumerBase_ptr consumer
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      // A null emitter name raises BAD_PARAM here, whereas connect, subscribe and their
      // counterparts report InvalidName for null. A non-null name gets InvalidName below.
      if (emitter_name == 0)
      {
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      KESTO_UNUSED_ARG (consumer);
      KESTO_THROW (::Components::InvalidName ());
    }

    ::Components::Cookie *
    Holder_Servant::subscribe (
    const char *publisher_name,
    ::Components::EventConsumerBase_ptr subscribe
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection,
    ::Components::ExceededConnectionLimit))
    {
      // Just in case there are no if blocks
      KESTO_UNUSED_ARG (subscribe);

      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      // No publisher is known to this component, so no subscription is made and no cookie is
      // issued.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    ::Components::EventConsumerBase_ptr
    Holder_Servant::unsubscribe (
    const char *publisher_name,
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection))
    {
      // Just in case there are no if blocks
      KESTO_UNUSED_ARG (ck);

      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::Components::EventConsumerBase::_nil ());
      }

      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::Components::EventConsumerBase::_nil ());
    }

    CORBA::Object_ptr
    Holder_Servant::get_facet_executor (
    const char *name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException))
    {
      // The null test has to precede strcmp, which must not be given a null pointer.
      if (name == 0)
      {
        KESTO_THROW_RETURN (
        ::CORBA::BAD_PARAM (),
        ::CORBA::Object::_nil ());
      }

      // The match is exact and case-sensitive: all reaches the executor, while All falls through
      // to nil. The result is the local facet executor, not the client-facing reference that
      // provide_all returns.
      if (KESTO_OS::strcmp (name, "all") == 0)
      {
        return this->executor_->get_all (KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

       // An unknown name is not an error here; callers get nil and have to test for it.
       return CORBA::Object::_nil ();
    }

    // Supported operations.

    // Component attribute operations.

    // Private method to populate the port tables.
    void
    Holder_Servant::populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      KESTO_ENV_ARG_NOT_USED;
      ::CORBA::Object_var obj_var;
      ::Components::EventConsumerBase_var ecb_var;

      // Calling provide_all_i, not provide_all, fills the facet table but leaves the provide_all_
      // cache empty. The returned reference is dropped when obj_var goes out of scope, and the
      // table entry is what matters.
      obj_var =
      this->provide_all_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;
    }

    // The virtual base receives just the container. Note the order: this constructor takes the
    // name before the container, while home_svnt_base takes the container before the name.
    HolderHome_Servant::HolderHome_Servant (
    ::Kinds::CCM_HolderHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    HolderHome_Servant::~HolderHome_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" RETURNS_SVNT_Export ::PortableServer::Servant
    createHolderHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      // A null executor yields a null servant and no exception, so callers must test the result.
      if (p == 0)
      {
        return 0;
      }

      ::Kinds::CCM_HolderHome_var x =
      ::Kinds::CCM_HolderHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // A home executor of some other type narrows to nil and is refused in the same way, for
      // example when the wrong executor is paired with this entry point.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // The new servant passes to the caller, which becomes responsible for its lifetime. The last
      // two arguments are in the opposite order to this function's own parameters.
      return new
      HolderHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

