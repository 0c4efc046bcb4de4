/*
 * Connects a CORBA component's executors to remote clients. createcompl_Servant builds the home
 * servant, whose factory operation asks the home executor for a component and activates it. Each
 * component servant owns a context that stores its receptacle connections and event consumers; the
 * servant's generic connect, subscribe and similar calls turn port names into typed calls on that
 * context. Facet and event sink references are made on first need by registering a port activator
 * and then generating an object reference, and are kept in port tables and cached members.
 * Business operations pass straight through to the executor.
 */
#include "keywords_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace _cxx_delete
{
  namespace CIDL_static
  {
    // Duplicates both references, so the facet servant holds its own counts and does not depend on
    // how long the caller keeps executor or c.
    template <typename T>
    new_Servant_T<T>::new_Servant_T (
    ::_cxx_delete::CCM_new_ptr executor,
    ::Components::CCMContext_ptr c)
    : executor_ (::_cxx_delete::CCM_new::_duplicate (executor)),
    ctx_ (::Components::CCMContext::_duplicate (c))
    {
    }

    template <typename T>
    new_Servant_T<T>::~new_Servant_T (void)
    {
    }

    // Pure forwarding: the in, inout and out arguments go to the executor unchanged, and so do its
    // result and its exceptions. KESTO_ENV_ARG_PARAMETER follows the last argument without a
    // comma, so the macro itself must supply any separator.
    template <typename T>
    ::_cxx_delete::_cxx_class
    new_Servant_T<T>::_cxx_operator (
    const ::_cxx_delete::_cxx_class & _cxx_not,
    ::_cxx_delete::_cxx_class & _cxx_or,
    ::_cxx_delete::_cxx_class_out _cxx_and
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::_cxx_delete::_cxx_throw))
    {
      return this->executor_->_cxx_operator (
      _cxx_not,
      _cxx_or,
      _cxx_and
      KESTO_ENV_ARG_PARAMETER);
    }

    template <typename T>
    ::CORBA::Long
    new_Servant_T<T>::_cxx_this (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->_cxx_this (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // The parameter hides the method name inside this body. The call still reaches the executor's
    // setter because it is qualified by executor_, and the Long argument picks that overload.
    template <typename T>
    void
    new_Servant_T<T>::_cxx_this (
    ::CORBA::Long _cxx_this
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->_cxx_this (
      _cxx_this
      KESTO_ENV_ARG_PARAMETER);
    }

    template <typename T>
    ::_cxx_delete::_cxx_class
    new_Servant_T<T>::_cxx_try (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->_cxx_try (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Finds the component that owns this facet. The context is held under a general type, so it is
    // tried as a session context first and as an entity context second.
    template <typename T>
    CORBA::Object_ptr
    new_Servant_T<T>::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::SessionContext_var sc =
      ::Components::SessionContext::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (CORBA::Object::_nil ());

      // Narrowing to the wrong interface gives nil instead of an exception, so nil here simply
      // means that the entity case must be tried.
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

      // Reached when the context is neither kind. The 0 is the value to return where the macro has
      // to leave by a return statement.
      KESTO_THROW_RETURN (CORBA::INTERNAL (), 0);
    }


    // The home and container go to both base initializers, while the servant pointer goes to
    // ctx_svnt_base alone.
    bitand_Context::bitand_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    bitand_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    bitand_Context::~bitand_Context (void)
    {
    }

    // Operations for _cxx_bitand receptacles and event sources,
    // defined in ::_cxx_delete::CCM_bitand_Context.

    ::_cxx_delete::_cxx_new_ptr
    bitand_Context::get_connection_goto (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The caller receives its own reference and must release it. With nothing connected the
      // result is nil, since duplicating nil gives nil.
      return ::_cxx_delete::_cxx_new::_duplicate (
      this->vanto_uses_goto_.in ());
    }

    // Fills the single connection slot of this receptacle; a nil member means the slot is free.
    // Because occupancy is tested first, passing nil to an occupied slot reports AlreadyConnected
    // and not InvalidConnection.
    void
    bitand_Context::connect_goto (
    ::_cxx_delete::_cxx_new_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      if (!CORBA::is_nil (this->vanto_uses_goto_.in ()))
      {
        KESTO_THROW (::Components::AlreadyConnected ());
      }

      if (CORBA::is_nil (c))
      {
        KESTO_THROW (::Components::InvalidConnection ());
      }

      // Assigning a raw reference to a _var transfers ownership, so without the _duplicate the
      // slot would later release the caller's reference.
      this->vanto_uses_goto_ =
      ::_cxx_delete::_cxx_new::_duplicate (c);
    }

    ::_cxx_delete::_cxx_new_ptr
    bitand_Context::disconnect_goto (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      if (CORBA::is_nil (this->vanto_uses_goto_.in ()))
      {
        KESTO_THROW_RETURN (
        ::Components::NoConnection (),
        ::_cxx_delete::_cxx_new::_nil ());
      }

      // _retn hands the stored reference to the caller and leaves the slot nil, which is what lets
      // a later connect_goto succeed.
      return this->vanto_uses_goto_._retn ();
    }

    ::_cxx_delete::_cxx_bitand::doConnections *
    bitand_Context::get_connections_do (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::_cxx_delete::_cxx_bitand::doConnections *tmp_retv = 0;
      // The size passed to the constructor sets the sequence's capacity, not its length. The raw
      // pointer is there for the macro to assign; the _var below then owns the sequence, so an
      // early return frees it.
      KESTO_NEW_THROW_EX (
      tmp_retv,
      ::_cxx_delete::_cxx_bitand::doConnections (
      this->vanto_uses_do_.current_size ()),
      CORBA::NO_MEMORY ());


      ::_cxx_delete::_cxx_bitand::doConnections_var retv = tmp_retv;

      // The length must be set before any element is indexed. With three connections the sequence
      // starts with maximum 3 and length 0; this makes it 3, and the loop fills elements 0 to 2.
      retv->length (this->vanto_uses_do_.current_size ());

      CORBA::ULong i = 0;

      // Walks the map in its own iteration order, so a position in the result says nothing about
      // connection order. The cookie is what identifies a connection.
      for (KESTO_Active_Map_Manager< 
      ::_cxx_delete::_cxx_new_var>::iterator iter =
             this->vanto_uses_do_.begin ();
           iter != this->vanto_uses_do_.end ();
           ++iter)
      {
        KESTO_Active_Map_Manager< 
        ::_cxx_delete::_cxx_new_var>::ENTRY & entry = *iter;

        // _narrow returns a new reference and objref takes it over, so the entry in the map keeps
        // its own count.
        retv[i].objref = ::_cxx_delete::_cxx_new::_narrow (
        entry.int_id_.in ()
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // Wraps the entry's map key in a fresh cookie, equivalent to the one connect_do returned,
        // so disconnect_do accepts either of them.
        KESTO_NEW_THROW_EX (
        retv[i].ck,
        VANTO::Map_Key_Cookie (entry.ext_id_),
        CORBA::NO_MEMORY ());

        ++i;
      }

      // Gives the sequence and its cookies to the caller, who must free it.
      return retv._retn ();
    }

    ::Components::Cookie *
    bitand_Context::connect_do (
    ::_cxx_delete::_cxx_new_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit,
    ::Components::InvalidConnection))
    {
      // Nil is refused before anything is bound, so the map holds no nil connections and
      // get_connections_do need not test for them.
      if (CORBA::is_nil (c))
      {
        KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
      }

      ::_cxx_delete::_cxx_new_var conn = ::_cxx_delete::_cxx_new::_duplicate (c);
      KESTO_Active_Map_Manager_Key key;

      // On success bind stores the reference and writes the key it chose into key, which has no
      // meaningful value before this call.
      if (this->vanto_uses_do_.bind (conn.in (), key) == -1)
      {
        KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
      }

      // The map entry has taken over the reference that was passed as a raw pointer. Without this
      // _retn, conn's destructor would release that same reference and leave the entry dangling.
      conn._retn ();

      ::Components::Cookie * ck = 0;
      // The cookie carries the key and is the caller's handle for this connection. The same object
      // connected twice gets two entries, each with a cookie of its own.
      KESTO_NEW_THROW_EX (
      ck,
      VANTO::Map_Key_Cookie (key),
      CORBA::NO_MEMORY ());

      return ck;
    }

    ::_cxx_delete::_cxx_new_ptr
    bitand_Context::disconnect_do (
    ::Components::Cookie * ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidConnection))
    {
      ::_cxx_delete::_cxx_new_var retv;
      KESTO_Active_Map_Manager_Key key;

      // The null test must come first, because it keeps extract from being called on a null
      // cookie. extract also fills key, which unbind needs below.
      if (ck == 0 || ! VANTO::Map_Key_Cookie::extract (ck, key))
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::_cxx_delete::_cxx_new::_nil ());
      }

      // unbind removes the entry and puts its reference in retv. Using the same cookie again finds
      // no entry under that key and ends in InvalidConnection.
      if (this->vanto_uses_do_.unbind (key, retv) != 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::_cxx_delete::_cxx_new::_nil ());
      }

      return retv._retn ();
    }

    // Sends an event to the single emitter consumer. With no consumer connected the event is
    // dropped silently, so an executor may push without checking first.
    void
    bitand_Context::push_auto (
    ::_cxx_delete::_cxx_xor *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      if (CORBA::is_nil (this->vanto_emits_auto_consumer_.in ()))
      {
        return;
      }

      this->vanto_emits_auto_consumer_->push_xor (
      ev
      KESTO_ENV_ARG_PARAMETER);
    }

    // Sets the one consumer of this emitter. The nil test precedes the occupancy test, the reverse
    // of connect_goto, so nil gives BAD_PARAM even when a consumer is already connected.
    void
    bitand_Context::connect_auto (
    ::_cxx_delete::xorConsumer_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected))
    {
      if (CORBA::is_nil (c))
      {
        KESTO_THROW (CORBA::BAD_PARAM ());
      }


      if (! CORBA::is_nil (this->vanto_emits_auto_consumer_.in ()))
      {
        KESTO_THROW (::Components::AlreadyConnected ());
      }


      // The duplicate gives the slot its own count; the caller keeps and releases the reference it
      // passed in.
      this->vanto_emits_auto_consumer_ = 
      ::_cxx_delete::xorConsumer::_duplicate (c);
    }

    ::_cxx_delete::xorConsumer_ptr
    bitand_Context::disconnect_auto (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      if (CORBA::is_nil (this->vanto_emits_auto_consumer_.in ()))
      {
        KESTO_THROW_RETURN (
        ::Components::NoConnection (),
        ::_cxx_delete::xorConsumer::_nil ());
      }


      // Passes the stored count to the caller and empties the slot, after which push_auto drops
      // events until the next connect_auto.
      return this->vanto_emits_auto_consumer_._retn ();
    }

    // Publishes one event to all subscribers, typed ones first and generic ones second. With two
    // typed and one generic subscriber it makes two push_xor calls and then one push_event call.
    // The calls run one after another on the caller's thread.
    void
    bitand_Context::push_asm (
    ::_cxx_delete::_cxx_xor *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      for (KESTO_Active_Map_Manager< 
      ::_cxx_delete::xorConsumer_var>::iterator iter =
      this->vanto_publishes_asm_map_.begin ();
      iter != this->vanto_publishes_asm_map_.end ();
      ++iter)
      {
        (*iter).int_id_->push_xor (
        ev
        KESTO_ENV_ARG_PARAMETER);
        // An exception from one consumer ends the whole publication: later typed consumers and all
        // generic ones do not receive this event.
        KESTO_CHECK;
      }

      // These consumers did not narrow to xorConsumer but reported at subscription time that they
      // accept the event type, so they are reached through the base push_event.
      for (KESTO_Active_Map_Manager< 
      ::Components::EventConsumerBase_var>::iterator giter =
      this->vanto_publishes_asm_generic_map_.begin ();
      giter != this->vanto_publishes_asm_generic_map_.end ();
      ++giter)
      {
        (*giter).int_id_->push_event (
        ev
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK;
      }
    }

    ::Components::Cookie *
    bitand_Context::subscribe_asm (
    ::_cxx_delete::xorConsumer_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit))
    {
      // Refusing nil here matters because push_asm calls through every stored reference without a
      // nil test.
      if (CORBA::is_nil (c))
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), 0);
      }

      ::_cxx_delete::xorConsumer_var sub =
      ::_cxx_delete::xorConsumer::_duplicate (c);

      KESTO_Active_Map_Manager_Key key;
      // -1 means that the map could not take the entry, which is reported as a reached connection
      // limit. sub still owns the reference on this path and releases it.
      if (this->vanto_publishes_asm_map_.bind (sub.in (), key) == -1)
      {
        KESTO_THROW_RETURN (::Components::ExceededConnectionLimit (), 0);
      }

      // Ownership now lies with the map entry, as in connect_do, so sub must let go without
      // releasing.
      sub._retn ();

      ::Components::Cookie * retv = 0;
      KESTO_NEW_THROW_EX (
      retv,
      ::VANTO::Map_Key_Cookie (key),
      CORBA::NO_MEMORY ());

      return retv;
    }

    ::Components::Cookie *
    bitand_Context::subscribe_asm_generic (
    ::Components::EventConsumerBase_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit))
    {
      // The same nil rule as for typed consumers, since push_asm calls push_event on these entries
      // unchecked as well.
      if (CORBA::is_nil (c))
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), 0);
      }

      ::Components::EventConsumerBase_var sub =
      ::Components::EventConsumerBase::_duplicate (c);

      KESTO_Active_Map_Manager_Key key;
      if (this->vanto_publishes_asm_generic_map_.bind (sub.in (), key) == -1)
      {
        KESTO_THROW_RETURN (::Components::ExceededConnectionLimit (), 0);
      }

      // The generic map's entry owns the reference from here on.
      sub._retn ();

      ::Components::Cookie * retv = 0;
      KESTO_NEW_THROW_EX (
      retv,
      ::VANTO::Map_Key_Cookie (key),
      CORBA::NO_MEMORY ());

      return retv;
    }

    ::_cxx_delete::xorConsumer_ptr
    bitand_Context::unsubscribe_asm (
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidConnection))
    {
      KESTO_Active_Map_Manager_Key key;

      // A null cookie, or one from which no key can be extracted, is rejected before either map is
      // touched.
      if (ck == 0 || ::VANTO::Map_Key_Cookie::extract (ck, key) == false)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::_cxx_delete::xorConsumer::_nil ());
      }

      ::_cxx_delete::xorConsumer_var retv;
      // Typed subscribers are looked up first. A hit returns the removed consumer, and its
      // reference passes to the caller.
      if (this->vanto_publishes_asm_map_.unbind (key, retv) == 0)
      {
        return retv._retn ();
      }

      ::Components::EventConsumerBase_var ecb;

      // The key was not in the typed map, so the generic one is tried. If that has no such entry
      // either, the cookie matches no subscription.
      if (this->vanto_publishes_asm_generic_map_.unbind (key, ecb) != 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::_cxx_delete::xorConsumer::_nil ());
      }

      // Nil marks a successful removal of a generic consumer, which cannot be returned as an
      // xorConsumer. A failed removal throws instead. The removed reference is released by ecb.
      return ::_cxx_delete::xorConsumer::_nil ();
    }

    // VANTO-specific.

    bitand_Context *
    bitand_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // Unlike a usual CORBA _narrow this adds no reference, so the result must not be released or
      // put in a _var. It is null when p is null or belongs to another context class.
      return dynamic_cast<bitand_Context *> (p);
    }

    // Builds the context, offers it to the executor and then creates the ports. The context has to
    // come first because both the executor callback and the port activators are given its pointer.
    bitand_Servant::bitand_Servant (
    ::_cxx_delete::CCM_bitand_ptr exe,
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
      bitand_Context (h, c, this));

      // The ORB needs a value factory to unmarshal events of this type, and vanto_is_substitutable
      // looks factories up by repository id.
      VANTO_REGISTER_OBV_FACTORY (
      ::_cxx_delete::_cxx_xor_init,
      ::_cxx_delete::_cxx_xor);

      // The constructor has no environment parameter, so it opens an environment of its own for
      // the calls below.
      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // Done before the port tables are filled, so the executor has its context before any
          // reference to this component's ports exists. An executor that is not a SessionComponent
          // is skipped.
          scom->set_session_context (
          this->context_
          KESTO_ENV_ARG_PARAMETER);
          KESTO_TRY_CHECK;
        }

        this->populate_port_tables (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
        KESTO_TRY_CHECK;
      }

      // An exception from the steps above stops here and the constructor still completes. Port
      // creation is not limited to this point: provide_virtual and get_consumer_register create a
      // port on demand if its table has no entry.
      KESTO_CATCHANY
      {
      }

      KESTO_ENDTRY;
    }

    bitand_Servant::~bitand_Servant (void)
    {
    }

    // Applies configured values by attribute name. A name that matches none of the known
    // attributes is passed over without an error, so a misspelled entry has no effect.
    void
    bitand_Servant::set_attributes (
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

        if (KESTO_OS::strcmp (descr_name, "volatile") == 0)
        {
          ::CORBA::Long _vanto_extract_val = 0;
          descr_value >>= _vanto_extract_val;
          // Goes through the servant's setter, so a configured value reaches the executor by the
          // same path as a client's call.
          this->_cxx_volatile (_vanto_extract_val);
          continue;
        }

        KESTO_UNUSED_ARG (descr_name);
        KESTO_UNUSED_ARG (descr_value);
      }
    }

    ::_cxx_delete::_cxx_new_ptr
    bitand_Servant::provide_virtual (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The cached reference answers repeated calls. The constructor fills the port table but not
      // this member, so the first call still goes through provide_virtual_i.
      if (! ::CORBA::is_nil (this->provide_virtual_.in ()))
      {
        return ::_cxx_delete::_cxx_new::_duplicate (this->provide_virtual_.in ());
      }

      ::CORBA::Object_var obj =
      this->provide_virtual_i (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::_cxx_delete::_cxx_new::_nil ());

      ::_cxx_delete::_cxx_new_var fo =
      ::_cxx_delete::_cxx_new::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::_cxx_delete::_cxx_new::_nil ());

      // Assigning one _var to another duplicates the reference: fo releases its own count on
      // return while the member keeps one. The next line makes a further count for the caller.
      this->provide_virtual_ = fo;
      return ::_cxx_delete::_cxx_new::_duplicate (this->provide_virtual_.in ());
    }

    ::CORBA::Object_ptr
    bitand_Servant::provide_virtual_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::CORBA::Object_ptr ret =
      this->lookup_facet ("virtual");

      // A facet already in the port table is returned as it is, which avoids registering a second
      // activator under the same object id.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
          new_Servant,
          ::_cxx_delete::CCM_new,
          ::Components::CCMContext,
          bitand_Servant
        > *tmp = 0;

      // The commas between the template arguments would be read as separators between macro
      // arguments in KESTO_NEW_THROW_EX, so the type needs a single name.
      typedef VANTO::Port_Activator_T<
          new_Servant,
          ::_cxx_delete::CCM_new,
          ::Components::CCMContext,
          bitand_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // Joins the instance name and the port name, so an instance called "a1" gets the object id
      // "a1_virtual". The activator and the reference must use the same id, or requests would not
      // find their servant.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_virtual";

      // Unlike the sink's activator below, this one gets 0 in place of an executor. The facet's
      // executor can be obtained by port name through get_facet_executor on the servant passed
      // last.
      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "virtual",
          VANTO::Port_Activator::Facet,
          0,
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // Registration comes before the reference is generated, so the activator is known by the
      // time a client can use the id. A refusal gives nil without an exception, and nothing is
      // added to the port table.
      if (!sa->register_port_activator (tmp))
      {
        return ::_cxx_delete::_cxx_new::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:delete/new:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::_cxx_delete::_cxx_new::_nil ());

      // Records the facet so that later calls stop at the lookup above. The table is given obj's
      // reference by in(), so obj still owns the count returned below.
      this->add_facet (
      "virtual",
      obj.in ());

      return obj._retn ();
    }

    ::Components::Cookie *
    bitand_Servant::subscribe_asm (
    ::_cxx_delete::xorConsumer_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit))
    {
      // Subscriptions live in the context, not in the servant, because the executor publishes
      // through the context's push_asm.
      return this->context_->subscribe_asm (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::Components::Cookie *
    bitand_Servant::subscribe_asm_generic (
    ::Components::EventConsumerBase_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit))
    {
      return this->context_->subscribe_asm_generic (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::_cxx_delete::xorConsumer_ptr
    bitand_Servant::unsubscribe_asm (
    ::Components::Cookie *ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidConnection))
    {
      return this->context_->unsubscribe_asm (
      ck
      KESTO_ENV_ARG_PARAMETER);
    }

    // Servant behind the event sink. It holds counted references to the component executor, which
    // receives the events, and to the component context, which identifies the component.
    bitand_Servant::xorConsumer_register_Servant::xorConsumer_register_Servant (
    ::_cxx_delete::CCM_bitand_ptr executor,
    ::_cxx_delete::CCM_bitand_Context_ptr c)
    : executor_ (::_cxx_delete::CCM_bitand::_duplicate (executor)),
    ctx_ (::_cxx_delete::CCM_bitand_Context::_duplicate (c))
    {
    }

    bitand_Servant::xorConsumer_register_Servant::~xorConsumer_register_Servant (void)
    {
    }

    // The context type is known exactly here, so the session or entity probing of new_Servant_T is
    // not needed.
    CORBA::Object_ptr
    bitand_Servant::xorConsumer_register_Servant::_get_component (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->ctx_->get_CCM_object (KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Hands the event to the executor on the calling thread, so an exception from push_register
    // travels back to the supplier.
    void
    bitand_Servant::xorConsumer_register_Servant::push_xor (
    ::_cxx_delete::_cxx_xor *evt
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->push_register (
      evt
      KESTO_ENV_ARG_PARAMETER);
    }

    // Inherited from ::Components::EventConsumerBase.
    void
    bitand_Servant::xorConsumer_register_Servant::push_event (
    ::Components::EventBase *ev
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::BadEventType))
    {
      ::_cxx_delete::_cxx_xor_var ev_type =
      ::_cxx_delete::_cxx_xor::_downcast (ev);

      // The downcast yields 0 when the event is not a _cxx_xor. A type derived from _cxx_xor
      // passes, and takes the same path as a typed push.
      if (ev_type.in () != 0)
      {
        this->push_xor (
        ev_type.in ()
        KESTO_ENV_ARG_PARAMETER);

        return;
      }

      KESTO_THROW (::Components::BadEventType ());
    }

    // Tells whether this sink can take events with the given repository id. It creates an instance
    // through the registered value factory and checks its C++ type, so the answer covers derived
    // event types without a list of ids.
    CORBA::Boolean
    bitand_Servant::xorConsumer_register_Servant::vanto_is_substitutable (
    const char * event_repo_id
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      if (event_repo_id == 0)
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), false);
      }

      bitand_Context *ctx =
      bitand_Context::_narrow (
      this->ctx_.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      CORBA::ORB_ptr orb = ctx->_vanto_the_Container ()->the_ORB ();

      CORBA::ValueFactory f =
      orb->lookup_value_factory (
      event_repo_id
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      // No factory is registered under this id, so the type is unknown in this process and counts
      // as not substitutable.
      if (f == 0)
      {
        return false;
      }

      CORBA::ValueBase_var v =
      f->create_for_unmarshal (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (false);

      // lookup_value_factory returned a counted reference. It is dropped once the sample value
      // exists, since the factory is not needed afterwards.
      f->_remove_ref ();

      if (v.in () == 0)
      {
        return false;
      }

      // True for _cxx_xor itself and for anything derived from it. The sample value is released by
      // v.
      return dynamic_cast< ::_cxx_delete::_cxx_xor *> (v.in ()) != 0;
    }


    ::_cxx_delete::xorConsumer_ptr
    bitand_Servant::get_consumer_register (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The same caching scheme as provide_virtual: the member stays nil until the first
      // successful call here.
      if (! ::CORBA::is_nil (this->consumes_register_.in ()))
      {
        return ::_cxx_delete::xorConsumer::_duplicate (this->consumes_register_.in ());
      }

      ::Components::EventConsumerBase_var obj =
      this->get_consumer_register_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::_cxx_delete::xorConsumer::_nil ());

      ::_cxx_delete::xorConsumer_var eco =
      ::_cxx_delete::xorConsumer::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::_cxx_delete::xorConsumer::_nil ());

      // The member gets its own count through the _var assignment, and eco gives up its count at
      // the end of the method.
      this->consumes_register_ = eco;
      return ::_cxx_delete::xorConsumer::_duplicate (this->consumes_register_.in ());
    }

    ::Components::EventConsumerBase_ptr
    bitand_Servant::get_consumer_register_i (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EventConsumerBase_ptr ret =
      this->lookup_consumer ("register");

      // The constructor normally fills this table entry, so later calls end here instead of
      // building the port again.
      if (! ::CORBA::is_nil (ret))
      {
        return ret;
      }

      VANTO::Port_Activator_T<
      bitand_Servant::xorConsumer_register_Servant,
      ::_cxx_delete::CCM_bitand,
      ::_cxx_delete::CCM_bitand_Context,
      bitand_Servant > *tmp = 0;

      typedef  VANTO::Port_Activator_T<
          bitand_Servant::xorConsumer_register_Servant,
          ::_cxx_delete::CCM_bitand,
          ::_cxx_delete::CCM_bitand_Context, 
          bitand_Servant
        >
      MACRO_MADNESS_TYPEDEF;

      // The port name suffix keeps ids of one instance apart: "a1" gives "a1_register" here and
      // "a1_virtual" for the facet.
      KESTO_CString obj_id (this->ins_name_);
      obj_id += "_register";

      // The sink is served by the component executor itself, so that executor is passed directly,
      // and the kind is Sink instead of Facet.
      KESTO_NEW_THROW_EX ( 
        tmp,
        MACRO_MADNESS_TYPEDEF (
          obj_id.c_str (),
          "register",
          VANTO::Port_Activator::Sink,
          this->executor_.in (),
          this->context_,
          this),
        CORBA::NO_MEMORY ());

      VANTO::Servant_Activator *sa = 
      this->container_->ports_servant_activator ();

      // As with the facet, the activator must be in place before a reference carrying obj_id is
      // handed out.
      if (!sa->register_port_activator (tmp))
      {
        return ::_cxx_delete::xorConsumer::_nil ();
      }

      ::CORBA::Object_var obj =
        this->container_->generate_reference (
          obj_id.c_str (),
          "IDL:delete/xorConsumer:1.0",
          VANTO::Container::Facet_Consumer
          KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::_cxx_delete::xorConsumer::_nil ());

      ::Components::EventConsumerBase_var ecb =
      ::Components::EventConsumerBase::_narrow (
      obj.in ()
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (::_cxx_delete::xorConsumer::_nil ());

      // The table stores consumers under their base type, which is why the generic object
      // reference had to be narrowed before this call.
      this->add_consumer (
      "register",
      ecb.in ());

      return ecb._retn ();
    }

    ::Components::Cookie *
    bitand_Servant::connect (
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

      // Null must be excluded before the strcmp calls below, which require valid strings.
      if (name == 0)
      {
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      if (KESTO_OS::strcmp (name, "goto") == 0)
      {
        ::_cxx_delete::_cxx_new_var _vanto_conn =
        ::_cxx_delete::_cxx_new::_narrow (
        connection
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // Covers both a nil connection and an object of the wrong interface, as narrowing gives
        // nil for either.
        if (::CORBA::is_nil (_vanto_conn.in ()))
        {
          KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
        }

        // Simplex connect.
        this->connect_goto (
        _vanto_conn.in ()
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // A single-connection receptacle has no cookie, so 0 means success here. Failures have
        // already left by an exception.
        return 0;
      }

      // This receptacle accepts many connections, so the caller gets a cookie and must present it
      // to disconnect this one.
      if (KESTO_OS::strcmp (name, "do") == 0)
      {
        ::_cxx_delete::_cxx_new_var _vanto_conn =
        ::_cxx_delete::_cxx_new::_narrow (
        connection
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        if (::CORBA::is_nil (_vanto_conn.in ()))
        {
          KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
        }

        // Multiplex connect.
        return this->connect_do (
        _vanto_conn.in ()
        KESTO_ENV_ARG_PARAMETER);
      }

      // The name matches neither receptacle. The comparison is exact and case-sensitive, so "Goto"
      // ends here too.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    CORBA::Object_ptr
    bitand_Servant::disconnect (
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

      // The cookie is ignored for this port, as its name alone identifies the one connection.
      if (KESTO_OS::strcmp (name, "goto") == 0)
      {
        // Simplex disconnect.
        return this->disconnect_goto (KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

      // Here the cookie selects the connection. A null one is rejected inside the context with
      // InvalidConnection.
      if (KESTO_OS::strcmp (name, "do") == 0)
      {
        // Multiplex disconnect.
        return this->disconnect_do (
        ck
        KESTO_ENV_ARG_PARAMETER);
      }

      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::CORBA::Object::_nil ());

      KESTO_UNUSED_ARG (ck);
    }

    void
    bitand_Servant::connect_goto (
    ::_cxx_delete::_cxx_new_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      // The context makes all the checks, so direct typed calls and calls through connect follow
      // the same rules.
      this->context_->connect_goto (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::_cxx_delete::_cxx_new_ptr
    bitand_Servant::disconnect_goto (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      return this->context_->disconnect_goto (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    ::_cxx_delete::_cxx_new_ptr
    bitand_Servant::get_connection_goto (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->context_->get_connection_goto (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    ::Components::Cookie *
    bitand_Servant::connect_do (
    ::_cxx_delete::_cxx_new_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::ExceededConnectionLimit,
    ::Components::InvalidConnection))
    {
      return this->context_->connect_do (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::_cxx_delete::_cxx_new_ptr
    bitand_Servant::disconnect_do (
    ::Components::Cookie * ck
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidConnection))
    {
      return this->context_->disconnect_do (
      ck
      KESTO_ENV_ARG_PARAMETER);
    }

    ::_cxx_delete::_cxx_bitand::doConnections *
    bitand_Servant::get_connections_do (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The caller owns the returned sequence, which is a snapshot: later connects and disconnects
      // do not change it.
      return this->context_->get_connections_do (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Connects a consumer to an emitter, which has one consumer at most. A null name gives
    // BAD_PARAM here, while connect and subscribe answer a null name with InvalidName.
    void
    bitand_Servant::connect_consumer (
    const char * emitter_name,
    ::Components::EventConsumerBase_ptr consumer
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      if (emitter_name == 0)
      {
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      if (KESTO_OS::strcmp (emitter_name, "auto") == 0)
      {
        ::_cxx_delete::xorConsumer_var _vanto_consumer =
        ::_cxx_delete::xorConsumer::_narrow (
        consumer
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK;

        // Emitters take typed consumers alone. There is no fallback to a generic consumer as there
        // is in subscribe.
        if (::CORBA::is_nil (_vanto_consumer.in ()))
        {
          KESTO_THROW (::Components::InvalidConnection ());
        }

        this->connect_auto (
        _vanto_consumer.in ()
        KESTO_ENV_ARG_PARAMETER);

        // Without this return a successful connection would run on into the InvalidName throw
        // below.
        return;
      }

      KESTO_UNUSED_ARG (consumer);
      KESTO_THROW (::Components::InvalidName ());
    }

    ::Components::Cookie *
    bitand_Servant::subscribe (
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

      if (KESTO_OS::strcmp (publisher_name, "asm") == 0)
      {
        ::_cxx_delete::xorConsumer_var sub =
        ::_cxx_delete::xorConsumer::_narrow (
        subscribe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        // Nil after narrowing has two causes, told apart next: the argument itself was nil, or it
        // is a consumer of some other event type.
        if (CORBA::is_nil (sub.in ()))
        {
          if (CORBA::is_nil (subscribe))
          {
            KESTO_THROW_RETURN (::Components::InvalidConnection (), 0);
          }

          // Asks the consumer, possibly by a remote call, whether it accepts this event type. A
          // consumer of a base event type may do so although its interface is not xorConsumer.
          CORBA::Boolean substitutable =
          subscribe->vanto_is_substitutable (
          ::_cxx_delete::_cxx_xor::_lumo_obv_static_repository_id ()
          KESTO_ENV_ARG_PARAMETER);
          KESTO_CHECK_RETURN (0);

          if (substitutable)
          {
            // Stored in the generic map, so push_asm will reach it through push_event.
            return this->subscribe_asm_generic (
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
          // A true xorConsumer goes into the typed map, which push_asm serves first.
          return this->subscribe_asm (
          sub.in ()
          KESTO_ENV_ARG_PARAMETER);
        }
      }

      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    ::Components::EventConsumerBase_ptr
    bitand_Servant::unsubscribe (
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

      if (KESTO_OS::strcmp (publisher_name, "asm") == 0)
      {
        // For a generic subscriber the result is nil even though it was removed. Callers should
        // judge failure by the exception and not by a nil result.
        return this->unsubscribe_asm (
        ck
        KESTO_ENV_ARG_PARAMETER);
      }

      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::Components::EventConsumerBase::_nil ());
    }

    void
    bitand_Servant::connect_auto (
    ::_cxx_delete::xorConsumer_ptr c
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::AlreadyConnected))
    {
      this->context_->connect_auto (
      c
      KESTO_ENV_ARG_PARAMETER);
    }

    ::_cxx_delete::xorConsumer_ptr
    bitand_Servant::disconnect_auto (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::NoConnection))
    {
      return this->context_->disconnect_auto (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Maps a facet name to the executor object behind it. A null name is an error, but an unknown
    // name just returns nil.
    CORBA::Object_ptr
    bitand_Servant::get_facet_executor (
    const char *name
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException))
    {
      if (name == 0)
      {
        KESTO_THROW_RETURN (
        ::CORBA::BAD_PARAM (),
        ::CORBA::Object::_nil ());
      }

      if (KESTO_OS::strcmp (name, "virtual") == 0)
      {
        // The executor's reference is returned without another duplicate, so its count passes on
        // to the caller.
        return this->executor_->get_virtual (KESTO_ENV_SINGLE_ARG_PARAMETER);
      }

       return CORBA::Object::_nil ();
    }

    // Supported operations.

    ::_cxx_delete::_cxx_class
    bitand_Servant::_cxx_operator (
    const ::_cxx_delete::_cxx_class & _cxx_not,
    ::_cxx_delete::_cxx_class & _cxx_or,
    ::_cxx_delete::_cxx_class_out _cxx_and
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::_cxx_delete::_cxx_throw))
    {
      return this->executor_->_cxx_operator (
      _cxx_not,
      _cxx_or,
      _cxx_and
      KESTO_ENV_ARG_PARAMETER);
    }

    ::CORBA::Long
    bitand_Servant::_cxx_this (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->_cxx_this (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // As in the facet servant, the parameter shadows the method name, and the qualified call
    // selects the executor's setter.
    void
    bitand_Servant::_cxx_this (
    ::CORBA::Long _cxx_this
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->_cxx_this (
      _cxx_this
      KESTO_ENV_ARG_PARAMETER);
    }

    ::_cxx_delete::_cxx_class
    bitand_Servant::_cxx_try (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->_cxx_try (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Component attribute operations.

    ::CORBA::Long
    bitand_Servant::_cxx_volatile (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return this->executor_->_cxx_volatile (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Reached both from clients and from set_attributes, so anything the executor does on a change
    // also happens during configuration.
    void
    bitand_Servant::_cxx_volatile (
    ::CORBA::Long _cxx_volatile
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->_cxx_volatile (
      _cxx_volatile
      KESTO_ENV_ARG_PARAMETER);
    }

    // Private method to populate the port tables.
    void
    bitand_Servant::populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      KESTO_ENV_ARG_NOT_USED;
      ::CORBA::Object_var obj_var;
      ::Components::EventConsumerBase_var ecb_var;

      // The internal _i variants are called for their effect on the port tables. Holding the
      // results in _var variables releases the returned references, while the tables keep the
      // ports.
      obj_var =
      this->provide_virtual_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      // A failure here leaves before the event sink is created, so that port then waits for the
      // first get_consumer_register call.
      KESTO_CHECK;

      ecb_var =
      this->get_consumer_register_i (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;
    }

    // The executor, container and instance name are handed to the base classes; the home servant
    // adds no state in this constructor.
    compl_Servant::compl_Servant (
    ::_cxx_delete::CCM_compl_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    compl_Servant::~compl_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    // Home factory and finder operations.

    ::_cxx_delete::_cxx_bitand_ptr
    compl_Servant::_cxx_mutable (
    ::CORBA::Long _cxx_explicit
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      ::Components::EnterpriseComponent_var _vanto_ec =
      this->executor_->_cxx_mutable (
      _cxx_explicit
      KESTO_ENV_ARG_PARAMETER);
      // Stops before the narrow if the executor's factory failed, so that no component is
      // activated.
      KESTO_CHECK_RETURN (::_cxx_delete::_cxx_bitand::_nil ());

      ::_cxx_delete::CCM_bitand_var _vanto_comp =
      ::_cxx_delete::CCM_bitand::_narrow (
      _vanto_ec.in ()
      KESTO_ENV_ARG_PARAMETER);

      KESTO_CHECK_RETURN (::_cxx_delete::_cxx_bitand::_nil ());

      // Turns the executor into a live component and returns the client-side reference.
      // _vanto_comp keeps the executor alive during the call and then releases its own count.
      return this->_vanto_activate_component (
      _vanto_comp.in ()
      KESTO_ENV_ARG_PARAMETER);
    }

    // Home attribute operations.

    extern "C" KEYWORDS_SVNT_Export ::PortableServer::Servant
    createcompl_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      // A null home executor gives a null servant and not an exception, so the caller has to test
      // the result.
      if (p == 0)
      {
        return 0;
      }

      ::_cxx_delete::CCM_compl_var x =
      ::_cxx_delete::CCM_compl::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // The pointer was valid but is not a CCM_compl home, meaning that it belongs to a different
      // component; the answer is again 0.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // The new servant passes to the caller. x releases its reference on return, so the servant
      // must hold its own to the executor.
      return new
      compl_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

