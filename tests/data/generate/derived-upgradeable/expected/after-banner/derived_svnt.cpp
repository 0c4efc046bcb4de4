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

    template <typename T>
    void
    Valve_Servant_T<T>::close (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      this->executor_->close (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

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

      KESTO_THROW_RETURN (CORBA::INTERNAL (), 0);
    }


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
      for (KESTO_Active_Map_Manager< 
      ::Plant::ReadingConsumer_var>::iterator iter =
      this->vanto_publishes_readings_map_.begin ();
      iter != this->vanto_publishes_readings_map_.end ();
      ++iter)
      {
        (*iter).int_id_->push_Reading (
        ev
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK;
      }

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
      if (CORBA::is_nil (c))
      {
        KESTO_THROW_RETURN (CORBA::BAD_PARAM (), 0);
      }

      ::Plant::ReadingConsumer_var sub =
      ::Plant::ReadingConsumer::_duplicate (c);

      KESTO_Active_Map_Manager_Key key;
      if (this->vanto_publishes_readings_map_.bind (sub.in (), key) == -1)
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
      if (this->vanto_publishes_readings_generic_map_.bind (sub.in (), key) == -1)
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

    ::Plant::ReadingConsumer_ptr
    Boiler_Context::unsubscribe_readings (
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
        ::Plant::ReadingConsumer::_nil ());
      }

      ::Plant::ReadingConsumer_var retv;
      if (this->vanto_publishes_readings_map_.unbind (key, retv) == 0)
      {
        return retv._retn ();
      }

      ::Components::EventConsumerBase_var ecb;

      if (this->vanto_publishes_readings_generic_map_.unbind (key, ecb) != 0)
      {
        KESTO_THROW_RETURN (
        ::Components::InvalidConnection (),
        ::Plant::ReadingConsumer::_nil ());
      }

      return ::Plant::ReadingConsumer::_nil ();
    }

    ::Plant::Valve_ptr
    Boiler_Context::get_connection_relief (
    KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      return ::Plant::Valve::_duplicate (
      this->vanto_uses_relief_.in ());
    }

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

      if (KESTO_OS::strcmp (publisher_name, "readings") == 0)
      {
        _vanto_size = this->vanto_publishes_readings_map_.current_size ();

        KESTO_NEW_THROW_EX (
        tmp,
        ::Components::ConsumerDescriptions (_vanto_size),
        CORBA::NO_MEMORY ());

        retval = tmp;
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
          KESTO_Active_Map_Manager<
          ::Plant::ReadingConsumer_var>::entry &e = *iter;

          ::Plant::ReadingConsumer_var c =
          ::Plant::ReadingConsumer::_narrow (
          e.int_id_.in ()
          KESTO_ENV_ARG_PARAMETER);
          KESTO_CHECK_RETURN (0);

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

          retval[_vanto_index++] = safe;
        }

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
      return dynamic_cast<Boiler_Context *> (p);
    }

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
      this->activate_component (KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_CHECK;

      this->executor_->capacity (
      capacity
      KESTO_ENV_ARG_PARAMETER);
    }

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

      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      return new
      BoilerHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

