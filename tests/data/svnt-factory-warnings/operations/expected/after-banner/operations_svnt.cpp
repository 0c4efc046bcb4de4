/*
 * Servant-side glue that exposes component C and its home H to a CORBA container. createH_Servant
 * builds the home servant, while C_Servant ties an executor to its C_Context and publishes four
 * event consumer ports: own, base, supp and plain. Each port has a nested servant that takes a
 * generic event in push_event, downcasts it and forwards it to the matching push operation of the
 * executor. The ports are set up while C_Servant is constructed, through get_consumer_..._i
 * methods that look in the consumer table first and create an activator and an object reference
 * only when nothing is there. The connection and subscription operations accept no port name and
 * end in an exception.
 */
#include "operations_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace M
{
  namespace CIDL_Impl
  {
    // Home and container go to both bases, but the servant goes only to ctx_svnt_base.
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
      // This is a plain cast, unlike the _narrow of a CORBA object reference: it adds no
      // reference, so the result must not be released or put in a _var. It gives null when p is
      // not a C_Context.
      return dynamic_cast<C_Context *> (p);
    }

    // Builds the context first, then passes it to the executor, and creates the consumer ports
    // last. The order matters because the port activators are constructed with context_ and with
    // object ids derived from ins_name_.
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
      KESTO_NEW (
      this->context_,
      C_Context (h, c, this));

      // vanto_is_substitutable can only judge an event type whose value factory the ORB finds by
      // repository id. Plain is the one event type given a factory here.
      VANTO_REGISTER_OBV_FACTORY (
      ::M::Plain_init,
      ::M::Plain);

      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // The executor gets its context only if it narrows to SessionComponent, since _narrow
          // gives nil for an object of another type. The context is set before the ports are
          // created, so the executor already has it when their references come into being.
          scom->set_session_context (
          this->context_
          KESTO_ENV_ARG_PARAMETER);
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

    // Reads the name and value of each entry in descr but applies none of them, so the servant's
    // state is the same afterwards. An empty sequence skips the loop.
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

        // Marks the two locals as used, as nothing else in the loop body reads them.
        KESTO_UNUSED_ARG (descr_name);
        KESTO_UNUSED_ARG (descr_value);
      }
    }

    // This port is typed on CCM_B and its context, whereas the base, supp and plain ports are
    // typed on CCM_C. _duplicate takes an extra reference to both objects, so the servant does not
    // depend on the caller keeping its own.
    C_Servant::OwnConsumer_own_Servant::OwnConsumer_own_Servant (
    ::M::CCM_B_ptr executor,
    ::M::CCM_B_Context_ptr c)
    : executor_ (::M::CCM_B::_duplicate (executor)),
    ctx_ (::M::CCM_B_Context::_duplicate (c))
    {
    }

    C_Servant::OwnConsumer_own_Servant::~OwnConsumer_own_Servant (void)
    {
    }

    // Gives the component that the port belongs to, obtained through the context, and not the
    // consumer object itself.
    CORBA::Object_ptr
    C_Servant::OwnConsumer_own_Servant::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->ctx_->get_CCM_object (KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Typed entry point for the event. push_event also ends here once it has established the type,
    // so both routes reach the executor through this one call.
    void
    C_Servant::OwnConsumer_own_Servant::push_Own (
    ::M::Own *evt
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->push_own (
      evt
      KESTO_ENV_ARG_PARAMETER);
    }

    // Inherited from ::Components::EventConsumerBase.
    void
    C_Servant::OwnConsumer_own_Servant::push_event (
    ::Components::EventBase *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::BadEventType))
    {
      ::M::Own_var ev_type =
      ::M::Own::_downcast (ev);

      // _downcast gives null for an event that is not an Own. An event of a type derived from Own
      // passes the test and is delivered as an Own.
      if (ev_type.in () != 0)
      {
        this->push_Own (
        ev_type.in ()
        KESTO_ENV_ARG_PARAMETER);

        return;
      }

      // Reached only when the downcast failed, because a delivered event has already returned
      // above.
      KESTO_THROW (::Components::BadEventType ());
    }

    // Tells whether events with the given repository id can be delivered to this port. The id
    // alone does not show inheritance, so the method has the registered factory create an instance
    // and tests that object's C++ type. The answer is therefore true for Own and for types derived
    // from it.
    CORBA::Boolean
    C_Servant::OwnConsumer_own_Servant::vanto_is_substitutable (
    const char * event_repo_id
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // A null id is a caller error and raises BAD_PARAM, while an id that is merely unknown gives
      // false further down.
      if (event_repo_id == 0)
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), false);
      }

      // The stored reference has the abstract context type, so it is cast back to C_Context to
      // reach the container and, through it, the ORB that holds the value factories.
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

      // Without a registered factory no instance can be made to test, so the type is reported as
      // not substitutable even if it does derive from Own.
      if (f == 0)
      {
        return false;
      }

      CORBA::ValueBase_var v =
      f->create_for_unmarshal (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      // lookup_value_factory hands its caller a reference that must be given back. Releasing it
      // before the null test on v covers both the false return and the final cast.
      f->_remove_ref ();

      if (v.in () == 0)
      {
        return false;
      }

      // Only the type of the sample instance matters. The _var then releases it when the method
      // returns.
      return dynamic_cast< ::M::Own *> (v.in ()) != 0;
    }


    ::M::OwnConsumer_ptr
    C_Servant::get_consumer_own (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Later calls are answered from the cached, already narrowed reference. The caller receives
      // a duplicate and must release it, while consumes_own_ keeps its own.
      if (! ::CORBA::is_nil (this->consumes_own_.in ()))
      {
        return ::M::OwnConsumer::_duplicate (this->consumes_own_.in ());
      }

      ::Components::EventConsumerBase_var obj =
      this->get_consumer_own_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      // An error in the creation step leaves before consumes_own_ is assigned, so the next call
      // starts again from the table lookup.
      KESTO_CHECK_RETURN (::M::OwnConsumer::_nil ());

      ::M::OwnConsumer_var eco =
      ::M::OwnConsumer::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::OwnConsumer::_nil ());

      // Assigning one _var to another duplicates the reference, so the cached copy stays valid
      // after eco releases its own on return.
      this->consumes_own_ = eco;
      return ::M::OwnConsumer::_duplicate (this->consumes_own_.in ());
    }

    ::Components::EventConsumerBase_ptr
    C_Servant::get_consumer_own_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EventConsumerBase_ptr ret =
      this->lookup_consumer ("own");

      // The constructor normally fills the table through populate_port_tables, so this is the
      // usual way out afterwards. Callers keep the result in a _var, which releases it.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
      C_Servant::OwnConsumer_own_Servant,
      ::M::CCM_B,
      ::M::CCM_B_Context,
      C_Servant > *tmp = 0;

      // The typedef is needed because the template argument list contains commas, which the
      // preprocessor would take as separators between the arguments of KESTO_NEW_THROW_EX.
      typedef  VANTO::Port_Activator_T<
          C_Servant::OwnConsumer_own_Servant,
          ::M::CCM_B,
          ::M::CCM_B_Context, 
          C_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // The object id is the instance name plus a port suffix, so an instance named "c1" gets
      // "c1_own". This keeps the four ports of one instance apart, and also the same port on
      // instances with different names.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_own";

      // The activator is given the executor, the context and this servant, the pieces a port
      // servant is built from. If the allocation fails, NO_MEMORY is raised.
      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "own",
          VANTO::Port_Activator::Sink,
          this->executor_.in (),
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // Registration comes before the reference is generated, so no reference is handed out for an
      // id without an activator. If it is refused, the method returns nil without touching the
      // consumer table, get_consumer_own then returns nil too, and a later call tries again.
      if (!sa->register_port_activator (tmp))
      {
        return ::M::OwnConsumer::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:M/OwnConsumer:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::OwnConsumer::_nil ());

      ::Components::EventConsumerBase_var ecb =
      ::Components::EventConsumerBase::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::OwnConsumer::_nil ());

      // The entry must use the same name as the lookup at the top of this method. With a different
      // one, every call would miss the table and build another activator.
      this->add_consumer (
      "own",
      ecb.in ());

      // _retn gives up the reference without releasing it, so ownership passes to the caller.
      return ecb._retn ();
    }

    // Unlike the own port, this one holds the executor and context under C's own types, CCM_C and
    // CCM_C_Context.
    C_Servant::FromBaseConsumer_base_Servant::FromBaseConsumer_base_Servant (
    ::M::CCM_C_ptr executor,
    ::M::CCM_C_Context_ptr c)
    : executor_ (::M::CCM_C::_duplicate (executor)),
    ctx_ (::M::CCM_C_Context::_duplicate (c))
    {
    }

    C_Servant::FromBaseConsumer_base_Servant::~FromBaseConsumer_base_Servant (void)
    {
    }

    CORBA::Object_ptr
    C_Servant::FromBaseConsumer_base_Servant::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->ctx_->get_CCM_object (KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // The operation is named after the event type, FromBase, but the executor's is named after the
    // port, base.
    void
    C_Servant::FromBaseConsumer_base_Servant::push_FromBase (
    ::M::FromBase *evt
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->push_base (
      evt
      KESTO_ENV_ARG_PARAMETER);
    }

    // Inherited from ::Components::EventConsumerBase.
    void
    C_Servant::FromBaseConsumer_base_Servant::push_event (
    ::Components::EventBase *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::BadEventType))
    {
      ::M::FromBase_var ev_type =
      ::M::FromBase::_downcast (ev);

      // Null here means that the event is not a FromBase, and control falls through to
      // BadEventType.
      if (ev_type.in () != 0)
      {
        this->push_FromBase (
        ev_type.in ()
        KESTO_ENV_ARG_PARAMETER);

        return;
      }

      KESTO_THROW (::Components::BadEventType ());
    }

    // Uses the same test as the own port, creating a sample instance from the factory, but checks
    // it against FromBase.
    CORBA::Boolean
    C_Servant::FromBaseConsumer_base_Servant::vanto_is_substitutable (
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

      f->_remove_ref ();

      // A factory may be found and still yield no instance. That counts as not substitutable and
      // is not raised as an error.
      if (v.in () == 0)
      {
        return false;
      }

      return dynamic_cast< ::M::FromBase *> (v.in ()) != 0;
    }


    ::M::FromBaseConsumer_ptr
    C_Servant::get_consumer_base (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // consumes_base_ is filled by the first successful call of this method, not by
      // populate_port_tables, which only uses the untyped variant below.
      if (! ::CORBA::is_nil (this->consumes_base_.in ()))
      {
        return ::M::FromBaseConsumer::_duplicate (this->consumes_base_.in ());
      }

      ::Components::EventConsumerBase_var obj =
      this->get_consumer_base_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FromBaseConsumer::_nil ());

      ::M::FromBaseConsumer_var eco =
      ::M::FromBaseConsumer::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      // A failed narrow returns before the assignment, so the cache never holds a half-finished
      // result.
      KESTO_CHECK_RETURN (::M::FromBaseConsumer::_nil ());

      this->consumes_base_ = eco;
      return ::M::FromBaseConsumer::_duplicate (this->consumes_base_.in ());
    }

    ::Components::EventConsumerBase_ptr
    C_Servant::get_consumer_base_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EventConsumerBase_ptr ret =
      this->lookup_consumer ("base");

      // Protects against registering a second activator for the same port, since this method runs
      // during construction and again on the first get_consumer_base call.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
      C_Servant::FromBaseConsumer_base_Servant,
      ::M::CCM_C,
      ::M::CCM_C_Context,
      C_Servant > *tmp = 0;

      typedef  VANTO::Port_Activator_T<
          C_Servant::FromBaseConsumer_base_Servant,
          ::M::CCM_C,
          ::M::CCM_C_Context, 
          C_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // For an instance named "c1" this gives "c1_base". The activator and the generated reference
      // must both use this same string.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_base";

      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "base",
          VANTO::Port_Activator::Sink,
          this->executor_.in (),
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // The outcome is tested before generate_reference. A refusal yields nil and not an
      // exception, so callers have to allow for a nil consumer.
      if (!sa->register_port_activator (tmp))
      {
        return ::M::FromBaseConsumer::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:M/FromBaseConsumer:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FromBaseConsumer::_nil ());

      ::Components::EventConsumerBase_var ecb =
      ::Components::EventConsumerBase::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::FromBaseConsumer::_nil ());

      // Reached only after the reference was created and narrowed without error, so a failed
      // attempt leaves no entry behind.
      this->add_consumer (
      "base",
      ecb.in ());

      return ecb._retn ();
    }

    // Takes its own references to the executor and context, in the same way as the base port.
    C_Servant::SuppConsumer_supp_Servant::SuppConsumer_supp_Servant (
    ::M::CCM_C_ptr executor,
    ::M::CCM_C_Context_ptr c)
    : executor_ (::M::CCM_C::_duplicate (executor)),
    ctx_ (::M::CCM_C_Context::_duplicate (c))
    {
    }

    C_Servant::SuppConsumer_supp_Servant::~SuppConsumer_supp_Servant (void)
    {
    }

    CORBA::Object_ptr
    C_Servant::SuppConsumer_supp_Servant::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->ctx_->get_CCM_object (KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    C_Servant::SuppConsumer_supp_Servant::push_Supp (
    ::M::Supp *evt
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->push_supp (
      evt
      KESTO_ENV_ARG_PARAMETER);
    }

    // Inherited from ::Components::EventConsumerBase.
    void
    C_Servant::SuppConsumer_supp_Servant::push_event (
    ::Components::EventBase *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::BadEventType))
    {
      ::M::Supp_var ev_type =
      ::M::Supp::_downcast (ev);

      // Accepts Supp and types derived from it. The typed push takes the downcast pointer, so the
      // executor needs no cast of its own.
      if (ev_type.in () != 0)
      {
        this->push_Supp (
        ev_type.in ()
        KESTO_ENV_ARG_PARAMETER);

        return;
      }

      KESTO_THROW (::Components::BadEventType ());
    }

    // Decides by creating an instance for the id and casting it to Supp, with false for an id that
    // has no factory.
    CORBA::Boolean
    C_Servant::SuppConsumer_supp_Servant::vanto_is_substitutable (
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

      // The factory has served its purpose once the sample exists, and v holds its own reference
      // to that sample.
      f->_remove_ref ();

      if (v.in () == 0)
      {
        return false;
      }

      return dynamic_cast< ::M::Supp *> (v.in ()) != 0;
    }


    ::M::SuppConsumer_ptr
    C_Servant::get_consumer_supp (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Skips both the table lookup and the narrow once a typed reference has been stored.
      if (! ::CORBA::is_nil (this->consumes_supp_.in ()))
      {
        return ::M::SuppConsumer::_duplicate (this->consumes_supp_.in ());
      }

      ::Components::EventConsumerBase_var obj =
      this->get_consumer_supp_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::SuppConsumer::_nil ());

      ::M::SuppConsumer_var eco =
      ::M::SuppConsumer::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::SuppConsumer::_nil ());

      this->consumes_supp_ = eco;
      return ::M::SuppConsumer::_duplicate (this->consumes_supp_.in ());
    }

    ::Components::EventConsumerBase_ptr
    C_Servant::get_consumer_supp_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EventConsumerBase_ptr ret =
      this->lookup_consumer ("supp");

      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
      C_Servant::SuppConsumer_supp_Servant,
      ::M::CCM_C,
      ::M::CCM_C_Context,
      C_Servant > *tmp = 0;

      typedef  VANTO::Port_Activator_T<
          C_Servant::SuppConsumer_supp_Servant,
          ::M::CCM_C,
          ::M::CCM_C_Context, 
          C_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // Here the suffix gives, for example, "c1_supp", while the table and the activator use the
      // bare port name "supp".
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_supp";

      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "supp",
          VANTO::Port_Activator::Sink,
          this->executor_.in (),
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      if (!sa->register_port_activator (tmp))
      {
        return ::M::SuppConsumer::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:M/SuppConsumer:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      // An error while generating the reference ends the method before add_consumer, so the table
      // gets no entry for this port.
      KESTO_CHECK_RETURN (::M::SuppConsumer::_nil ());

      ::Components::EventConsumerBase_var ecb =
      ::Components::EventConsumerBase::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::SuppConsumer::_nil ());

      this->add_consumer (
      "supp",
      ecb.in ());

      return ecb._retn ();
    }

    // Holds duplicated references to the executor and context for the lifetime of the port
    // servant.
    C_Servant::PlainConsumer_plain_Servant::PlainConsumer_plain_Servant (
    ::M::CCM_C_ptr executor,
    ::M::CCM_C_Context_ptr c)
    : executor_ (::M::CCM_C::_duplicate (executor)),
    ctx_ (::M::CCM_C_Context::_duplicate (c))
    {
    }

    C_Servant::PlainConsumer_plain_Servant::~PlainConsumer_plain_Servant (void)
    {
    }

    CORBA::Object_ptr
    C_Servant::PlainConsumer_plain_Servant::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->ctx_->get_CCM_object (KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    C_Servant::PlainConsumer_plain_Servant::push_Plain (
    ::M::Plain *evt
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->push_plain (
      evt
      KESTO_ENV_ARG_PARAMETER);
    }

    // Inherited from ::Components::EventConsumerBase.
    void
    C_Servant::PlainConsumer_plain_Servant::push_event (
    ::Components::EventBase *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::BadEventType))
    {
      ::M::Plain_var ev_type =
      ::M::Plain::_downcast (ev);

      // Events other than Plain or its derived types skip this block and raise BadEventType.
      if (ev_type.in () != 0)
      {
        this->push_Plain (
        ev_type.in ()
        KESTO_ENV_ARG_PARAMETER);

        return;
      }

      KESTO_THROW (::Components::BadEventType ());
    }

    // The factory for Plain itself is registered by the C_Servant constructor, so an id naming
    // Plain can be resolved here and leads to true.
    CORBA::Boolean
    C_Servant::PlainConsumer_plain_Servant::vanto_is_substitutable (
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

      f->_remove_ref ();

      if (v.in () == 0)
      {
        return false;
      }

      return dynamic_cast< ::M::Plain *> (v.in ()) != 0;
    }


    ::M::PlainConsumer_ptr
    C_Servant::get_consumer_plain (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Returns a duplicate of the cached reference, so the caller can release its result without
      // affecting the cache.
      if (! ::CORBA::is_nil (this->consumes_plain_.in ()))
      {
        return ::M::PlainConsumer::_duplicate (this->consumes_plain_.in ());
      }

      ::Components::EventConsumerBase_var obj =
      this->get_consumer_plain_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::PlainConsumer::_nil ());

      ::M::PlainConsumer_var eco =
      ::M::PlainConsumer::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::PlainConsumer::_nil ());

      this->consumes_plain_ = eco;
      return ::M::PlainConsumer::_duplicate (this->consumes_plain_.in ());
    }

    ::Components::EventConsumerBase_ptr
    C_Servant::get_consumer_plain_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EventConsumerBase_ptr ret =
      this->lookup_consumer ("plain");

      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
      C_Servant::PlainConsumer_plain_Servant,
      ::M::CCM_C,
      ::M::CCM_C_Context,
      C_Servant > *tmp = 0;

      typedef  VANTO::Port_Activator_T<
          C_Servant::PlainConsumer_plain_Servant,
          ::M::CCM_C,
          ::M::CCM_C_Context, 
          C_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // The id becomes, for example, "c1_plain" and is used for the activator and for the
      // reference alike.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_plain";

      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "plain",
          VANTO::Port_Activator::Sink,
          this->executor_.in (),
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      if (!sa->register_port_activator (tmp))
      {
        return ::M::PlainConsumer::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:M/PlainConsumer:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::PlainConsumer::_nil ());

      ::Components::EventConsumerBase_var ecb =
      ::Components::EventConsumerBase::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::M::PlainConsumer::_nil ());

      // Last of the four table entries made during construction, as populate_port_tables handles
      // plain after own, base and supp.
      this->add_consumer (
      "plain",
      ecb.in ());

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

      if (name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      // No name is compared, so any non-null name is rejected like a null one. A receptacle added
      // to C would need its name tested before this point.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    // Mirrors connect: there is no connection to undo, so every name raises InvalidName, with nil
    // as the accompanying return value.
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
      // A null name raises the system exception BAD_PARAM here, whereas connect and subscribe
      // raise InvalidName for it.
      if (emitter_name == 0)
      {
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      KESTO_UNUSED_ARG (consumer);
      // No emitter name is matched, so every non-null name ends here.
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

      // No publisher name is matched, so a null name and any other lead to the same exception and
      // no cookie is produced.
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

      // The cookie is not examined, because the name is rejected first in every case.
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
      // Null raises BAD_PARAM, while any other name gives nil without an exception. A caller
      // therefore has to test the result for nil to learn that there is no such facet.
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

      // The calls are made for their side effect of filling the consumer table, and the returned
      // references are not used. Each assignment to ecb_var releases the previous one, and the
      // last is released on return.
      ecb_var =
      this->get_consumer_own_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      // The check after each call stops the sequence at the first error, leaving the remaining
      // ports to be created on demand by their get_consumer methods.
      KESTO_CHECK;

      ecb_var =
      this->get_consumer_base_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      ecb_var =
      this->get_consumer_supp_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      ecb_var =
      this->get_consumer_plain_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;
    }

    // The container goes to both bases, while the executor and instance name go only to
    // home_svnt_base.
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

    extern "C" OPERATIONS_SVNT_Export ::PortableServer::Servant
    createH_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      // This function has C linkage, so its exported symbol carries the plain name createH_Servant
      // and can be looked up by that string. A null executor gives a null servant and no
      // exception.
      if (p == 0)
      {
        return 0;
      }

      ::M::CCM_H_var x =
      ::M::CCM_H::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // _narrow gives nil when the executor is not a CCM_H. Like a null pointer, this is reported
      // as 0, so the caller cannot tell the two cases apart.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // The new servant is returned as a raw pointer and no reference to it is kept here, so
      // responsibility for it passes to the caller.
      return new
      H_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

