/*
 * Connects the sensor component's executors to the container. Sensor_Context is the context type
 * that the executor narrows to, and SensorHome_Servant passes home calls on to its executor. The
 * exported createSensorHome_Servant builds that servant from a general home executor pointer.
 */
#include "supports_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace Lab
{
  namespace CIDL_SensorImpl
  {
    Sensor_Context::Sensor_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Sensor_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    Sensor_Context::~Sensor_Context (void)
    {
    }

    // Operations for Sensor receptacles and event sources,
    // defined in ::Lab::CCM_Sensor_Context.

    // VANTO-specific.

    Sensor_Context *
    Sensor_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      // Adds no reference, unlike the usual CORBA _narrow, so the caller must not release the
      // result.
      return dynamic_cast<Sensor_Context *> (p);
    }

    SensorHome_Servant::SensorHome_Servant (
    ::Lab::CCM_SensorHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    SensorHome_Servant::~SensorHome_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    char *
    SensorHome_Servant::name (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // The executor's string goes back untouched, and with it the duty to free it.
      return this->executor_->name (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
    }

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" SUPPORTS_SVNT_Export ::PortableServer::Servant
    createSensorHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      // A null executor gives a null servant, not an exception.
      if (p == 0)
      {
        return 0;
      }

      ::Lab::CCM_SensorHome_var x =
      ::Lab::CCM_SensorHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // Nil here means that the executor belongs to some other kind of home.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // The caller owns the new servant; x gives up its own reference on return.
      return new
      SensorHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }
}

