/*
 * Servant-side glue around the Store executors. Till_Servant_T forwards incoming facet calls to
 * its executor, while Store_Context keeps the component's outgoing connections and delivers its
 * events. The single ports, ledger and alarm, each hold one reference and refuse another until
 * disconnected. The multiple ports, auditors and sales, live in active maps, and connecting
 * returns a cookie that wraps the map key and is needed to disconnect. createStoreHome_Servant is
 * the entry point that wraps a home executor in a servant.
 */
#include "ports_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace Shop
{
  namespace CIDL_StoreImpl
  {
    // Both arguments are borrowed, so each is duplicated; the servant then stays valid whatever
    // the caller does with its own references.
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

    // The context is held as a general CCMContext, so the component reference is found by trying
    // the session kind first and the entity kind second.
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

      // A nil result only means that the context is not a session context, so it leads on to the
      // next attempt and is not an error.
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

      // Reached when the context is neither of the two kinds that can supply a component
      // reference.
      KESTO_THROW_RETURN (CORBA::INTERNAL (), 0);
    }


    Store_Context::Store_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Store_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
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
      // The caller receives a reference of its own to release; an unconnected port gives nil,
      // since duplicating nil yields nil.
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
      // The occupied test comes first, so a nil c on a connected port raises AlreadyConnected, not
      // InvalidConnection.
      if (!CORBA::is_nil (this->vanto_uses_ledger_.in ()))
      {
        KESTO_THROW (::Components::AlreadyConnected ());
      }

      if (CORBA::is_nil (c))
      {
        KESTO_THROW (::Components::InvalidConnection ());
      }

      // c belongs to the caller, so the port stores a duplicate that it can later release by
      // itself.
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

      // _retn moves the reference out and leaves the member nil, which both avoids an extra
      // duplicate and frees the port for a new connect_ledger.
      return this->vanto_uses_ledger_._retn ();
    }

    ::Shop::Store::auditorsConnections *
    Store_Context::get_connections_auditors (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Shop::Store::auditorsConnections *tmp_retv = 0;
      // The constructor argument only reserves room; the elements become usable once length is set
      // below. With three auditors the capacity and length are both 3, and i runs from 0 to 2.
      KESTO_NEW_THROW_EX (
      tmp_retv,
      ::Shop::Store::auditorsConnections (
      this->vanto_uses_auditors_.current_size ()),
      CORBA::NO_MEMORY ());


      ::Shop::Store::auditorsConnections_var retv = tmp_retv;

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

        // _narrow returns a new reference, which objref takes over, so the caller can keep the
        // list after an auditor is disconnected.
        retv[i].objref = ::Shop::Ledger::_narrow (
        entry.int_id_.in ()
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // The cookie is rebuilt from the entry's key, so it can be passed to disconnect_auditors
        // just like the one from connect_auditors.
        KESTO_NEW_THROW_EX (
        retv[i].ck,
        VANTO::Map_Key_Cookie (entry.ext_id_),
        CORBA::NO_MEMORY ());

        ++i;
      }

      // Until this point retv owns the sequence, so an early exit from the loop frees it along
      // with the elements filled so far.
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

      // bind chooses the key and writes it into key; the cookie below is made from it.
      if (this->vanto_uses_auditors_.bind (conn.in (), key) == -1)
      {
        KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
      }

      // The map now accounts for this reference, so conn must let go; otherwise its destructor
      // would release a reference the map still relies on.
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

      // The null test has to come first because extract is given the pointer; a cookie that yields
      // no key is treated like an unknown connection.
      if (ck == 0 || ! VANTO::Map_Key_Cookie::extract (ck, key))
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::Shop::Ledger::_nil ());
      }

      // unbind removes the entry and passes the stored reference out through retv, so a second
      // call with the same cookie normally finds nothing.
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
      // An unconnected emitter is a normal state, so the event is dropped without an error.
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
      // Here nil is tested before the occupied check, the reverse of connect_ledger, so a nil
      // consumer always raises BAD_PARAM.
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


      return this->vanto_emits_alarm_consumer_._retn ();
    }

    void
    Store_Context::push_sales (
    ::Shop::Sale *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Typed subscribers are served first, then the generic ones. An exception from a subscriber
      // ends the method, so those after it do not get the event.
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

      // These consumers are known only by their base interface, hence push_event in place of
      // push_Sale.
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
      if (this->vanto_publishes_sales_map_.bind (sub.in (), key) == -1)
      {
        KESTO_THROW_RETURN (::Components::ExceededConnectionLimit (), 0);
      }

      // Ownership has moved to the map entry, so sub must not release it on leaving scope.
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
      // Typed and generic subscribers share this method; the generic map is tried only when the
      // typed one has no such key.
      if (this->vanto_publishes_sales_map_.unbind (key, retv) == 0)
      {
        return retv._retn ();
      }

      ::Components::EventConsumerBase_var ecb;

      if (this->vanto_publishes_sales_generic_map_.unbind (key, ecb) != 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::Shop::SaleConsumer::_nil ());
      }

      // A generic subscriber was removed, but it cannot be returned as a SaleConsumer, so nil here
      // means success and not failure.
      return ::Shop::SaleConsumer::_nil ();
    }

    // VANTO-specific.

    Store_Context *
    Store_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // Unlike a usual CORBA _narrow, this adds no reference, so the result must not be released
      // or put in a _var.
      return dynamic_cast<Store_Context *> (p);
    }

    // The name and container arrive in one order and go to home_svnt_base in the other; keep that
    // in mind when changing either list.
    StoreHome_Servant::StoreHome_Servant (
    ::Shop::CCM_StoreHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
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

      // An executor of another home type is answered with a null servant and no exception, the
      // same as a null p.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      return new
      StoreHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

