/*
 * Servant-side glue for a store component that can be replaced while its container runs.
 * Store_Servant takes the incoming calls, matches port names as strings, and passes connection
 * work to Store_Context and attribute work to the executor. Its constructor creates the context,
 * gives it to the executor and then fills the port tables. Facet and consumer references are made
 * through port activators and cached. Store_Context holds single connections as plain members and
 * multiple ones in maps keyed by cookies. createStoreHome_Servant is the entry point.
 */
#include "ports_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Dynamic_Component_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace Shop
{
  namespace CIDL_StoreImpl
  {
    // Takes its own references to the executor and context, since both arguments remain the
    // caller's.
    template <typename T>
    Till_Servant_T<T>::Till_Servant_T (
    ::Shop::CCM_Till_ptr executor,
    ::Components::CCMContext_ptr c)
    : executor_ (::Shop::CCM_Till::_duplicate (executor)),
    ctx_ (::Components::CCMContext::_duplicate (c))
    {
    }

    template <typename T>
    Till_Servant_T<T>::~Till_Servant_T (void)
    {
    }

    template <typename T>
    void
    Till_Servant_T<T>::open (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->open (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Asks the context for the component, first as a session context and then as an entity
    // context, because the stored type does not tell which one it is.
    template <typename T>
    CORBA::Object_ptr
    Till_Servant_T<T>::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::SessionContext_var sc =
      ::Components::SessionContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      // Narrowing gives nil for the wrong kind of context, which here just means that the entity
      // kind is tried next.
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

      // No supported context kind matched, so no component reference can be given.
      KESTO_THROW_RETURN (CORBA::INTERNAL (), 0);
    }


    // The upgradeable variant has a further base, ug_ctx_svnt_base, which needs the same home,
    // container and servant as ctx_svnt_base.
    Store_Context::Store_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Store_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv),
        ug_ctx_svnt_base (h, c, sv)
    {
    }

    Store_Context::~Store_Context (void)
    {
    }

    // Operations for Store receptacles and event sources,
    // defined in ::Shop::CCM_Store_Context.

    ::Shop::Ledger_ptr
    Store_Context::get_connection_ledger (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The duplicate lets the caller release its result without disturbing the connection; with
      // no connection the result is nil.
      return ::Shop::Ledger::_duplicate (
      this->vanto_uses_ledger_.in ());
    }

    void
    Store_Context::connect_ledger (
    ::Shop::Ledger_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      // A connected port must go through disconnect_ledger first; it is never silently replaced.
      // This test precedes the nil test, so it decides the exception when both apply.
      if (!CORBA::is_nil (this->vanto_uses_ledger_.in ()))
      {
        KESTO_THROW (::Components::AlreadyConnected ());
      }

      if (CORBA::is_nil (c))
      {
        KESTO_THROW (::Components::InvalidConnection ());
      }

      // The port keeps a reference of its own because c is only borrowed for the call.
      this->vanto_uses_ledger_ =
      ::Shop::Ledger::_duplicate (c);
    }

    ::Shop::Ledger_ptr
    Store_Context::disconnect_ledger (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      if (CORBA::is_nil (this->vanto_uses_ledger_.in ()))
      {
        KESTO_THROW_RETURN (
        ::Components::NoConnection (),
        ::Shop::Ledger::_nil ());
      }

      // The stored reference goes to the caller and the member becomes nil, so a later
      // connect_ledger is accepted.
      return this->vanto_uses_ledger_._retn ();
    }

    ::Shop::Store::auditorsConnections *
    Store_Context::get_connections_auditors (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Shop::Store::auditorsConnections *tmp_retv = 0;
      // Reserves one element for each connected auditor; with two auditors there is room for 2,
      // the length becomes 2, and indexes 0 and 1 are filled.
      KESTO_NEW_THROW_EX (
      tmp_retv,
      ::Shop::Store::auditorsConnections (
      this->vanto_uses_auditors_.current_size ()),
      CORBA::NO_MEMORY ());


      ::Shop::Store::auditorsConnections_var retv = tmp_retv;

      // Constructing with a maximum leaves the sequence empty, so the length has to be set before
      // any element is indexed.
      retv->length (this->vanto_uses_auditors_.current_size ());

      CORBA::ULong i = 0;

      for (KESTO_Active_Map_Manager< 
      ::Shop::Ledger_var>::iterator iter =
             this->vanto_uses_auditors_.begin ();
           iter != this->vanto_uses_auditors_.end ();
           ++iter)
      {
        KESTO_Active_Map_Manager< 
        ::Shop::Ledger_var>::ENTRY & entry = *iter;

        // The narrowed reference is a new one owned by the sequence element, independent of the
        // map entry.
        retv[i].objref = ::Shop::Ledger::_narrow (
        entry.int_id_.in ()
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // Uses the entry's own key, so a caller that lost its cookie can still disconnect with
        // this one.
        KESTO_NEW_THROW_EX (
        retv[i].ck,
        VANTO::Map_Key_Cookie (entry.ext_id_),
        CORBA::NO_MEMORY ());

        ++i;
      }

      // Gives up ownership only now that the list is complete; on an earlier exit retv frees it.
      return retv._retn ();
    }

    ::Components::Cookie *
    Store_Context::connect_auditors (
    ::Shop::Ledger_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit,
    ::Components::InvalidConnection))
    {
      if (CORBA::is_nil (c))
      {
        KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
      }

      ::Shop::Ledger_var conn = ::Shop::Ledger::_duplicate (c);
      KESTO_Active_Map_Manager_Key key;

      // On success key identifies the new slot. Connecting the same object twice gives two entries
      // with separate keys, since no check for duplicates is made here.
      if (this->vanto_uses_auditors_.bind (conn.in (), key) == -1)
      {
        KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
      }

      // The map entry owns the reference from here on, and conn must not release it as well.
      conn._retn ();

      ::Components::Cookie * ck = 0;
      KESTO_NEW_THROW_EX (
      ck,
      VANTO::Map_Key_Cookie (key),
      CORBA::NO_MEMORY ());

      return ck;
    }

    ::Shop::Ledger_ptr
    Store_Context::disconnect_auditors (
    ::Components::Cookie * ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidConnection))
    {
      ::Shop::Ledger_var retv;
      KESTO_Active_Map_Manager_Key key;

      // Evaluation order matters: a null cookie is rejected before extract is asked to read it.
      if (ck == 0 || ! VANTO::Map_Key_Cookie::extract (ck, key))
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::Shop::Ledger::_nil ());
      }

      // Hands the stored reference to retv while removing the entry; a key the map does not know
      // ends as InvalidConnection.
      if (this->vanto_uses_auditors_.unbind (key, retv) != 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::Shop::Ledger::_nil ());
      }

      return retv._retn ();
    }

    void
    Store_Context::push_alarm (
    ::Shop::Alarm *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // With no consumer connected the alarm is discarded, so executors may push without checking
      // first.
      if (CORBA::is_nil (this->vanto_emits_alarm_consumer_.in ()))
      {
        return;
      }

      this->vanto_emits_alarm_consumer_->push_Alarm (
      ev
      KESTO_ENV_ARG_PARAMETER);
    }

    void
    Store_Context::connect_alarm (
    ::Shop::AlarmConsumer_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected))
    {
      // The argument is checked before the port state, so nil gives BAD_PARAM even when a consumer
      // is already connected.
      if (CORBA::is_nil (c))
      {
        KESTO_THROW (CORBA::BAD_PARAM ());
      }


      if (! CORBA::is_nil (this->vanto_emits_alarm_consumer_.in ()))
      {
        KESTO_THROW (::Components::AlreadyConnected ());
      }


      this->vanto_emits_alarm_consumer_ = 
      ::Shop::AlarmConsumer::_duplicate (c);
    }

    ::Shop::AlarmConsumer_ptr
    Store_Context::disconnect_alarm (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      if (CORBA::is_nil (this->vanto_emits_alarm_consumer_.in ()))
      {
        KESTO_THROW_RETURN (
        ::Components::NoConnection (),
        ::Shop::AlarmConsumer::_nil ());
      }


      // Clears the member while passing its reference on, which reopens the port for
      // connect_alarm.
      return this->vanto_emits_alarm_consumer_._retn ();
    }

    void
    Store_Context::push_sales (
    ::Shop::Sale *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Delivery is synchronous in map order, typed subscribers before generic ones. If a push
      // raises an exception, the remaining subscribers of both maps are not called.
      for (KESTO_Active_Map_Manager< 
      ::Shop::SaleConsumer_var>::iterator iter =
      this->vanto_publishes_sales_map_.begin ();
      iter != this->vanto_publishes_sales_map_.end ();
      ++iter)
      {
        (*iter).int_id_->push_Sale (
        ev
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK;
      }

      // Generic subscribers accepted the event type at subscription time and receive it through
      // the base operation push_event.
      for (KESTO_Active_Map_Manager< 
      ::Components::EventConsumerBase_var>::iterator giter =
      this->vanto_publishes_sales_generic_map_.begin ();
      giter != this->vanto_publishes_sales_generic_map_.end ();
      ++giter)
      {
        (*giter).int_id_->push_event (
        ev
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK;
      }
    }

    ::Components::Cookie *
    Store_Context::subscribe_sales (
    ::Shop::SaleConsumer_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit))
    {
      if (CORBA::is_nil (c))
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), 0);
      }

      ::Shop::SaleConsumer_var sub =
      ::Shop::SaleConsumer::_duplicate (c);

      KESTO_Active_Map_Manager_Key key;
      // A failed bind is reported as a connection limit, because nil has already been ruled out
      // above.
      if (this->vanto_publishes_sales_map_.bind (sub.in (), key) == -1)
      {
        KESTO_THROW_RETURN (::Components::ExceededConnectionLimit (), 0);
      }

      // Prevents sub from releasing the reference that the map entry now holds.
      sub._retn ();

      ::Components::Cookie * retv = 0;
      KESTO_NEW_THROW_EX (
      retv,
      ::VANTO::Map_Key_Cookie (key),
      CORBA::NO_MEMORY ());

      return retv;
    }

    ::Components::Cookie *
    Store_Context::subscribe_sales_generic (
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
      // Kept apart from the typed map because these consumers cannot be narrowed to SaleConsumer;
      // push_sales and unsubscribe_sales therefore have to visit both maps.
      if (this->vanto_publishes_sales_generic_map_.bind (sub.in (), key) == -1)
      {
        KESTO_THROW_RETURN (::Components::ExceededConnectionLimit (), 0);
      }

      sub._retn ();

      ::Components::Cookie * retv = 0;
      KESTO_NEW_THROW_EX (
      retv,
      ::VANTO::Map_Key_Cookie (key),
      CORBA::NO_MEMORY ());

      return retv;
    }

    ::Shop::SaleConsumer_ptr
    Store_Context::unsubscribe_sales (
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidConnection))
    {
      KESTO_Active_Map_Manager_Key key;

      if (ck == 0 || ::VANTO::Map_Key_Cookie::extract (ck, key) == false)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::Shop::SaleConsumer::_nil ());
      }

      ::Shop::SaleConsumer_var retv;
      // The typed map is searched first, and a hit returns the consumer to the caller.
      if (this->vanto_publishes_sales_map_.unbind (key, retv) == 0)
      {
        return retv._retn ();
      }

      ::Components::EventConsumerBase_var ecb;

      // Only a key missing from both maps is an error. On a hit, ecb receives the reference and
      // releases it on return.
      if (this->vanto_publishes_sales_generic_map_.unbind (key, ecb) != 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::Shop::SaleConsumer::_nil ());
      }

      // The removed consumer has no SaleConsumer type to return, so nil is the successful result
      // for a generic subscriber.
      return ::Shop::SaleConsumer::_nil ();
    }

    // Operations defined in ::Shop::CCM_Store_Context
    // that enable component swapping in the container

    ::Components::ConsumerDescriptions *
    Store_Context::get_registered_consumers (
    const char *publisher_name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::InvalidConnection))
    {
      // Checked before strcmp, which must not be given a null pointer.
      if (publisher_name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      ::Components::ConsumerDescriptions *tmp = 0;
      ::Components::ConsumerDescriptions_var retval;
      CORBA::ULong _vanto_index = 0;
      CORBA::ULong _vanto_size = 0;
      // These macros keep the compiler quiet about locals that are used only inside a publisher
      // branch.
      KESTO_UNUSED_ARG (tmp);
      KESTO_UNUSED_ARG (retval);
      KESTO_UNUSED_ARG (_vanto_index);
      KESTO_UNUSED_ARG (_vanto_size);

      if (KESTO_OS::strcmp (publisher_name, "sales") == 0)
      {
        // Counts the typed subscribers only; consumers from subscribe_sales_generic are not part
        // of the result.
        _vanto_size = this->vanto_publishes_sales_map_.current_size ();

        KESTO_NEW_THROW_EX (
        tmp,
        ::Components::ConsumerDescriptions (_vanto_size),
        CORBA::NO_MEMORY ());

        retval = tmp;
        // The elements exist only after this call, as the constructor argument merely reserves
        // space. The length must equal the number of loop passes below.
        retval->length (_vanto_size);

        KESTO_Active_Map_Manager<
        ::Shop::SaleConsumer_var>::iterator end =
          this->vanto_publishes_sales_map_.end ();

        for (KESTO_Active_Map_Manager<
        ::Shop::SaleConsumer_var>::iterator iter =
          this->vanto_publishes_sales_map_.begin ();
        iter != end;
        ++iter)
        {
          KESTO_Active_Map_Manager<
          ::Shop::SaleConsumer_var>::entry &e = *iter;

          ::Shop::SaleConsumer_var c =
          ::Shop::SaleConsumer::_narrow (
          e.int_id_.in ()
          KESTO_ENV_ARG_PARAMETER);
          KESTO_CHECK_RETURN (0);

          // One reference that cannot be narrowed fails the whole call; retval then frees the
          // descriptions gathered so far.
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
          // The description takes its own reference to the consumer, so c can release its
          // reference at the end of the pass.
          safe->consumer (c.in ());

          // The index moves on with each stored description, so for two subscribers elements 0 and
          // 1 are filled and the index ends at 2.
          retval[_vanto_index++] = safe;
        }

        return retval._retn ();
      }

      // Only "sales" is answered; the alarm port is an emitter with a single consumer and is not
      // listed by this method.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    // VANTO-specific.

    Store_Context *
    Store_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // A plain cast without a reference count change: the result is 0 for any other context class
      // and must not be released.
      return dynamic_cast<Store_Context *> (p);
    }

    Store_Servant::Store_Servant (
    ::Shop::CCM_Store_ptr exe,
    ::Components::CCMHome_ptr h,
    const char *ins_name,
    ::VANTO::Home_Servant_Impl_Base *hs,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base (h, hs, c)),
        comp_svnt_base (exe, h, hs, c),
        ins_name_ (ins_name)
    {
      // The context has to exist before the steps below, since both the executor and the port
      // activators are given this pointer.
      KESTO_NEW (
      this->context_,
      Store_Context (h, c, this));

      // Lets the ORB build Sale objects when events arrive over the wire; vanto_is_substitutable
      // also depends on a factory found by repository id.
      VANTO_REGISTER_OBV_FACTORY (
      ::Shop::Sale_init,
      ::Shop::Sale);

      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // The executor gets its context before the ports are set up. An executor that is not a
          // SessionComponent narrows to nil and skips this step.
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

    Store_Servant::~Store_Servant (void)
    {
    }

    // Applies configuration values by comparing names; "name" is the only one handled, and it goes
    // through the servant's own setter to the executor.
    void
    Store_Servant::set_attributes (
    const ::Components::ConfigValues &descr
    KESTO_ENV_ARG_DECL)
    {
      KESTO_ENV_EMIT_CODE (KESTO_UNUSED_ARG (KESTO_TRY_ENV));

      // The component is activated before any attribute reaches the executor, even if descr is
      // empty.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      for (CORBA::ULong i = 0;
       i < descr.length ();
       ++i)
      {
        const char *descr_name = descr[i]->name ();
        ::CORBA::Any &descr_value = descr[i]->value ();

        if (KESTO_OS::strcmp (descr_name, "name") == 0)
        {
          const char * _vanto_extract_val = 0;
          // Extraction to const char * does not copy: the Any keeps the string, so it must not be
          // freed here and is valid only as long as descr is.
          descr_value >>= _vanto_extract_val;
          this->name (_vanto_extract_val);
          continue;
        }

        // Values with any other name fall through to here and are skipped without an error.
        KESTO_UNUSED_ARG (descr_name);
        KESTO_UNUSED_ARG (descr_value);
      }
    }

    ::Shop::Till_ptr
    Store_Servant::provide_till (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Shop::Till::_nil ());

      // Later calls end here with the cached reference, so the narrow below is done once.
      if (! ::CORBA::is_nil (this->provide_till_.in ()))
      {
        return ::Shop::Till::_duplicate (this->provide_till_.in ());
      }

      ::CORBA::Object_var obj =
      this->provide_till_i (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Shop::Till::_nil ());

      ::Shop::Till_var fo =
      ::Shop::Till::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Shop::Till::_nil ());

      // Assigning one _var to another duplicates, so the member stays valid when fo releases its
      // reference on return.
      this->provide_till_ = fo;
      // The member keeps one reference and the caller gets another.
      return ::Shop::Till::_duplicate (this->provide_till_.in ());
    }

    ::CORBA::Object_ptr
    Store_Servant::provide_till_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::CORBA::Object_ptr ret =
      this->lookup_facet ("till");

      // The facet table may already hold the reference, since populate_port_tables calls this
      // method from the constructor.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
          Till_Servant,
          ::Shop::CCM_Till,
          ::Components::CCMContext,
          Store_Servant
        > *tmp = 0;

      // The typedef is needed because the preprocessor would split the template's commas into
      // separate arguments of the KESTO_NEW_THROW_EX macro.
      typedef VANTO::Port_Activator_T<
          Till_Servant,
          ::Shop::CCM_Till,
          ::Components::CCMContext,
          Store_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // The object id joins instance name and port name, so an instance called "store1" gets
      // "store1_till". Instances with different names thus keep their facets apart.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_till";

      // The executor argument is 0 here, while the sink port passes executor_. The facet's
      // executor can be obtained by the port name "till" through get_facet_executor.
      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "till",
          VANTO::Port_Activator::Facet,
          0,
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // Registration comes before the reference is generated with the same object id, so the
      // activator is in place before anyone can call through that reference.
      if (!sa->register_port_activator (tmp))
      {
        return ::Shop::Till::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:Shop/Till:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Shop::Till::_nil ());

      // Stored under the same string that lookup_facet uses above; if the two differed, each call
      // would build another activator.
      this->add_facet (
      "till",
      obj.in ());

      return obj._retn ();
    }

    ::Components::Cookie *
    Store_Servant::subscribe_sales (
    ::Shop::SaleConsumer_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit))
    {
      // Activation comes before the subscription, and a failure there means that the context is
      // left unchanged.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      return this->context_->subscribe_sales (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Components::Cookie *
    Store_Servant::subscribe_sales_generic (
    ::Components::EventConsumerBase_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      return this->context_->subscribe_sales_generic (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Shop::SaleConsumer_ptr
    Store_Servant::unsubscribe_sales (
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidConnection))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Shop::SaleConsumer::_nil ());

      return this->context_->unsubscribe_sales (
      ck
      KESTO_ENV_ARG_PARAMETER);
    }

    // Serves the returns event sink. It holds the component executor itself, as a sink has no
    // separate executor of its own.
    Store_Servant::SaleConsumer_returns_Servant::SaleConsumer_returns_Servant (
    ::Shop::CCM_Store_ptr executor,
    ::Shop::CCM_Store_Context_ptr c)
    : executor_ (::Shop::CCM_Store::_duplicate (executor)),
    ctx_ (::Shop::CCM_Store_Context::_duplicate (c))
    {
    }

    Store_Servant::SaleConsumer_returns_Servant::~SaleConsumer_returns_Servant (void)
    {
    }

    CORBA::Object_ptr
    Store_Servant::SaleConsumer_returns_Servant::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // No narrowing is needed as in Till_Servant_T, because ctx_ already has the component's own
      // context type.
      return this->ctx_->get_CCM_object (KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    Store_Servant::SaleConsumer_returns_Servant::push_Sale (
    ::Shop::Sale *evt
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Turns the event operation, named after the event type, into the executor operation named
      // after the port.
      this->executor_->push_returns (
      evt
      KESTO_ENV_ARG_PARAMETER);
    }

    // Inherited from ::Components::EventConsumerBase.
    void
    Store_Servant::SaleConsumer_returns_Servant::push_event (
    ::Components::EventBase *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::BadEventType))
    {
      ::Shop::Sale_var ev_type =
      ::Shop::Sale::_downcast (ev);

      // The downcast gives null for an event that is not a Sale. Types derived from Sale pass and
      // take the same path as a typed push.
      if (ev_type.in () != 0)
      {
        this->push_Sale (
        ev_type.in ()
        KESTO_ENV_ARG_PARAMETER);

        return;
      }

      KESTO_THROW (::Components::BadEventType ());
    }

    // Tells a publisher whether events with the given repository id can be delivered to this sink.
    // It creates an instance of that type and checks whether it is a Sale; subscribe relies on the
    // answer for consumers it cannot narrow.
    CORBA::Boolean
    Store_Servant::SaleConsumer_returns_Servant::vanto_is_substitutable (
    const char * event_repo_id
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      if (event_repo_id == 0)
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), false);
      }

      // The container is reachable only through the implementation class, hence this narrow. It
      // adds no reference, so a plain pointer is right.
      Store_Context *ctx =
      Store_Context::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      CORBA::ORB_ptr orb = ctx->_vanto_the_Container ()->the_ORB ();

      CORBA::ValueFactory f =
      orb->lookup_value_factory (
      event_repo_id
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      // Without a registered factory the type cannot be examined, so it counts as not
      // substitutable, and no exception is raised.
      if (f == 0)
      {
        return false;
      }

      // The instance serves only to find out its C++ type; v releases it on return.
      CORBA::ValueBase_var v =
      f->create_for_unmarshal (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      // The lookup returned a counted reference to the factory, which is no longer needed once the
      // instance exists.
      f->_remove_ref ();

      if (v.in () == 0)
      {
        return false;
      }

      // Holds for Sale itself and for event types derived from it, and fails for unrelated ones.
      return dynamic_cast< ::Shop::Sale *> (v.in ()) != 0;
    }


    ::Shop::SaleConsumer_ptr
    Store_Servant::get_consumer_returns (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // After the first successful call the cached consumer is returned, with an extra reference
      // for the caller.
      if (! ::CORBA::is_nil (this->consumes_returns_.in ()))
      {
        return ::Shop::SaleConsumer::_duplicate (this->consumes_returns_.in ());
      }

      ::Components::EventConsumerBase_var obj =
      this->get_consumer_returns_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Shop::SaleConsumer::_nil ());

      ::Shop::SaleConsumer_var eco =
      ::Shop::SaleConsumer::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Shop::SaleConsumer::_nil ());

      // The assignment duplicates, so eco may release its own reference when it goes out of scope.
      this->consumes_returns_ = eco;
      return ::Shop::SaleConsumer::_duplicate (this->consumes_returns_.in ());
    }

    ::Components::EventConsumerBase_ptr
    Store_Servant::get_consumer_returns_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EventConsumerBase_ptr ret =
      this->lookup_consumer ("returns");

      // Reuses the consumer already recorded under this name, so that activator and reference are
      // not created again.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
      Store_Servant::SaleConsumer_returns_Servant,
      ::Shop::CCM_Store,
      ::Shop::CCM_Store_Context,
      Store_Servant > *tmp = 0;

      // Gives the template type a name without commas, so that it passes through the allocation
      // macro as one argument.
      typedef  VANTO::Port_Activator_T<
          Store_Servant::SaleConsumer_returns_Servant,
          ::Shop::CCM_Store,
          ::Shop::CCM_Store_Context, 
          Store_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // For an instance called "store1" the id is "store1_returns", distinct from the
      // "store1_till" of its facet.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_returns";

      // Unlike the till facet, the sink passes the component executor along, because push_returns
      // is called on that object.
      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "returns",
          VANTO::Port_Activator::Sink,
          this->executor_.in (),
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // The activator has to be registered before a reference with this id is handed out; if
      // registration is refused, nil is returned and nothing is recorded.
      if (!sa->register_port_activator (tmp))
      {
        return ::Shop::SaleConsumer::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:Shop/SaleConsumer:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Shop::SaleConsumer::_nil ());

      ::Components::EventConsumerBase_var ecb =
      ::Components::EventConsumerBase::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::Shop::SaleConsumer::_nil ());

      // The consumer table holds base consumers, hence the narrow above. The key must match the
      // one in lookup_consumer.
      this->add_consumer (
      "returns",
      ecb.in ());

      return ecb._retn ();
    }

    ::Components::Cookie *
    Store_Servant::connect (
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
      // Activation precedes even the checks on name, so a call with a bad name still activates the
      // component.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // If the component has no receptacles, this will be unused.
      KESTO_UNUSED_ARG (connection);

      if (name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      // The generic Object is narrowed to the port's type first; a wrong type or a nil connection
      // both end as InvalidConnection.
      if (KESTO_OS::strcmp (name, "ledger") == 0)
      {
        ::Shop::Ledger_var _vanto_conn =
        ::Shop::Ledger::_narrow (
        connection
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        if (::CORBA::is_nil (_vanto_conn.in ()))
        {
          KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
        }

        // Simplex connect.
        this->connect_ledger (
        _vanto_conn.in ()
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // A single receptacle needs no cookie to disconnect, so 0 is the normal result here.
        return 0;
      }

      // Several auditors may be connected, so the cookie from connect_auditors goes back to the
      // caller, who needs it for disconnect.
      if (KESTO_OS::strcmp (name, "auditors") == 0)
      {
        ::Shop::Ledger_var _vanto_conn =
        ::Shop::Ledger::_narrow (
        connection
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        if (::CORBA::is_nil (_vanto_conn.in ()))
        {
          KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
        }

        // Multiplex connect.
        return this->connect_auditors (
        _vanto_conn.in ()
        KESTO_ENV_ARG_PARAMETER);
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    CORBA::Object_ptr
    Store_Servant::disconnect (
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

      // ck is ignored for this port, since it has at most one connection to remove.
      if (KESTO_OS::strcmp (name, "ledger") == 0)
      {
        // Simplex disconnect.
        return this->disconnect_ledger (KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      // The cookie is checked by the context, so a null ck here comes back as InvalidConnection.
      if (KESTO_OS::strcmp (name, "auditors") == 0)
      {
        // Multiplex disconnect.
        return this->disconnect_auditors (
        ck
        KESTO_ENV_ARG_PARAMETER);
      }

      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::CORBA::Object::_nil ());

      KESTO_UNUSED_ARG (ck);
    }

    void
    Store_Servant::connect_ledger (
    ::Shop::Ledger_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      // Forwards directly, without the activate_component call that connect makes before it gets
      // here.
      this->context_->connect_ledger (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Shop::Ledger_ptr
    Store_Servant::disconnect_ledger (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      return this->context_->disconnect_ledger (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    ::Shop::Ledger_ptr
    Store_Servant::get_connection_ledger (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->context_->get_connection_ledger (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    ::Components::Cookie *
    Store_Servant::connect_auditors (
    ::Shop::Ledger_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit,
    ::Components::InvalidConnection))
    {
      return this->context_->connect_auditors (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Shop::Ledger_ptr
    Store_Servant::disconnect_auditors (
    ::Components::Cookie * ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidConnection))
    {
      return this->context_->disconnect_auditors (
      ck
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Shop::Store::auditorsConnections *
    Store_Servant::get_connections_auditors (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->context_->get_connections_auditors (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    Store_Servant::connect_consumer (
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

      // A null emitter name raises BAD_PARAM, whereas subscribe and unsubscribe answer a null name
      // with InvalidName.
      if (emitter_name == 0)
      {
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      if (KESTO_OS::strcmp (emitter_name, "alarm") == 0)
      {
        ::Shop::AlarmConsumer_var _vanto_consumer =
        ::Shop::AlarmConsumer::_narrow (
        consumer
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK;

        // Rejecting a consumer of the wrong type here means that connect_alarm gets only a non-nil
        // AlarmConsumer from this path.
        if (::CORBA::is_nil (_vanto_consumer.in ()))
        {
          KESTO_THROW (::Components::InvalidConnection ());
        }

        this->connect_alarm (
        _vanto_consumer.in ()
        KESTO_ENV_ARG_PARAMETER);

        return;
      }

      KESTO_UNUSED_ARG (consumer);
      KESTO_THROW (::Components::InvalidName ());
    }

    ::Components::Cookie *
    Store_Servant::subscribe (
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

      if (KESTO_OS::strcmp (publisher_name, "sales") == 0)
      {
        ::Shop::SaleConsumer_var sub =
        ::Shop::SaleConsumer::_narrow (
        subscribe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // The subscriber is not a SaleConsumer, but it may still accept Sale events through its
        // base interface, so it is not rejected yet.
        if (CORBA::is_nil (sub.in ()))
        {
          // Separates a truly nil subscriber from one of another type, because the next step makes
          // a call on it.
          if (CORBA::is_nil (subscribe))
          {
            KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
          }

          // Asks the subscriber itself whether it accepts Sale, identified by its repository id.
          CORBA::Boolean substitutable =
          subscribe->vanto_is_substitutable (
          ::Shop::Sale::_lumo_obv_static_repository_id ()
          KESTO_ENV_ARG_PARAMETER);
          KESTO_CHECK_RETURN (0);

          if (substitutable)
          {
            // Goes into the generic map, where events arrive through push_event instead of
            // push_Sale.
            return this->subscribe_sales_generic (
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
          return this->subscribe_sales (
          sub.in ()
          KESTO_ENV_ARG_PARAMETER);
        }
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    ::Components::EventConsumerBase_ptr
    Store_Servant::unsubscribe (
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

      if (KESTO_OS::strcmp (publisher_name, "sales") == 0)
      {
        // The result is the removed typed consumer, or nil when the cookie belonged to a generic
        // subscriber.
        return this->unsubscribe_sales (
        ck
        KESTO_ENV_ARG_PARAMETER);
      }

      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::Components::EventConsumerBase::_nil ());
    }

    void
    Store_Servant::connect_alarm (
    ::Shop::AlarmConsumer_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected))
    {
      this->context_->connect_alarm (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Shop::AlarmConsumer_ptr
    Store_Servant::disconnect_alarm (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      return this->context_->disconnect_alarm (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Maps a facet name to the executor behind it, returning the executor's local object and not
    // the reference that provide_till gives to clients.
    CORBA::Object_ptr
    Store_Servant::get_facet_executor (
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

      if (KESTO_OS::strcmp (name, "till") == 0)
      {
        return this->executor_->get_till (KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

       // An unknown name gives nil and no exception, so callers must test the result; only a null
       // name raises BAD_PARAM.
       return CORBA::Object::_nil ();
    }

    // Supported operations.

    // Component attribute operations.

    char *
    Store_Servant::name (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Attribute access also activates the component first, so the executor is not asked for a
      // value before that.
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      return this->executor_->name (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    void
    Store_Servant::name (
    const char * name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      this->executor_->name (
      name
      KESTO_ENV_ARG_PARAMETER);
    }

    ::CORBA::Long
    Store_Servant::size (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      return this->executor_->size (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Private method to populate the port tables.
    void
    Store_Servant::populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      KESTO_ENV_ARG_NOT_USED;
      ::CORBA::Object_var obj_var;
      ::Components::EventConsumerBase_var ecb_var;

      // Called for its side effect of recording the facet in the table; obj_var just releases the
      // returned reference.
      obj_var =
      this->provide_till_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      // Does the same for the sink. A failure in the till step leaves the method before this
      // point.
      ecb_var =
      this->get_consumer_returns_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;
    }

    // Besides the executor, container and instance name, the base receives two fixed strings, the
    // second being the repository id of the Store component. Note that ins_name and c change
    // places on the way.
    StoreHome_Servant::StoreHome_Servant (
    ::Shop::CCM_StoreHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name, "StoreImpl_Shop_Store", "IDL:Shop/Store:1.0")
    {
    }

    StoreHome_Servant::~StoreHome_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" PORTS_SVNT_Export ::PortableServer::Servant
    createStoreHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      if (p == 0)
      {
        return 0;
      }

      ::Shop::CCM_StoreHome_var x =
      ::Shop::CCM_StoreHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // The narrow fails for an executor of another home type, and the caller sees the same null
      // result as for a null p.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // x releases its reference on return, so the servant receives x.in () as a borrowed pointer
      // during construction.
      return new
      StoreHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

