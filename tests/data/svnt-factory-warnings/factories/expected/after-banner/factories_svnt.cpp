/*
 * Implements the servant side of component C, which has four event sinks (fac, fromfac, priv and
 * frompriv), and of its home H. Constructing a C_Servant creates its context, registers value
 * factories, offers the context to the executor and then sets up a consumer reference for each
 * sink. An event enters through a sink's push_event, is downcast to that sink's type and passes
 * through the typed push method to the executor all sinks share. The get_consumer methods ending
 * in _i find or create a reference, and their public counterparts cache it in narrowed form.
 * Operations that name a receptacle, emitter or publisher end in an exception.
 */
#include "factories_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace M
{
  namespace CIDL_Impl
  {
    // Context_Impl_Base is initialised here as well as ctx_svnt_base because a virtual base is
    // constructed by the most derived class; an initialiser for it in an intermediate class would
    // be ignored.
    C_Context::C_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    C_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    C_Context::~C_Context (void)
    {
    }

    // Operations for C receptacles and event sources,
    // defined in ::M::CCM_C_Context.

    // VANTO-specific.

    C_Context *
    C_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // The cast gives null both for a null argument and for a context of another class. It adds
      // no reference, so the result is borrowed and must not be released by the caller.
      return dynamic_cast<C_Context *> (p);
    }

    // The steps in the body depend on their order: the context has to exist before it is offered
    // to the executor, and also before the port tables are filled, because each port activator is
    // given context_ and this. ins_name is stored as the pointer received, so the string must
    // outlive the uses made of it when object ids are built.
    C_Servant::C_Servant (
    ::M::CCM_C_ptr exe,
    ::Components::CCMHome_ptr h,
    const char *ins_name,
    ::VANTO::Home_Servant_Impl_Base *hs,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base (h, hs, c)),
        comp_svnt_base (exe, h, hs, c),
        ins_name_ (ins_name)
    {
      // context_ is the object later handed to set_session_context and to each Port_Activator_T,
      // so it is created before either step.
      KESTO_NEW (
      this->context_,
      C_Context (h, c, this));

      // vanto_is_substitutable decides by asking the ORB for a value factory under a repository id
      // and answers false when there is none, so the factories are registered before any sink is
      // set up.
      VANTO_REGISTER_OBV_FACTORY (
      ::M::FromFac_init,
      ::M::FromFac);

      VANTO_REGISTER_OBV_FACTORY (
      ::M::FromPriv_init,
      ::M::FromPriv);

      // The narrow asks whether the executor also implements SessionComponent. A nil result is not
      // an error: the executor simply gets no session context, and port setup goes ahead.
      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // Done before populate_port_tables so the executor already has its context when the
          // consumer references come into being.
          scom->set_session_context (
          this->context_
          KESTO_ENV_ARG_PARAMETER);
          // These check macros follow each call that can raise, so that a pending exception stops
          // the sequence before the next step runs.
          KESTO_TRY_CHECK;
        }

        this->populate_port_tables (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
        KESTO_TRY_CHECK;
      }

      KESTO_CATCHANY
      {
      }

      KESTO_ENDTRY;
    }

    C_Servant::~C_Servant (void)
    {
    }

    void
    C_Servant::set_attributes (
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

        KESTO_UNUSED_ARG (descr_name);
        KESTO_UNUSED_ARG (descr_value);
      }
    }

    // The arguments are borrowed, while the _var members release what they hold on destruction.
    // Duplicating gives this servant references of its own; without it, destroying the servant
    // would drop references that still belong to the caller.
    C_Servant::FacConsumer_fac_Servant::FacConsumer_fac_Servant (
    ::M::CCM_C_ptr executor,
    ::M::CCM_C_Context_ptr c)
    : executor_ (::M::CCM_C::_duplicate (executor)),
    ctx_ (::M::CCM_C_Context::_duplicate (c))
    {
    }

    C_Servant::FacConsumer_fac_Servant::~FacConsumer_fac_Servant (void)
    {
    }

    // The component reference comes from the context, not from the executor, since the executor is
    // the implementation object and the context knows the component's object reference.
    CORBA::Object_ptr
    C_Servant::FacConsumer_fac_Servant::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->ctx_->get_CCM_object (KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Typed entry point for Fac events. push_event also ends up here, so both routes reach the
    // executor's push_fac the same way.
    void
    C_Servant::FacConsumer_fac_Servant::push_Fac (
    ::M::Fac *evt
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->push_fac (
      evt
      KESTO_ENV_ARG_PARAMETER);
    }

    // Inherited from ::Components::EventConsumerBase.
    void
    C_Servant::FacConsumer_fac_Servant::push_event (
    ::Components::EventBase *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::BadEventType))
    {
      ::M::Fac_var ev_type =
      ::M::Fac::_downcast (ev);

      // _downcast yields null when the event is not a Fac or something derived from it, so a wrong
      // type skips this block and reaches the BadEventType below.
      if (ev_type.in () != 0)
      {
        this->push_Fac (
        ev_type.in ()
        KESTO_ENV_ARG_PARAMETER);

        // Without this return a delivered event would go on to raise BadEventType.
        return;
      }

      KESTO_THROW (::Components::BadEventType ());
    }

    // Answers whether events with the given repository id can be delivered to this sink. It makes
    // a sample value through the registered factory and tests the sample's C++ type, so a type
    // derived from Fac is accepted although its id differs from Fac's own. An unrelated type with
    // a registered factory gives false.
    CORBA::Boolean
    C_Servant::FacConsumer_fac_Servant::vanto_is_substitutable (
    const char * event_repo_id
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // A null id is a caller error and raises BAD_PARAM, whereas an unknown id is an ordinary
      // false further down.
      if (event_repo_id == 0)
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), false);
      }

      // The concrete class is needed to reach the container and, through it, the ORB. This relies
      // on the stored context being a C_Context, as is the context_ that C_Servant passes to its
      // activators.
      C_Context *ctx =
      C_Context::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      CORBA::ORB_ptr orb = ctx->_vanto_the_Container ()->the_ORB ();

      CORBA::ValueFactory f =
      orb->lookup_value_factory (
      event_repo_id
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      // No factory means no sample can be made, so the type is reported as not substitutable
      // instead of raising an exception.
      if (f == 0)
      {
        return false;
      }

      // Holding the sample in a _var releases it on each return path below, so the test leaves no
      // value behind.
      CORBA::ValueBase_var v =
      f->create_for_unmarshal (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      // Gives back the reference that the lookup handed out. The factory is not needed again,
      // because v refers to the created value itself.
      f->_remove_ref ();

      if (v.in () == 0)
      {
        return false;
      }

      // Compares by inheritance, not by id text, which is what lets derived event types through.
      return dynamic_cast< ::M::Fac *> (v.in ()) != 0;
    }


    ::M::FacConsumer_ptr
    C_Servant::get_consumer_fac (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The cached reference is duplicated so that the caller owns one and the cache keeps its
      // own; returning the cached pointer itself would let the caller's release empty the cache
      // from under later calls.
      if (! ::CORBA::is_nil (this->consumes_fac_.in ()))
      {
        return ::M::FacConsumer::_duplicate (this->consumes_fac_.in ());
      }

      ::Components::EventConsumerBase_var obj =
      this->get_consumer_fac_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      // Leaves before anything is cached if creation raised an exception, so a later call tries
      // again.
      KESTO_CHECK_RETURN (::M::FacConsumer::_nil ());

      ::M::FacConsumer_var eco =
      ::M::FacConsumer::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FacConsumer::_nil ());

      // Assigning one _var to another duplicates the reference. eco can then release its copy at
      // the end of the method while the cache keeps a valid one.
      this->consumes_fac_ = eco;
      return ::M::FacConsumer::_duplicate (this->consumes_fac_.in ());
    }

    ::Components::EventConsumerBase_ptr
    C_Servant::get_consumer_fac_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EventConsumerBase_ptr ret =
      this->lookup_consumer ("fac");

      // The port was already set up, typically by populate_port_tables during construction.
      // Reusing it avoids registering a second activator under the same object id.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
      C_Servant::FacConsumer_fac_Servant,
      ::M::CCM_C,
      ::M::CCM_C_Context,
      C_Servant > *tmp = 0;

      // The template argument list contains commas, which the preprocessor would take as
      // separators between macro arguments. A single-word alias lets the type be used inside
      // KESTO_NEW_THROW_EX.
      typedef  VANTO::Port_Activator_T<
          C_Servant::FacConsumer_fac_Servant,
          ::M::CCM_C,
          ::M::CCM_C_Context, 
          C_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // Forms an id that is distinct per port of one instance: an instance named "c1" gets
      // "c1_fac" here. The same id goes to the activator and to generate_reference, and the two
      // must match for a request on the reference to find its activator.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_fac";

      // Sink marks this as an event consumer port. The activator gets the executor, the context
      // and this servant, which it needs in order to supply a FacConsumer_fac_Servant later;
      // allocation failure is reported as NO_MEMORY.
      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "fac",
          VANTO::Port_Activator::Sink,
          this->executor_.in (),
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // Registration comes before the reference is generated, so no reference exists for an id
      // that nothing can activate. A refusal returns nil without raising, so callers cannot rely
      // on an exception alone.
      if (!sa->register_port_activator (tmp))
      {
        return ::M::FacConsumer::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:M/FacConsumer:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FacConsumer::_nil ());

      ::Components::EventConsumerBase_var ecb =
      ::Components::EventConsumerBase::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FacConsumer::_nil ());

      // Recording the reference under "fac" is what makes the lookup at the top succeed next time,
      // so the two strings must stay identical. ecb only lends its reference here.
      this->add_consumer (
      "fac",
      ecb.in ());

      // _retn passes ownership to the caller and leaves ecb nil, so it has to come after
      // add_consumer has used ecb.
      return ecb._retn ();
    }

    // Takes its own references to the executor and the context, which the _var members release
    // when this sink's servant is destroyed.
    C_Servant::FromFacConsumer_fromfac_Servant::FromFacConsumer_fromfac_Servant (
    ::M::CCM_C_ptr executor,
    ::M::CCM_C_Context_ptr c)
    : executor_ (::M::CCM_C::_duplicate (executor)),
    ctx_ (::M::CCM_C_Context::_duplicate (c))
    {
    }

    C_Servant::FromFacConsumer_fromfac_Servant::~FromFacConsumer_fromfac_Servant (void)
    {
    }

    CORBA::Object_ptr
    C_Servant::FromFacConsumer_fromfac_Servant::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->ctx_->get_CCM_object (KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // The executor's method name is the port name in lower case, push_fromfac, while this method
    // is named after the event type.
    void
    C_Servant::FromFacConsumer_fromfac_Servant::push_FromFac (
    ::M::FromFac *evt
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->push_fromfac (
      evt
      KESTO_ENV_ARG_PARAMETER);
    }

    // Inherited from ::Components::EventConsumerBase.
    void
    C_Servant::FromFacConsumer_fromfac_Servant::push_event (
    ::Components::EventBase *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::BadEventType))
    {
      ::M::FromFac_var ev_type =
      ::M::FromFac::_downcast (ev);

      // Only a FromFac, or a type derived from it, is delivered; for other events the pointer is
      // null and BadEventType is raised.
      if (ev_type.in () != 0)
      {
        this->push_FromFac (
        ev_type.in ()
        KESTO_ENV_ARG_PARAMETER);

        return;
      }

      KESTO_THROW (::Components::BadEventType ());
    }

    // Works by sample value as in the fac sink, but tests for FromFac. C_Servant's constructor
    // registers a factory for this type, which a lookup by its repository id depends on.
    CORBA::Boolean
    C_Servant::FromFacConsumer_fromfac_Servant::vanto_is_substitutable (
    const char * event_repo_id
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      if (event_repo_id == 0)
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), false);
      }

      C_Context *ctx =
      C_Context::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      CORBA::ORB_ptr orb = ctx->_vanto_the_Container ()->the_ORB ();

      CORBA::ValueFactory f =
      orb->lookup_value_factory (
      event_repo_id
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      if (f == 0)
      {
        // An id unknown to the ORB gives a plain false, so a caller can probe types without
        // handling an exception.
        return false;
      }

      CORBA::ValueBase_var v =
      f->create_for_unmarshal (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      f->_remove_ref ();

      // A factory may return no value, and a null sample has no type to test.
      if (v.in () == 0)
      {
        return false;
      }

      return dynamic_cast< ::M::FromFac *> (v.in ()) != 0;
    }


    ::M::FromFacConsumer_ptr
    C_Servant::get_consumer_fromfac (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Only the first successful call does the narrowing; later calls return a duplicate of the
      // stored reference.
      if (! ::CORBA::is_nil (this->consumes_fromfac_.in ()))
      {
        return ::M::FromFacConsumer::_duplicate (this->consumes_fromfac_.in ());
      }

      ::Components::EventConsumerBase_var obj =
      this->get_consumer_fromfac_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FromFacConsumer::_nil ());

      ::M::FromFacConsumer_var eco =
      ::M::FromFacConsumer::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FromFacConsumer::_nil ());

      // Stored only after the narrow has passed its exception check, so a failed attempt leaves
      // the cache as it was.
      this->consumes_fromfac_ = eco;
      return ::M::FromFacConsumer::_duplicate (this->consumes_fromfac_.in ());
    }

    ::Components::EventConsumerBase_ptr
    C_Servant::get_consumer_fromfac_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EventConsumerBase_ptr ret =
      this->lookup_consumer ("fromfac");

      // The key is this port's name, and it must equal the one given to add_consumer below, or
      // each call would try to set the port up afresh.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
      C_Servant::FromFacConsumer_fromfac_Servant,
      ::M::CCM_C,
      ::M::CCM_C_Context,
      C_Servant > *tmp = 0;

      typedef  VANTO::Port_Activator_T<
          C_Servant::FromFacConsumer_fromfac_Servant,
          ::M::CCM_C,
          ::M::CCM_C_Context, 
          C_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // With an instance name of "c1" the id becomes "c1_fromfac", separate from "c1_fac" although
      // both ports belong to the same instance.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_fromfac";

      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "fromfac",
          VANTO::Port_Activator::Sink,
          this->executor_.in (),
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // On refusal the method stops before generating a reference, and nothing is recorded under
      // "fromfac".
      if (!sa->register_port_activator (tmp))
      {
        return ::M::FromFacConsumer::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:M/FromFacConsumer:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      // An exception here leaves the consumer table without an entry for this port, although its
      // activator is already registered.
      KESTO_CHECK_RETURN (::M::FromFacConsumer::_nil ());

      ::Components::EventConsumerBase_var ecb =
      ::Components::EventConsumerBase::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FromFacConsumer::_nil ());

      this->add_consumer (
      "fromfac",
      ecb.in ());

      return ecb._retn ();
    }

    // The same executor serves all four sinks, so each sink servant adds its own reference to it
    // instead of taking over the one it is given.
    C_Servant::PrivConsumer_priv_Servant::PrivConsumer_priv_Servant (
    ::M::CCM_C_ptr executor,
    ::M::CCM_C_Context_ptr c)
    : executor_ (::M::CCM_C::_duplicate (executor)),
    ctx_ (::M::CCM_C_Context::_duplicate (c))
    {
    }

    C_Servant::PrivConsumer_priv_Servant::~PrivConsumer_priv_Servant (void)
    {
    }

    CORBA::Object_ptr
    C_Servant::PrivConsumer_priv_Servant::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->ctx_->get_CCM_object (KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Events of type Priv arrive here directly or by way of push_event, and both routes pass the
    // pointer on unchanged to push_priv.
    void
    C_Servant::PrivConsumer_priv_Servant::push_Priv (
    ::M::Priv *evt
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->push_priv (
      evt
      KESTO_ENV_ARG_PARAMETER);
    }

    // Inherited from ::Components::EventConsumerBase.
    void
    C_Servant::PrivConsumer_priv_Servant::push_event (
    ::Components::EventBase *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::BadEventType))
    {
      ::M::Priv_var ev_type =
      ::M::Priv::_downcast (ev);

      // The null test is the whole type check for this sink: a non-null result is known to be
      // usable as a Priv.
      if (ev_type.in () != 0)
      {
        this->push_Priv (
        ev_type.in ()
        KESTO_ENV_ARG_PARAMETER);

        return;
      }

      KESTO_THROW (::Components::BadEventType ());
    }

    // True only if the id has a registered factory, that factory yields a value, and the value is
    // a Priv or derives from it. A null id raises BAD_PARAM.
    CORBA::Boolean
    C_Servant::PrivConsumer_priv_Servant::vanto_is_substitutable (
    const char * event_repo_id
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      if (event_repo_id == 0)
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), false);
      }

      C_Context *ctx =
      C_Context::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      CORBA::ORB_ptr orb = ctx->_vanto_the_Container ()->the_ORB ();

      CORBA::ValueFactory f =
      orb->lookup_value_factory (
      event_repo_id
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      if (f == 0)
      {
        return false;
      }

      CORBA::ValueBase_var v =
      f->create_for_unmarshal (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      // Balances the lookup above; the sample in v lives on until the method returns.
      f->_remove_ref ();

      if (v.in () == 0)
      {
        return false;
      }

      return dynamic_cast< ::M::Priv *> (v.in ()) != 0;
    }


    ::M::PrivConsumer_ptr
    C_Servant::get_consumer_priv (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // A nil cache means no typed getter call has succeeded yet. It does not mean the port is
      // missing, because construction fills the consumer table without touching this member.
      if (! ::CORBA::is_nil (this->consumes_priv_.in ()))
      {
        return ::M::PrivConsumer::_duplicate (this->consumes_priv_.in ());
      }

      ::Components::EventConsumerBase_var obj =
      this->get_consumer_priv_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::PrivConsumer::_nil ());

      ::M::PrivConsumer_var eco =
      ::M::PrivConsumer::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::PrivConsumer::_nil ());

      this->consumes_priv_ = eco;
      return ::M::PrivConsumer::_duplicate (this->consumes_priv_.in ());
    }

    ::Components::EventConsumerBase_ptr
    C_Servant::get_consumer_priv_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EventConsumerBase_ptr ret =
      this->lookup_consumer ("priv");

      // Once construction has recorded the port, calls from get_consumer_priv end here and create
      // nothing new.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
      C_Servant::PrivConsumer_priv_Servant,
      ::M::CCM_C,
      ::M::CCM_C_Context,
      C_Servant > *tmp = 0;

      typedef  VANTO::Port_Activator_T<
          C_Servant::PrivConsumer_priv_Servant,
          ::M::CCM_C,
          ::M::CCM_C_Context, 
          C_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // Gives "c1_priv" for an instance named "c1". A changed suffix must reach both the activator
      // and the reference, which is why one variable feeds both.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_priv";

      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "priv",
          VANTO::Port_Activator::Sink,
          this->executor_.in (),
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      if (!sa->register_port_activator (tmp))
      {
        return ::M::PrivConsumer::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:M/PrivConsumer:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      // The repository id passed above fixes the reference's advertised type, which the getter
      // later relies on when it narrows to PrivConsumer.
      KESTO_CHECK_RETURN (::M::PrivConsumer::_nil ());

      ::Components::EventConsumerBase_var ecb =
      ::Components::EventConsumerBase::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::PrivConsumer::_nil ());

      // From here on the port can be found by name, so this is done only once the narrow has been
      // checked.
      this->add_consumer (
      "priv",
      ecb.in ());

      return ecb._retn ();
    }

    // Duplicates both references for the same reason as the other sinks: the _var members will
    // release them.
    C_Servant::FromPrivConsumer_frompriv_Servant::FromPrivConsumer_frompriv_Servant (
    ::M::CCM_C_ptr executor,
    ::M::CCM_C_Context_ptr c)
    : executor_ (::M::CCM_C::_duplicate (executor)),
    ctx_ (::M::CCM_C_Context::_duplicate (c))
    {
    }

    C_Servant::FromPrivConsumer_frompriv_Servant::~FromPrivConsumer_frompriv_Servant (void)
    {
    }

    CORBA::Object_ptr
    C_Servant::FromPrivConsumer_frompriv_Servant::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->ctx_->get_CCM_object (KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Last typed hop before the component's own code; an exception from the executor's
    // push_frompriv is not handled here.
    void
    C_Servant::FromPrivConsumer_frompriv_Servant::push_FromPriv (
    ::M::FromPriv *evt
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->push_frompriv (
      evt
      KESTO_ENV_ARG_PARAMETER);
    }

    // Inherited from ::Components::EventConsumerBase.
    void
    C_Servant::FromPrivConsumer_frompriv_Servant::push_event (
    ::Components::EventBase *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::BadEventType))
    {
      ::M::FromPriv_var ev_type =
      ::M::FromPriv::_downcast (ev);

      // Accepts FromPriv and its derived types; anything else falls through to the exception.
      if (ev_type.in () != 0)
      {
        this->push_FromPriv (
        ev_type.in ()
        KESTO_ENV_ARG_PARAMETER);

        return;
      }

      KESTO_THROW (::Components::BadEventType ());
    }

    // Substitutability for this sink is judged against FromPriv, whose factory C_Servant's
    // constructor registers, through a temporary value that is dropped on return.
    CORBA::Boolean
    C_Servant::FromPrivConsumer_frompriv_Servant::vanto_is_substitutable (
    const char * event_repo_id
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      if (event_repo_id == 0)
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), false);
      }

      C_Context *ctx =
      C_Context::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      CORBA::ORB_ptr orb = ctx->_vanto_the_Container ()->the_ORB ();

      CORBA::ValueFactory f =
      orb->lookup_value_factory (
      event_repo_id
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      // Tested before f is used, since a missing factory is reported as a null pointer.
      if (f == 0)
      {
        return false;
      }

      CORBA::ValueBase_var v =
      f->create_for_unmarshal (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      f->_remove_ref ();

      if (v.in () == 0)
      {
        return false;
      }

      return dynamic_cast< ::M::FromPriv *> (v.in ()) != 0;
    }


    ::M::FromPrivConsumer_ptr
    C_Servant::get_consumer_frompriv (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Callers own what they get on both paths of this method, so each result must be released or
      // held in a _var.
      if (! ::CORBA::is_nil (this->consumes_frompriv_.in ()))
      {
        return ::M::FromPrivConsumer::_duplicate (this->consumes_frompriv_.in ());
      }

      ::Components::EventConsumerBase_var obj =
      this->get_consumer_frompriv_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FromPrivConsumer::_nil ());

      ::M::FromPrivConsumer_var eco =
      ::M::FromPrivConsumer::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FromPrivConsumer::_nil ());

      // The cache, the local eco and the caller each end up with a separate reference, and each is
      // released independently.
      this->consumes_frompriv_ = eco;
      return ::M::FromPrivConsumer::_duplicate (this->consumes_frompriv_.in ());
    }

    ::Components::EventConsumerBase_ptr
    C_Servant::get_consumer_frompriv_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EventConsumerBase_ptr ret =
      this->lookup_consumer ("frompriv");

      // Checked before any allocation, so a repeated call has no side effects on the container.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
      C_Servant::FromPrivConsumer_frompriv_Servant,
      ::M::CCM_C,
      ::M::CCM_C_Context,
      C_Servant > *tmp = 0;

      typedef  VANTO::Port_Activator_T<
          C_Servant::FromPrivConsumer_frompriv_Servant,
          ::M::CCM_C,
          ::M::CCM_C_Context, 
          C_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // Produces "c1_frompriv" for an instance named "c1"; "_priv" and "_frompriv" remain
      // different ids because the whole string is used.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_frompriv";

      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "frompriv",
          VANTO::Port_Activator::Sink,
          this->executor_.in (),
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // The activator must be known to the container before a reference with the same id is handed
      // out.
      if (!sa->register_port_activator (tmp))
      {
        return ::M::FromPrivConsumer::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:M/FromPrivConsumer:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FromPrivConsumer::_nil ());

      ::Components::EventConsumerBase_var ecb =
      ::Components::EventConsumerBase::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FromPrivConsumer::_nil ());

      this->add_consumer (
      "frompriv",
      ecb.in ());

      // The caller takes over this reference; add_consumer was lent the same one just before.
      return ecb._retn ();
    }

    ::Components::Cookie *
    C_Servant::connect (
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

      // A null name and an unknown name give the same InvalidName here, because C has no
      // receptacles that a name could match.
      if (name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    CORBA::Object_ptr
    C_Servant::disconnect (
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
      // The second macro argument is the value returned along with the exception; for this method
      // it has to be a nil object reference.
      if (name == 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::CORBA::Object::_nil ());
      }

      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::CORBA::Object::_nil ());

      KESTO_UNUSED_ARG (ck);
    }

    void
    C_Servant::connect_consumer (
    const char * emitter_name,
    ::Components::EventConsumerBase_ptr consumer
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      // A null emitter name raises BAD_PARAM, unlike connect, disconnect, subscribe and
      // unsubscribe, which raise InvalidName for null. Callers that tell the two apart depend on
      // this.
      if (emitter_name == 0)
      {
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      KESTO_UNUSED_ARG (consumer);
      // With no emitters on C, each non-null name is unknown, whatever consumer is passed.
      KESTO_THROW (::Components::InvalidName ());
    }

    ::Components::Cookie *
    C_Servant::subscribe (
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

      // C publishes no events, so no name can succeed and no cookie is ever created.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    ::Components::EventConsumerBase_ptr
    C_Servant::unsubscribe (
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

      // Since subscribe hands out no cookies, there is no subscription to end, and the name is
      // rejected without looking at ck.
      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::Components::EventConsumerBase::_nil ());
    }

    CORBA::Object_ptr
    C_Servant::get_facet_executor (
    const char *name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException))
    {
      // Only null is treated as an error. Any other name returns nil without an exception, so the
      // caller has to test the result.
      if (name == 0)
      {
        KESTO_THROW_RETURN (
        ::CORBA::BAD_PARAM (),
        ::CORBA::Object::_nil ());
      }

       return CORBA::Object::_nil ();
    }

    // Supported operations.

    // Component attribute operations.

    // Private method to populate the port tables.
    void
    C_Servant::populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      KESTO_ENV_ARG_NOT_USED;
      ::CORBA::Object_var obj_var;
      ::Components::EventConsumerBase_var ecb_var;

      // Calls the _i method for its side effect of recording the port; the returned reference is
      // dropped when ecb_var is next assigned or destroyed. The consumes_ caches stay empty until
      // a public getter is called.
      ecb_var =
      this->get_consumer_fac_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      // An exception ends the method here, so the ports after this one are not set up while the
      // earlier ones stay recorded.
      KESTO_CHECK;

      ecb_var =
      this->get_consumer_fromfac_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      ecb_var =
      this->get_consumer_priv_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      ecb_var =
      this->get_consumer_frompriv_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;
    }

    // The base takes its arguments as executor, container, name, while this constructor takes
    // executor, name, container. Home_Servant_Impl_Base is initialised separately because it is a
    // virtual base.
    H_Servant::H_Servant (
    ::M::CCM_H_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    H_Servant::~H_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" FACTORIES_SVNT_Export ::PortableServer::Servant
    createH_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      // A null executor yields a null servant, not an exception, so the caller must check the
      // result.
      if (p == 0)
      {
        return 0;
      }

      ::M::CCM_H_var x =
      ::M::CCM_H::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // The narrow gives nil when the executor is a home of some other type, and this too is
      // reported as a null servant.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // The new servant passes to the caller. x releases its reference as the function returns, so
      // the servant can keep using the executor only through a reference of its own.
      return new
      H_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

