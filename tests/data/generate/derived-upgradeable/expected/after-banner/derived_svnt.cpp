/*
 * Forwards requests for the Boiler component, its valve facet, its event sink and its home to the
 * matching executors, and keeps connections and subscriptions in Boiler_Context. The
 * Boiler_Servant constructor creates the context, hands it to the executor and then registers the
 * ports, in that order. Outgoing Reading events pass through push_readings, which walks two
 * subscriber maps; incoming Peak events pass through the nested peaks servant to the executor.
 * Name-based operations such as connect and subscribe activate the component, match the port name
 * and then call the typed operation. References follow the CORBA rules: what is returned belongs
 * to the caller, and what is stored is duplicated first.
 */
#include "derived_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Dynamic_Component_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace Plant
{
  namespace CIDL_BoilerImpl
  {
    // Both arguments are duplicated because a _ptr parameter stays the caller's property, and the
    // servant needs references that outlast this call.
    template <typename T>
    Valve_Servant_T<T>::Valve_Servant_T (
    ::Plant::CCM_Valve_ptr executor,
    ::Components::CCMContext_ptr c)
    : executor_ (::Plant::CCM_Valve::_duplicate (executor)),
    ctx_ (::Components::CCMContext::_duplicate (c))
    {
    }

    template <typename T>
    Valve_Servant_T<T>::~Valve_Servant_T (void)
    {
    }

    // The call goes to the executor unchanged. No activate_component call is made here, unlike in
    // the attribute operations of Boiler_Servant.
    template <typename T>
    void
    Valve_Servant_T<T>::close (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->close (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Finds the owning component by testing which kind of context ctx_ is, session first and
    // entity second, and asking that context for the component's reference.
    template <typename T>
    CORBA::Object_ptr
    Valve_Servant_T<T>::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::SessionContext_var sc =
      ::Components::SessionContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      // Nil only means that the context is of another kind, so it is no error yet and the entity
      // test below still has to run.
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

      // Reached when ctx_ is neither a session nor an entity context. A nil ctx_ ends here too,
      // because narrowing nil gives nil.
      KESTO_THROW_RETURN (CORBA::INTERNAL (), 0);
    }


    // Runs from inside the Boiler_Servant constructor, before the ports are registered, so sv
    // points to a servant whose setup is still under way.
    Boiler_Context::Boiler_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Boiler_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv),
        ug_ctx_svnt_base (h, c, sv)
    {
    }

    Boiler_Context::~Boiler_Context (void)
    {
    }

    // Operations for Boiler receptacles and event sources,
    // defined in ::Plant::CCM_Boiler_Context.

    void
    Boiler_Context::push_readings (
    ::Plant::Reading *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Typed subscribers are served first, one after another, and receive the same event pointer
      // through push_Reading.
      for (KESTO_Active_Map_Manager< 
      ::Plant::ReadingConsumer_var>::iterator iter =
      this->vanto_publishes_readings_map_.begin ();
      iter != this->vanto_publishes_readings_map_.end ();
      ++iter)
      {
        (*iter).int_id_->push_Reading (
        ev
        KESTO_ENV_ARG_PARAMETER);
        // An exception from one consumer ends the delivery: consumers later in this map, and those
        // in the generic map, do not get this event.
        KESTO_CHECK;
      }

      // Consumers added by subscribe_readings_generic are reached through the base operation
      // push_event. They have to work out the event type themselves, as
      // PeakConsumer_peaks_Servant::push_event does with a downcast.
      for (KESTO_Active_Map_Manager< 
      ::Components::EventConsumerBase_var>::iterator giter =
      this->vanto_publishes_readings_generic_map_.begin ();
      giter != this->vanto_publishes_readings_generic_map_.end ();
      ++giter)
      {
        (*giter).int_id_->push_event (
        ev
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK;
      }
    }

    ::Components::Cookie *
    Boiler_Context::subscribe_readings (
    ::Plant::ReadingConsumer_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit))
    {
      // Nil is refused before the map is touched, which lets push_readings call through the stored
      // entries without a nil test.
      if (CORBA::is_nil (c))
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), 0);
      }

      ::Plant::ReadingConsumer_var sub =
      ::Plant::ReadingConsumer::_duplicate (c);

      KESTO_Active_Map_Manager_Key key;
      // bind fills in key, the only handle by which this entry can be removed later. Whatever
      // makes bind fail, the caller sees it as an exceeded connection limit.
      if (this->vanto_publishes_readings_map_.bind (sub.in (), key) == -1)
      {
        KESTO_THROW_RETURN (::Components::ExceededConnectionLimit (), 0);
      }

      // The map entry now holds the duplicated reference. Without this _retn, the destructor of
      // sub would release a reference that the map still uses. On the failure path above, sub
      // still owns the duplicate and releases it.
      sub._retn ();

      ::Components::Cookie * retv = 0;
      // The cookie wraps the map key, and unsubscribe_readings extracts it again. A caller must
      // keep the cookie to be able to end the subscription.
      KESTO_NEW_THROW_EX (
      retv,
      ::VANTO::Map_Key_Cookie (key),
      CORBA::NO_MEMORY ());

      return retv;
    }

    ::Components::Cookie *
    Boiler_Context::subscribe_readings_generic (
    ::Components::EventConsumerBase_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit))
    {
      if (CORBA::is_nil (c))
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), 0);
      }

      ::Components::EventConsumerBase_var sub =
      ::Components::EventConsumerBase::_duplicate (c);

      KESTO_Active_Map_Manager_Key key;
      // Generic subscribers have a map of their own because they are stored as EventConsumerBase
      // and are served with push_event instead of push_Reading.
      if (this->vanto_publishes_readings_generic_map_.bind (sub.in (), key) == -1)
      {
        KESTO_THROW_RETURN (::Components::ExceededConnectionLimit (), 0);
      }

      // As in subscribe_readings, ownership passes to the map entry only after bind has succeeded.
      sub._retn ();

      ::Components::Cookie * retv = 0;
      KESTO_NEW_THROW_EX (
      retv,
      ::VANTO::Map_Key_Cookie (key),
      CORBA::NO_MEMORY ());

      return retv;
    }

    ::Plant::ReadingConsumer_ptr
    Boiler_Context::unsubscribe_readings (
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidConnection))
    {
      KESTO_Active_Map_Manager_Key key;

      // The null test has to come first so that extract is given a real cookie. A cookie that
      // yields no key is reported in the same way as a missing one.
      if (ck == 0 || ::VANTO::Map_Key_Cookie::extract (ck, key) == false)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::Plant::ReadingConsumer::_nil ());
      }

      ::Plant::ReadingConsumer_var retv;
      // On a hit in the typed map, the stored reference moves out into retv and on to the caller,
      // without an extra duplicate.
      if (this->vanto_publishes_readings_map_.unbind (key, retv) == 0)
      {
        return retv._retn ();
      }

      ::Components::EventConsumerBase_var ecb;

      // A key that the typed map does not hold may come from subscribe_readings_generic. Only when
      // both maps refuse it is the connection invalid.
      if (this->vanto_publishes_readings_generic_map_.unbind (key, ecb) != 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::Plant::ReadingConsumer::_nil ());
      }

      // The removed entry was an EventConsumerBase, which does not fit the ReadingConsumer return
      // type, so a successful removal yields nil here. Callers must recognise failure by the
      // InvalidConnection exception, not by a nil result.
      return ::Plant::ReadingConsumer::_nil ();
    }

    ::Plant::Valve_ptr
    Boiler_Context::get_connection_relief (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The caller will release what it gets, so it receives a duplicate and the context keeps its
      // own reference. With nothing connected the result is nil.
      return ::Plant::Valve::_duplicate (
      this->vanto_uses_relief_.in ());
    }

    // The receptacle holds at most one valve. The test for an occupied receptacle comes first, so
    // passing nil while a valve is connected raises AlreadyConnected, and InvalidConnection is
    // left for nil on an empty receptacle.
    void
    Boiler_Context::connect_relief (
    ::Plant::Valve_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      if (!CORBA::is_nil (this->vanto_uses_relief_.in ()))
      {
        KESTO_THROW (::Components::AlreadyConnected ());
      }

      if (CORBA::is_nil (c))
      {
        KESTO_THROW (::Components::InvalidConnection ());
      }

      // The stored duplicate belongs to the context until disconnect_relief gives it away.
      this->vanto_uses_relief_ =
      ::Plant::Valve::_duplicate (c);
    }

    ::Plant::Valve_ptr
    Boiler_Context::disconnect_relief (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      if (CORBA::is_nil (this->vanto_uses_relief_.in ()))
      {
        KESTO_THROW_RETURN (
        ::Components::NoConnection (),
        ::Plant::Valve::_nil ());
      }

      // _retn empties the field while handing the reference to the caller. That leaves it nil,
      // which a later connect_relief needs to get past its AlreadyConnected test.
      return this->vanto_uses_relief_._retn ();
    }

    // Operations defined in ::Plant::CCM_Boiler_Context
    // that enable component swapping in the container

    ::Components::ConsumerDescriptions *
    Boiler_Context::get_registered_consumers (
    const char *publisher_name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection))
    {
      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      ::Components::ConsumerDescriptions *tmp = 0;
      ::Components::ConsumerDescriptions_var retval;
      CORBA::ULong _vanto_index = 0;
      CORBA::ULong _vanto_size = 0;
      KESTO_UNUSED_ARG (tmp);
      KESTO_UNUSED_ARG (retval);
      KESTO_UNUSED_ARG (_vanto_index);
      KESTO_UNUSED_ARG (_vanto_size);

      // The comparison is exact and case-sensitive, so "Readings" falls through to InvalidName at
      // the end.
      if (KESTO_OS::strcmp (publisher_name, "readings") == 0)
      {
        // Only the typed map is counted and listed. With three typed and two generic subscribers,
        // the result has length 3.
        _vanto_size = this->vanto_publishes_readings_map_.current_size ();

        KESTO_NEW_THROW_EX (
        tmp,
        ::Components::ConsumerDescriptions (_vanto_size),
        CORBA::NO_MEMORY ());

        // From here retval owns the sequence, so the exceptions that can be raised inside the loop
        // do not leak it.
        retval = tmp;
        // The constructor argument reserves room but leaves the length at zero, so the length must
        // be set before elements are assigned by index.
        retval->length (_vanto_size);

        KESTO_Active_Map_Manager<
        ::Plant::ReadingConsumer_var>::iterator end =
          this->vanto_publishes_readings_map_.end ();

        for (KESTO_Active_Map_Manager<
        ::Plant::ReadingConsumer_var>::iterator iter =
          this->vanto_publishes_readings_map_.begin ();
        iter != end;
        ++iter)
        {
          // Binding by reference avoids copying the entry, and with it an extra duplicate and
          // release of the consumer reference.
          KESTO_Active_Map_Manager<
          ::Plant::ReadingConsumer_var>::entry &e = *iter;

          ::Plant::ReadingConsumer_var c =
          ::Plant::ReadingConsumer::_narrow (
          e.int_id_.in ()
          KESTO_ENV_ARG_PARAMETER);
          KESTO_CHECK_RETURN (0);

          // A single entry that narrows to nil fails the whole call. The caller never gets a
          // shortened list.
          if (CORBA::is_nil (c.in ()))
          {
            KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
          }

          ::Components::ConsumerDescription *cd = 0;
          KESTO_NEW_THROW_EX (
          cd,
          OBV_Components::ConsumerDescription (),
          CORBA::NO_MEMORY ());

          ::Components::ConsumerDescription_var safe = cd;
          safe->name ("");
          safe->type_id ("");
          safe->consumer (c.in ());

          // The index moves in step with the iterator. It stays below _vanto_size as long as the
          // map does not grow during the walk.
          retval[_vanto_index++] = safe;
        }

        // Releases the sequence from retval, so the caller becomes responsible for freeing it.
        return retval._retn ();
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    // VANTO-specific.

    Boiler_Context *
    Boiler_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // This is a local cast and adds no reference, so the result must not be released separately
      // and is valid only as long as p is. A null p, or a context of another class, gives null.
      return dynamic_cast<Boiler_Context *> (p);
    }

    // The order of the steps matters. The context must exist before the executor receives it
    // through set_session_context, and before the port activators are built, because they are
    // given context_ as well.
    Boiler_Servant::Boiler_Servant (
    ::Plant::CCM_Boiler_ptr exe,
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
      Boiler_Context (h, c, this));

      // Value factories are what vanto_is_substitutable relies on: it answers false for an event
      // type that has none.
      VANTO_REGISTER_OBV_FACTORY (
      ::Plant::Peak_init,
      ::Plant::Peak);

      // The constructor has no environment parameter to pass on, so the calls below use one opened
      // locally.
      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // Only an executor that narrows to SessionComponent is given the context. For another
          // kind the step is skipped and port setup goes ahead.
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

    Boiler_Servant::~Boiler_Servant (void)
    {
    }

    // Applies configuration values through the servant's own setters, so a value reaches the
    // executor by the same path as a client's write. Entries are taken in sequence order, and a
    // repeated name is simply applied again: id 3 followed by id 7 leaves 7 as the last value
    // sent.
    void
    Boiler_Servant::set_attributes (
    const ::Components::ConfigValues &descr
    KESTO_ENV_ARG_DECL)
    {
      KESTO_ENV_EMIT_CODE (KESTO_UNUSED_ARG (KESTO_TRY_ENV));

      // The setters called in the loop activate the component again, so activate_component runs
      // several times for one descriptor and must tolerate that.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      for (CORBA::ULong i = 0;
       i < descr.length ();
       ++i)
      {
        const char *descr_name = descr[i]->name ();
        ::CORBA::Any &descr_value = descr[i]->value ();

        if (KESTO_OS::strcmp (descr_name, "id") == 0)
        {
          ::CORBA::Long _vanto_extract_val = 0;
          descr_value >>= _vanto_extract_val;
          this->id (_vanto_extract_val);
          continue;
        }

        if (KESTO_OS::strcmp (descr_name, "pressure") == 0)
        {
          ::CORBA::Double _vanto_extract_val = 0;
          descr_value >>= _vanto_extract_val;
          this->pressure (_vanto_extract_val);
          continue;
        }

        // Reached for a name that matches neither attribute. The entry is passed over without an
        // error.
        KESTO_UNUSED_ARG (descr_name);
        KESTO_UNUSED_ARG (descr_value);
      }
    }

    ::Plant::Valve_ptr
    Boiler_Servant::provide_valve (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Activation comes before the cache test, so even a call answered from provide_valve_ goes
      // through it.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Plant::Valve::_nil ());

      // The first successful call fills provide_valve_. Later calls only duplicate it and skip the
      // table lookup and the narrow.
      if (! ::CORBA::is_nil (this->provide_valve_.in ()))
      {
        return ::Plant::Valve::_duplicate (this->provide_valve_.in ());
      }

      ::CORBA::Object_var obj =
      this->provide_valve_i (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Plant::Valve::_nil ());

      ::Plant::Valve_var fo =
      ::Plant::Valve::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Plant::Valve::_nil ());

      // Assigning one _var to another duplicates the reference, so fo can release its own at the
      // end of the scope while the field keeps one.
      this->provide_valve_ = fo;
      return ::Plant::Valve::_duplicate (this->provide_valve_.in ());
    }

    ::CORBA::Object_ptr
    Boiler_Servant::provide_valve_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::CORBA::Object_ptr ret =
      this->lookup_facet ("valve");

      // A facet recorded earlier, for instance by populate_port_tables during construction, is
      // reused, so no second activator is registered for the same port.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
          Valve_Servant,
          ::Plant::CCM_Valve,
          ::Components::CCMContext,
          Boiler_Servant
        > *tmp = 0;

      // The template argument list contains commas, which the preprocessor would take as
      // separators between macro arguments in KESTO_NEW_THROW_EX. The typedef gives the type a
      // name without commas.
      typedef VANTO::Port_Activator_T<
          Valve_Servant,
          ::Plant::CCM_Valve,
          ::Components::CCMContext,
          Boiler_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // The object id joins the instance name and the port name: an instance called "b1" gets
      // "b1_valve". The same id goes to the activator and to generate_reference, which ties the
      // two together, and the suffix keeps it apart from the "_peaks" id of the sink.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_valve";

      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "valve",
          VANTO::Port_Activator::Facet,
          0,
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // The activator is registered before the reference is generated, so no reference is handed
      // out for a port that nobody can activate. A refusal gives a nil result, not an exception,
      // and leaves the facet table unchanged.
      if (!sa->register_port_activator (tmp))
      {
        return ::Plant::Valve::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:Plant/Valve:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Plant::Valve::_nil ());

      // The name must equal the one given to lookup_facet above. Otherwise the lookup would miss
      // and a later call would try to register the port again.
      this->add_facet (
      "valve",
      obj.in ());

      return obj._retn ();
    }

    ::Components::Cookie *
    Boiler_Servant::subscribe_readings (
    ::Plant::ReadingConsumer_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // Subscriptions live in the context, not in the servant, because the executor publishes
      // through the context and push_readings walks the maps there.
      return this->context_->subscribe_readings (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Components::Cookie *
    Boiler_Servant::subscribe_readings_generic (
    ::Components::EventConsumerBase_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      return this->context_->subscribe_readings_generic (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Plant::ReadingConsumer_ptr
    Boiler_Servant::unsubscribe_readings (
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidConnection))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Plant::ReadingConsumer::_nil ());

      return this->context_->unsubscribe_readings (
      ck
      KESTO_ENV_ARG_PARAMETER);
    }

    // Unlike the valve servant, this one holds the executor of the whole component, since events
    // are delivered to its push_peaks. The context is typed as the Boiler context, so
    // _get_component can ask it directly, without trying session and entity kinds.
    Boiler_Servant::PeakConsumer_peaks_Servant::PeakConsumer_peaks_Servant (
    ::Plant::CCM_Boiler_ptr executor,
    ::Plant::CCM_Boiler_Context_ptr c)
    : executor_ (::Plant::CCM_Boiler::_duplicate (executor)),
    ctx_ (::Plant::CCM_Boiler_Context::_duplicate (c))
    {
    }

    Boiler_Servant::PeakConsumer_peaks_Servant::~PeakConsumer_peaks_Servant (void)
    {
    }

    CORBA::Object_ptr
    Boiler_Servant::PeakConsumer_peaks_Servant::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->ctx_->get_CCM_object (KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Shared end point of typed delivery and of push_event, which calls it once the event type is
    // known.
    void
    Boiler_Servant::PeakConsumer_peaks_Servant::push_Peak (
    ::Plant::Peak *evt
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->push_peaks (
      evt
      KESTO_ENV_ARG_PARAMETER);
    }

    // Inherited from ::Components::EventConsumerBase.
    void
    Boiler_Servant::PeakConsumer_peaks_Servant::push_event (
    ::Components::EventBase *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::BadEventType))
    {
      ::Plant::Peak_var ev_type =
      ::Plant::Peak::_downcast (ev);

      // The downcast gives null for an event that is not a Peak, and such an event is refused
      // below with BadEventType.
      if (ev_type.in () != 0)
      {
        this->push_Peak (
        ev_type.in ()
        KESTO_ENV_ARG_PARAMETER);

        return;
      }

      KESTO_THROW (::Components::BadEventType ());
    }

    // Tells whether events of the named type can be delivered to this sink, by creating a sample
    // value of that type and testing whether it is a Peak. A type derived from Peak gives true, an
    // unrelated one false. Boiler_Servant::subscribe puts the same question to consumers that are
    // not of its typed interface.
    CORBA::Boolean
    Boiler_Servant::PeakConsumer_peaks_Servant::vanto_is_substitutable (
    const char * event_repo_id
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      if (event_repo_id == 0)
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), false);
      }

      // The container is reached through the concrete context class, hence the conversion from the
      // interface held in ctx_.
      Boiler_Context *ctx =
      Boiler_Context::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      CORBA::ORB_ptr orb = ctx->_vanto_the_Container ()->the_ORB ();

      CORBA::ValueFactory f =
      orb->lookup_value_factory (
      event_repo_id
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      // Without a factory no sample can be created, so the type counts as not substitutable. This
      // is a normal answer, not an error.
      if (f == 0)
      {
        return false;
      }

      CORBA::ValueBase_var v =
      f->create_for_unmarshal (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      // Gives back the reference that lookup_value_factory handed out. The sample in v does not
      // depend on it.
      f->_remove_ref ();

      if (v.in () == 0)
      {
        return false;
      }

      // The sample's runtime type decides, so subclasses of Peak pass as well. The sample itself
      // is released when v goes out of scope.
      return dynamic_cast< ::Plant::Peak *> (v.in ()) != 0;
    }


    ::Plant::PeakConsumer_ptr
    Boiler_Servant::get_consumer_peaks (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Works like provide_valve, with consumes_peaks_ as the cache, but makes no
      // activate_component call.
      if (! ::CORBA::is_nil (this->consumes_peaks_.in ()))
      {
        return ::Plant::PeakConsumer::_duplicate (this->consumes_peaks_.in ());
      }

      ::Components::EventConsumerBase_var obj =
      this->get_consumer_peaks_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Plant::PeakConsumer::_nil ());

      ::Plant::PeakConsumer_var eco =
      ::Plant::PeakConsumer::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Plant::PeakConsumer::_nil ());

      this->consumes_peaks_ = eco;
      return ::Plant::PeakConsumer::_duplicate (this->consumes_peaks_.in ());
    }

    ::Components::EventConsumerBase_ptr
    Boiler_Servant::get_consumer_peaks_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EventConsumerBase_ptr ret =
      this->lookup_consumer ("peaks");

      // Prevents a second registration of the sink, in the same way as the facet lookup in
      // provide_valve_i.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
      Boiler_Servant::PeakConsumer_peaks_Servant,
      ::Plant::CCM_Boiler,
      ::Plant::CCM_Boiler_Context,
      Boiler_Servant > *tmp = 0;

      typedef  VANTO::Port_Activator_T<
          Boiler_Servant::PeakConsumer_peaks_Servant,
          ::Plant::CCM_Boiler,
          ::Plant::CCM_Boiler_Context, 
          Boiler_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // For an instance called "b1" the id becomes "b1_peaks".
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_peaks";

      // The sink is served by the component's own executor, which is already at hand and is passed
      // here. For the facet, provide_valve_i passes 0 in this position.
      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "peaks",
          VANTO::Port_Activator::Sink,
          this->executor_.in (),
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // As for the facet, registration has to succeed before a reference is generated, and a
      // refusal returns nil without raising.
      if (!sa->register_port_activator (tmp))
      {
        return ::Plant::PeakConsumer::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:Plant/PeakConsumer:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Plant::PeakConsumer::_nil ());

      ::Components::EventConsumerBase_var ecb =
      ::Components::EventConsumerBase::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Plant::PeakConsumer::_nil ());

      // The consumer table works with EventConsumerBase references, so the generated object is
      // narrowed before it is recorded. get_consumer_peaks narrows it once more, to PeakConsumer.
      this->add_consumer (
      "peaks",
      ecb.in ());

      return ecb._retn ();
    }

    ::Components::Cookie *
    Boiler_Servant::connect (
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
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // If the component has no receptacles, this will be unused.
      KESTO_UNUSED_ARG (connection);

      // A null name must be excluded before strcmp reads it.
      if (name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      if (KESTO_OS::strcmp (name, "relief") == 0)
      {
        ::Plant::Valve_var _vanto_conn =
        ::Plant::Valve::_narrow (
        connection
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // Covers a nil connection as well as an object of the wrong type, since both narrow to
        // nil.
        if (::CORBA::is_nil (_vanto_conn.in ()))
        {
          KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
        }

        // Simplex connect.
        this->connect_relief (
        _vanto_conn.in ()
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // A receptacle with a single connection needs no cookie to identify it, so 0 is the normal
        // result of a successful connect.
        return 0;
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    // Ends the connection made by connect. The cookie plays no part, because the name alone
    // identifies the one connection "relief" can have, and the valve reference is returned to the
    // caller.
    CORBA::Object_ptr
    Boiler_Servant::disconnect (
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
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      if (name == 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::CORBA::Object::_nil ());
      }

      if (KESTO_OS::strcmp (name, "relief") == 0)
      {
        // Simplex disconnect.
        return this->disconnect_relief (KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::CORBA::Object::_nil ());

      KESTO_UNUSED_ARG (ck);
    }

    // Goes straight to the context without activating the component. When the call comes from
    // connect, activation has already been done.
    void
    Boiler_Servant::connect_relief (
    ::Plant::Valve_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      this->context_->connect_relief (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Plant::Valve_ptr
    Boiler_Servant::disconnect_relief (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      return this->context_->disconnect_relief (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    ::Plant::Valve_ptr
    Boiler_Servant::get_connection_relief (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->context_->get_connection_relief (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // No emitter name is matched here, so a call always ends in an exception: BAD_PARAM for a null
    // name and InvalidName for another one. An emitter port would need its own branch before the
    // final throw.
    void
    Boiler_Servant::connect_consumer (
    const char * emitter_name,
    ::Components::EventConsumerBase_ptr consumer
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      if (emitter_name == 0)
      {
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      KESTO_UNUSED_ARG (consumer);
      KESTO_THROW (::Components::InvalidName ());
    }

    ::Components::Cookie *
    Boiler_Servant::subscribe (
    const char *publisher_name,
    ::Components::EventConsumerBase_ptr subscribe
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection,
    ::Components::ExceededConnectionLimit))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // Just in case there are no if blocks
      KESTO_UNUSED_ARG (subscribe);

      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      // The choice of map is made here. A consumer that narrows to ReadingConsumer goes into the
      // typed map; one that does not can still enter the generic map if it accepts Reading events.
      if (KESTO_OS::strcmp (publisher_name, "readings") == 0)
      {
        ::Plant::ReadingConsumer_var sub =
        ::Plant::ReadingConsumer::_narrow (
        subscribe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        if (CORBA::is_nil (sub.in ()))
        {
          // A nil subscriber also narrows to nil, so it has to be sorted out before the next step
          // calls an operation on it.
          if (CORBA::is_nil (subscribe))
          {
            KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
          }

          // The consumer itself is asked whether it can take a Reading, identified by its
          // repository id. A sink for a base type of Reading can say yes even though it does not
          // offer the ReadingConsumer interface.
          CORBA::Boolean substitutable =
          subscribe->vanto_is_substitutable (
          ::Plant::Reading::_lumo_obv_static_repository_id ()
          KESTO_ENV_ARG_PARAMETER);
          KESTO_CHECK_RETURN (0);

          if (substitutable)
          {
            // From now on this consumer gets its events through push_event.
            return this->subscribe_readings_generic (
            subscribe
            KESTO_ENV_ARG_PARAMETER);
          }

          else
          {
            KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
          }
        }

        else
        {
          return this->subscribe_readings (
          sub.in ()
          KESTO_ENV_ARG_PARAMETER);
        }
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    ::Components::EventConsumerBase_ptr
    Boiler_Servant::unsubscribe (
    const char *publisher_name,
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Components::EventConsumerBase::_nil ());

      // Just in case there are no if blocks
      KESTO_UNUSED_ARG (ck);

      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::Components::EventConsumerBase::_nil ());
      }

      if (KESTO_OS::strcmp (publisher_name, "readings") == 0)
      {
        // For a consumer held in the generic map this returns nil although the removal succeeded;
        // see Boiler_Context::unsubscribe_readings.
        return this->unsubscribe_readings (
        ck
        KESTO_ENV_ARG_PARAMETER);
      }

      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::Components::EventConsumerBase::_nil ());
    }

    // Maps a facet name to the executor object behind it, not to the client-visible reference that
    // provide_valve returns.
    CORBA::Object_ptr
    Boiler_Servant::get_facet_executor (
    const char *name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      if (name == 0)
      {
        KESTO_THROW_RETURN (
        ::CORBA::BAD_PARAM (),
        ::CORBA::Object::_nil ());
      }

      if (KESTO_OS::strcmp (name, "valve") == 0)
      {
        return this->executor_->get_valve (KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

       // An unknown name gives nil instead of an exception, so callers have to test the result.
       // Only a null name raises BAD_PARAM.
       return CORBA::Object::_nil ();
    }

    // Supported operations.

    // Component attribute operations.

    ::CORBA::Long
    Boiler_Servant::id (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The servant keeps no copy of the attribute. Reads and writes both go to the executor,
      // after activation, so the executor's value is the only one.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      return this->executor_->id (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    Boiler_Servant::id (
    ::CORBA::Long id
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // set_attributes also comes through here, which is why activation is repeated for a
      // configured id.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      this->executor_->id (
      id
      KESTO_ENV_ARG_PARAMETER);
    }

    ::CORBA::Double
    Boiler_Servant::pressure (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0.0);

      return this->executor_->pressure (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    Boiler_Servant::pressure (
    ::CORBA::Double pressure
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      this->executor_->pressure (
      pressure
      KESTO_ENV_ARG_PARAMETER);
    }

    // Private method to populate the port tables.
    void
    Boiler_Servant::populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      KESTO_ENV_ARG_NOT_USED;
      ::CORBA::Object_var obj_var;
      ::Components::EventConsumerBase_var ecb_var;

      // Both helpers are called for their side effects: they register the port activators and fill
      // the facet and consumer tables. The _i form matters because provide_valve would call
      // activate_component, and this method runs while the servant is still being constructed. The
      // returned references are released by the two _var locals.
      obj_var =
      this->provide_valve_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      ecb_var =
      this->get_consumer_peaks_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;
    }

    // The repository id passed to home_svnt_base is that of the component the home manages, not
    // that of the home itself.
    BoilerHome_Servant::BoilerHome_Servant (
    ::Plant::CCM_BoilerHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name, "BoilerImpl_Plant_Boiler", "IDL:Plant/Boiler:1.0")
    {
    }

    BoilerHome_Servant::~BoilerHome_Servant (void)
    {
    }

    // Home operations.

    void
    BoilerHome_Servant::shutdown (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Passed on directly, without the activate_component call that the capacity operations make.
      this->executor_->shutdown (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Home supported interface operations.

    // Home factory and finder operations.

    // Home attribute operations.

    ::CORBA::Long
    BoilerHome_Servant::capacity (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      return this->executor_->capacity (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    BoilerHome_Servant::capacity (
    ::CORBA::Long capacity
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Activation has to succeed before the executor sees the new value; if it fails, the value
      // is not forwarded.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      this->executor_->capacity (
      capacity
      KESTO_ENV_ARG_PARAMETER);
    }

    // Entry point for creating the home servant, with C linkage so that it can be found by its
    // plain name in a loaded library. Unsuitable input is reported by a null return, so callers
    // have to test the result before using it.
    extern "C" DERIVED_SVNT_Export ::PortableServer::Servant
    createBoilerHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      if (p == 0)
      {
        return 0;
      }

      ::Plant::CCM_BoilerHome_var x =
      ::Plant::CCM_BoilerHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // An executor for some other home type narrows to nil and is refused just like a null one.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // x releases its reference when the function returns, so the servant must hold one of its
      // own to keep the executor alive. The function keeps no pointer to the new servant; the
      // caller takes it over.
      return new
      BoilerHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

