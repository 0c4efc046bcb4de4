#include "categories_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace CIDL_LampImpl
{
  Lamp_Context::Lamp_Context (
  ::Components::CCMHome_ptr h,
  ::VANTO::Session_Container *c,
  Lamp_Servant *sv)
    : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
      ctx_svnt_base (h, c, sv)
  {
  }

  Lamp_Context::~Lamp_Context (void)
  {
  }

  // Operations for Lamp receptacles and event sources,
  // defined in ::CCM_Lamp_Context.

  // VANTO-specific.

  Lamp_Context *
  Lamp_Context::_narrow (
  ::Components::SessionContext_ptr p
  KESTO_ENV_ARG_DECL_NOT_USED)
  {
    return dynamic_cast<Lamp_Context *> (p);
  }

  LampHome_Servant::LampHome_Servant (
  ::CCM_LampHome_ptr exe,
  const char *ins_name,
  ::VANTO::Session_Container *c)
    : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
      home_svnt_base (exe, c, ins_name)
  {
  }

  LampHome_Servant::~LampHome_Servant (void)
  {
  }

  // Home operations.

  // Home supported interface operations.

  // Home factory and finder operations.

  // Home attribute operations.

  extern "C" CATEGORIES_SVNT_Export ::PortableServer::Servant
  createLampHome_Servant (
  ::Components::HomeExecutorBase_ptr p,
  VANTO::Session_Container *c,
  const char *ins_name
  KESTO_ENV_ARG_DECL)
  {
    if (p == 0)
    {
      return 0;
    }

    ::CCM_LampHome_var x =
    ::CCM_LampHome::_narrow (
    p
    KESTO_ENV_ARG_PARAMETER);
    KESTO_CHECK_RETURN (0);

    if (::CORBA::is_nil (x.in ()))
    {
      return 0;
    }

    return new
    LampHome_Servant (
    x.in (),
    ins_name,
    c);
  }
}

namespace Outer
{
  namespace CIDL_FanImpl
  {
    Fan_Context::Fan_Context (
    ::Components::CCMHome_ptr h,
    ::VANTO::Session_Container *c,
    Fan_Servant *sv)
      : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
        ctx_svnt_base (h, c, sv)
    {
    }

    Fan_Context::~Fan_Context (void)
    {
    }

    // Operations for Fan receptacles and event sources,
    // defined in ::Outer::CCM_Fan_Context.

    // VANTO-specific.

    Fan_Context *
    Fan_Context::_narrow (
    ::Components::SessionContext_ptr p
    KESTO_ENV_ARG_DECL_NOT_USED)
    {
      return dynamic_cast<Fan_Context *> (p);
    }

    FanHome_Servant::FanHome_Servant (
    ::Outer::CCM_FanHome_ptr exe,
    const char *ins_name,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
        home_svnt_base (exe, c, ins_name)
    {
    }

    FanHome_Servant::~FanHome_Servant (void)
    {
    }

    // Home operations.

    // Home supported interface operations.

    // Home factory and finder operations.

    // Home attribute operations.

    extern "C" CATEGORIES_SVNT_Export ::PortableServer::Servant
    createFanHome_Servant (
    ::Components::HomeExecutorBase_ptr p,
    VANTO::Session_Container *c,
    const char *ins_name
    KESTO_ENV_ARG_DECL)
    {
      if (p == 0)
      {
        return 0;
      }

      ::Outer::CCM_FanHome_var x =
      ::Outer::CCM_FanHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      return new
      FanHome_Servant (
      x.in (),
      ins_name,
      c);
    }
  }

  namespace Inner
  {
    namespace CIDL_PumpImpl
    {
      Pump_Context::Pump_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Pump_Servant *sv)
        : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
          ctx_svnt_base (h, c, sv)
      {
      }

      Pump_Context::~Pump_Context (void)
      {
      }

      // Operations for Pump receptacles and event sources,
      // defined in ::Outer::Inner::CCM_Pump_Context.

      // VANTO-specific.

      Pump_Context *
      Pump_Context::_narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_NOT_USED)
      {
        return dynamic_cast<Pump_Context *> (p);
      }

      PumpHome_Servant::PumpHome_Servant (
      ::Outer::Inner::CCM_PumpHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c)
        : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
          home_svnt_base (exe, c, ins_name)
      {
      }

      PumpHome_Servant::~PumpHome_Servant (void)
      {
      }

      // Home operations.

      // Home supported interface operations.

      // Home factory and finder operations.

      // Home attribute operations.

      extern "C" CATEGORIES_SVNT_Export ::PortableServer::Servant
      createPumpHome_Servant (
      ::Components::HomeExecutorBase_ptr p,
      VANTO::Session_Container *c,
      const char *ins_name
      KESTO_ENV_ARG_DECL)
      {
        if (p == 0)
        {
          return 0;
        }

        ::Outer::Inner::CCM_PumpHome_var x =
        ::Outer::Inner::CCM_PumpHome::_narrow (
        p
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        if (::CORBA::is_nil (x.in ()))
        {
          return 0;
        }

        return new
        PumpHome_Servant (
        x.in (),
        ins_name,
        c);
      }
    }

    namespace CIDL_FanProcess
    {
      Fan_Context::Fan_Context (
      ::Components::CCMHome_ptr h,
      ::VANTO::Session_Container *c,
      Fan_Servant *sv)
        : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), 
          ctx_svnt_base (h, c, sv)
      {
      }

      Fan_Context::~Fan_Context (void)
      {
      }

      // Operations for Fan receptacles and event sources,
      // defined in ::Outer::CCM_Fan_Context.

      // VANTO-specific.

      Fan_Context *
      Fan_Context::_narrow (
      ::Components::SessionContext_ptr p
      KESTO_ENV_ARG_DECL_NOT_USED)
      {
        return dynamic_cast<Fan_Context *> (p);
      }

      FanHome_Servant::FanHome_Servant (
      ::Outer::CCM_FanHome_ptr exe,
      const char *ins_name,
      ::VANTO::Session_Container *c)
        : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),
          home_svnt_base (exe, c, ins_name)
      {
      }

      FanHome_Servant::~FanHome_Servant (void)
      {
      }

      // Home operations.

      // Home supported interface operations.

      // Home factory and finder operations.

      // Home attribute operations.

      extern "C" CATEGORIES_SVNT_Export ::PortableServer::Servant
      createFanHome_Servant (
      ::Components::HomeExecutorBase_ptr p,
      VANTO::Session_Container *c,
      const char *ins_name
      KESTO_ENV_ARG_DECL)
      {
        if (p == 0)
        {
          return 0;
        }

        ::Outer::CCM_FanHome_var x =
        ::Outer::CCM_FanHome::_narrow (
        p
        KESTO_ENV_ARG_PARAMETER);
        KESTO_CHECK_RETURN (0);

        if (::CORBA::is_nil (x.in ()))
        {
          return 0;
        }

        return new
        FanHome_Servant (
        x.in (),
        ins_name,
        c);
      }
    }
  }
}

