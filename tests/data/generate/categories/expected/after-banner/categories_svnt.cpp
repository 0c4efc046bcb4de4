/*
 * Connects component executors to a VANTO session container for four sets of classes: Lamp, Fan,
 * Pump and a second Fan set in CIDL_FanProcess. Control enters through the exported create
 * functions, which narrow a generic home executor and wrap it in the matching home servant. A
 * component servant builds its own context, offers it to the executor and then runs its port table
 * step; servant and context refer to each other from then on. No port name is known to these
 * servants, so connection and subscription calls end in an exception and facet lookups give nil.
 * The four sets repeat the same logic with different types, so a change to shared behaviour has to
 * be made in each.
 */
#include "categories_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace CIDL_LampImpl
{
  // Both base initialisers receive the same home and container, and ctx_svnt_base also gets the
  // servant that owns this context. Keep the arguments in step, or the two bases would disagree
  // about where the component lives.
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
    // The cast is checked at run time: a null p, or a context of some other class, gives a null
    // result instead of an exception. The pointer returned is the same object as p with no
    // reference added here, so callers must test it and must not treat it as an extra reference.
    return dynamic_cast<Lamp_Context *> (p);
  }

  // Construction runs in a fixed order: bases and ins_name_ first, then the context, then the
  // offer to the executor, then the port tables. The executor and home go to the bases as
  // received, without a nil test here.
  Lamp_Servant::Lamp_Servant (
  ::CCM_Lamp_ptr exe,
  ::Components::CCMHome_ptr h,
  const char *ins_name,
  ::VANTO::Home_Servant_Impl_Base *hs,
  ::VANTO::Session_Container *c)
    : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base (h, hs, c)),
      comp_svnt_base (exe, h, hs, c),
      ins_name_ (ins_name)
  {
    // The context has to exist before the block below, which passes context_ to the executor. It
    // is given this while the constructor is still running, so the context's constructor must not
    // rely on anything the rest of this body sets up.
    KESTO_NEW (
    this->context_,
    Lamp_Context (h, c, this));

    // The environment macros in the calls below follow the last argument with no comma between
    // them, so any expansion that adds an argument must bring its own comma. The SINGLE_ARG form
    // is for calls that have no other argument.
    KESTO_TRY_NEW_ENV
    {
      ::Components::SessionComponent_var scom =
      ::Components::SessionComponent::_narrow (
      exe
      KESTO_ENV_ARG_PARAMETER);
      KESTO_TRY_CHECK;

      if (! ::CORBA::is_nil (scom.in ()))
      {
        // Reached only when the executor also implements SessionComponent. For an executor that
        // does not, the narrow gives nil, this call is skipped and the port table step still runs.
        scom->set_session_context (
        this->context_
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;
      }

      this->populate_port_tables (
      KESTO_ENV_SINGLE_ARG_PARAMETER);
      KESTO_TRY_CHECK;
    }

    // The handler is empty, so a CORBA exception from the steps above stops here and the
    // constructor still completes. A failure in set_session_context, for example, means
    // populate_port_tables is not run, yet the creator of the servant gets no sign of it.
    KESTO_CATCHANY
    {
    }

    KESTO_ENDTRY;
  }

  Lamp_Servant::~Lamp_Servant (void)
  {
  }

  void
  Lamp_Servant::set_attributes (
  const ::Components::ConfigValues &descr
  KESTO_ENV_ARG_DECL)
  {
    KESTO_ENV_EMIT_CODE (KESTO_UNUSED_ARG (KESTO_TRY_ENV));

    // Visits the entries by index from 0 to length minus 1, so an empty sequence does nothing.
    // With three entries, i takes the values 0, 1 and 2.
    for (CORBA::ULong i = 0;
     i < descr.length ();
     ++i)
    {
      const char *descr_name = descr[i]->name ();
      ::CORBA::Any &descr_value = descr[i]->value ();

      // Name and value are read but not applied: no entry matches an attribute, and an unknown
      // name raises no error. An attribute added to the component would need its name test and its
      // Any extraction at this point.
      KESTO_UNUSED_ARG (descr_name);
      KESTO_UNUSED_ARG (descr_value);
    }
  }

  ::Components::Cookie *
  Lamp_Servant::connect (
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

    // The null test comes first so that name comparisons placed after it can use the pointer
    // freely.
    if (name == 0)
    {
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    // A name that matches no receptacle ends here, and as no receptacle is compared above, that is
    // the fate of each non-null name. The 0 fits the Cookie pointer return type; no cookie is ever
    // made.
    KESTO_THROW_RETURN (::Components::InvalidName (), 0);
  }

  CORBA::Object_ptr
  Lamp_Servant::disconnect (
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

    // connect issues no cookies, so there is no connection to look up and ck plays no part in the
    // result. The error value is a nil object reference, to fit the return type.
    KESTO_THROW_RETURN (
    ::Components::InvalidName (),
    ::CORBA::Object::_nil ());

    KESTO_UNUSED_ARG (ck);
  }

  void
  Lamp_Servant::connect_consumer (
  const char * emitter_name,
  ::Components::EventConsumerBase_ptr consumer
  KESTO_ENV_ARG_DECL)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException,
  ::Components::InvalidName,
  ::Components::AlreadyConnected,
  ::Components::InvalidConnection))
  {
    // A null name is reported as the system exception BAD_PARAM here, while connect, disconnect,
    // subscribe and unsubscribe report it as InvalidName. Callers that tell the two apart depend
    // on this difference.
    if (emitter_name == 0)
    {
      KESTO_THROW (::CORBA::BAD_PARAM ());
    }

    KESTO_UNUSED_ARG (consumer);
    // Without an emitter to compare against, a non-null name is refused whatever the consumer is;
    // the consumer is neither stored nor checked.
    KESTO_THROW (::Components::InvalidName ());
  }

  ::Components::Cookie *
  Lamp_Servant::subscribe (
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

    // No publisher is known, so a non-null name gets the same InvalidName as a null one. The other
    // exceptions in the throw specification are not raised by this body.
    KESTO_THROW_RETURN (::Components::InvalidName (), 0);
  }

  ::Components::EventConsumerBase_ptr
  Lamp_Servant::unsubscribe (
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

    // Refuses the name without looking at the cookie, in line with subscribe, which never hands
    // one out. The nil consumer is the error value that fits the return type.
    KESTO_THROW_RETURN (
    ::Components::InvalidName (),
    ::Components::EventConsumerBase::_nil ());
  }

  CORBA::Object_ptr
  Lamp_Servant::get_facet_executor (
  const char *name
  KESTO_ENV_ARG_DECL)
  KESTO_THROW_SPEC ((
  ::CORBA::SystemException))
  {
    // Null is treated as a caller error and raises an exception, unlike an unknown name, which is
    // answered quietly below.
    if (name == 0)
    {
      KESTO_THROW_RETURN (
      ::CORBA::BAD_PARAM (),
      ::CORBA::Object::_nil ());
    }

     // A nil result means that no facet has this name. Since no exception is raised, the caller
     // has to test the reference with is_nil before using it.
     return CORBA::Object::_nil ();
  }

  // Supported operations.

  // Component attribute operations.

  // Private method to populate the port tables.
  void
  Lamp_Servant::populate_port_tables (
  KESTO_ENV_SINGLE_ARG_DECL)
  KESTO_THROW_SPEC ((CORBA::SystemException))
  {
    // Registers nothing, which agrees with the connection methods above that accept no name. The
    // constructor calls this after the executor has been offered its context, so entries added
    // here may count on that step having been tried.
    KESTO_ENV_ARG_NOT_USED;
    ::CORBA::Object_var obj_var;
    ::Components::EventConsumerBase_var ecb_var;
  }

  // Argument order changes on the way through: this constructor takes the name before the
  // container, while home_svnt_base takes the container before the name.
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
    // A null executor is answered with a null servant and no exception, so the caller must check
    // the result before activating it.
    if (p == 0)
    {
      return 0;
    }

    ::CCM_LampHome_var x =
    ::CCM_LampHome::_narrow (
    p
    KESTO_ENV_ARG_PARAMETER);
    // The check must come directly after the narrow, so that an exception raised there leaves the
    // function before x is examined.
    KESTO_CHECK_RETURN (0);

    // Nil here means that p is a home executor of another kind. For example, passing a Fan home
    // executor that does not also implement CCM_LampHome yields 0 and creates no servant.
    if (::CORBA::is_nil (x.in ()))
    {
      return 0;
    }

    // The new servant is handed to the caller and no pointer to it is kept here. x lends its
    // reference through in () and releases its own when the function returns, so the servant
    // cannot count on x to keep the executor alive.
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
    // The sv parameter is the Fan_Servant of this namespace. CIDL_FanProcess further down has a
    // class of the same name that is a different type, so the two cannot be mixed.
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
      // Gives null for a null pointer and for contexts of other components, such as a
      // Lamp_Context. Unlike the usual CORBA _narrow, it does not duplicate the reference it
      // returns.
      return dynamic_cast<Fan_Context *> (p);
    }

    // The home goes to both servant bases together with hs, the home servant, and c. The order
    // differs between them, because comp_svnt_base takes the executor first.
    Fan_Servant::Fan_Servant (
    ::Outer::CCM_Fan_ptr exe,
    ::Components::CCMHome_ptr h,
    const char *ins_name,
    ::VANTO::Home_Servant_Impl_Base *hs,
    ::VANTO::Session_Container *c)
      : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base (h, hs, c)),
        comp_svnt_base (exe, h, hs, c),
        ins_name_ (ins_name)
    {
      // Built ahead of the try block because set_session_context needs it. The bases and ins_name_
      // are already initialised when this is passed on, but the port table step has not run yet.
      KESTO_NEW (
      this->context_,
      Fan_Context (h, c, this));

      KESTO_TRY_NEW_ENV
      {
        ::Components::SessionComponent_var scom =
        ::Components::SessionComponent::_narrow (
        exe
        KESTO_ENV_ARG_PARAMETER);
        KESTO_TRY_CHECK;

        if (! ::CORBA::is_nil (scom.in ()))
        {
          // The executor gets its context before the port tables are filled, so it already has
          // access to the container's services if that later step calls back into it.
          scom->set_session_context (
          this->context_
          KESTO_ENV_ARG_PARAMETER);
          KESTO_TRY_CHECK;
        }

        this->populate_port_tables (
        KESTO_ENV_SINGLE_ARG_PARAMETER);
        KESTO_TRY_CHECK;
      }

      // Swallows CORBA exceptions from the narrow, the context hand-over and the port table step.
      // A servant can therefore exist whose executor was never given a context, and code using it
      // cannot take a finished constructor as proof of success.
      KESTO_CATCHANY
      {
      }

      KESTO_ENDTRY;
    }

    Fan_Servant::~Fan_Servant (void)
    {
    }

    void
    Fan_Servant::set_attributes (
    const ::Components::ConfigValues &descr
    KESTO_ENV_ARG_DECL)
    {
      KESTO_ENV_EMIT_CODE (KESTO_UNUSED_ARG (KESTO_TRY_ENV));

      // The length is read again on each pass, and the unsigned index matches the type of the
      // sequence length, which avoids a signed comparison.
      for (CORBA::ULong i = 0;
       i < descr.length ();
       ++i)
      {
        const char *descr_name = descr[i]->name ();
        ::CORBA::Any &descr_value = descr[i]->value ();

        // Marking both locals as used keeps the compiler quiet while no attribute is matched.
        // Configuration values passed in have no effect on the servant.
        KESTO_UNUSED_ARG (descr_name);
        KESTO_UNUSED_ARG (descr_value);
      }
    }

    ::Components::Cookie *
    Fan_Servant::connect (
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

      // The connection itself is not examined, so a nil object and a valid one give the same
      // InvalidName. A receptacle would need its comparison above this line, since control does
      // not go past it.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    CORBA::Object_ptr
    Fan_Servant::disconnect (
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

      // Raised whether or not a cookie was given: CookieRequired and NoConnection are declared but
      // not used by this body, because the name is refused first.
      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::CORBA::Object::_nil ());

      KESTO_UNUSED_ARG (ck);
    }

    void
    Fan_Servant::connect_consumer (
    const char * emitter_name,
    ::Components::EventConsumerBase_ptr consumer
    KESTO_ENV_ARG_DECL)
    KESTO_THROW_SPEC ((
    ::CORBA::SystemException,
    ::Components::InvalidName,
    ::Components::AlreadyConnected,
    ::Components::InvalidConnection))
    {
      // The exception type differs from the one for an unknown emitter: null gives BAD_PARAM, any
      // other name gives InvalidName.
      if (emitter_name == 0)
      {
        KESTO_THROW (::CORBA::BAD_PARAM ());
      }

      KESTO_UNUSED_ARG (consumer);
      KESTO_THROW (::Components::InvalidName ());
    }

    ::Components::Cookie *
    Fan_Servant::subscribe (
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

      // Acts as the final branch for names that match nothing. An event source added to Fan has to
      // be tested and returned before this point.
      KESTO_THROW_RETURN (::Components::InvalidName (), 0);
    }

    ::Components::EventConsumerBase_ptr
    Fan_Servant::unsubscribe (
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

      // The name alone decides the outcome, so a valid looking cookie does not change the result.
      KESTO_THROW_RETURN (
      ::Components::InvalidName (),
      ::Components::EventConsumerBase::_nil ());
    }

    CORBA::Object_ptr
    Fan_Servant::get_facet_executor (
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

       // An unknown facet is not an error here: a lookup of "x" returns nil, while a null name has
       // already raised BAD_PARAM.
       return CORBA::Object::_nil ();
    }

    // Supported operations.

    // Component attribute operations.

    // Private method to populate the port tables.
    void
    Fan_Servant::populate_port_tables (
    KESTO_ENV_SINGLE_ARG_DECL)
    KESTO_THROW_SPEC ((CORBA::SystemException))
    {
      // Adds no entry to a port table. An exception thrown by code added here would be caught by
      // the empty handler in the constructor, and so would not reach whoever created the servant.
      KESTO_ENV_ARG_NOT_USED;
      ::CORBA::Object_var obj_var;
      ::Components::EventConsumerBase_var ecb_var;
    }

    // The container goes to both bases, while the executor and the instance name go only to
    // home_svnt_base.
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
      // Tests the pointer before the narrow, so that a missing executor gives 0 without any CORBA
      // call.
      if (p == 0)
      {
        return 0;
      }

      ::Outer::CCM_FanHome_var x =
      ::Outer::CCM_FanHome::_narrow (
      p
      KESTO_ENV_ARG_PARAMETER);
      KESTO_CHECK_RETURN (0);

      // A second test is needed because p may be non-null and still not be a CCM_FanHome, in which
      // case the narrow reports it by returning nil and not by raising an exception.
      if (::CORBA::is_nil (x.in ()))
      {
        return 0;
      }

      // The factory receives the container before the name, but the constructor wants them the
      // other way round. The caller takes over the new object.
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
      // The servant reaches only ctx_svnt_base; Context_Impl_Base works from the home and the
      // container alone.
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
        // A failed cast is reported only as null, so a caller that skips the test would
        // dereference a null pointer when given another component's context.
        return dynamic_cast<Pump_Context *> (p);
      }

      // After construction the servant may be in one of two states: fully set up, or with the
      // executor steps cut short by an exception that the handler below absorbs.
      Pump_Servant::Pump_Servant (
      ::Outer::Inner::CCM_Pump_ptr exe,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c)
        : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base (h, hs, c)),
          comp_svnt_base (exe, h, hs, c),
          ins_name_ (ins_name)
      {
        // Creates one context for each servant. It must stay before the executor is contacted, or
        // set_session_context would be given a pointer that has not been set.
        KESTO_NEW (
        this->context_,
        Pump_Context (h, c, this));

        KESTO_TRY_NEW_ENV
        {
          ::Components::SessionComponent_var scom =
          ::Components::SessionComponent::_narrow (
          exe
          KESTO_ENV_ARG_PARAMETER);
          KESTO_TRY_CHECK;

          if (! ::CORBA::is_nil (scom.in ()))
          {
            // The nil test above guards this call, since SessionComponent is an interface the
            // executor may leave out.
            scom->set_session_context (
            this->context_
            KESTO_ENV_ARG_PARAMETER);
            // Checks for a pending exception before going on, so that a refused context does not
            // lead to port tables being filled. The same check follows each call in this block
            // that can raise.
            KESTO_TRY_CHECK;
          }

          this->populate_port_tables (
          KESTO_ENV_SINGLE_ARG_PARAMETER);
          KESTO_TRY_CHECK;
        }

        // Nothing is logged or rethrown. Anyone looking for the reason why a Pump executor has no
        // context should start with the steps in the block above.
        KESTO_CATCHANY
        {
        }

        KESTO_ENDTRY;
      }

      Pump_Servant::~Pump_Servant (void)
      {
      }

      void
      Pump_Servant::set_attributes (
      const ::Components::ConfigValues &descr
      KESTO_ENV_ARG_DECL)
      {
        KESTO_ENV_EMIT_CODE (KESTO_UNUSED_ARG (KESTO_TRY_ENV));

        // Each entry is visited in sequence order, and duplicates are not detected. If attributes
        // are set here one day, the last of two entries with the same name would win under a plain
        // assignment.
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

      ::Components::Cookie *
      Pump_Servant::connect (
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

        // Both paths of this method raise InvalidName, so a caller cannot tell a null name from an
        // unknown one.
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      CORBA::Object_ptr
      Pump_Servant::disconnect (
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

        // No receptacle holds a connection, so nothing is released and the servant's state is
        // unchanged by the call.
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::CORBA::Object::_nil ());

        KESTO_UNUSED_ARG (ck);
      }

      void
      Pump_Servant::connect_consumer (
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

        KESTO_UNUSED_ARG (consumer);
        // The method returns void, so the plain throw macro is used here in place of the form that
        // also carries a return value.
        KESTO_THROW (::Components::InvalidName ());
      }

      ::Components::Cookie *
      Pump_Servant::subscribe (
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

        // Nothing about the subscriber is recorded before the exception, so a failed call leaves
        // nothing to undo.
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      ::Components::EventConsumerBase_ptr
      Pump_Servant::unsubscribe (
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
      Pump_Servant::get_facet_executor (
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

         // Returned for each non-null name. Nil is a valid answer and not a failure, so do not
         // replace it with an exception unless the callers are changed too.
         return CORBA::Object::_nil ();
      }

      // Supported operations.

      // Component attribute operations.

      // Private method to populate the port tables.
      void
      Pump_Servant::populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL)
      KESTO_THROW_SPEC ((CORBA::SystemException))
      {
        // Runs once per servant, from the constructor. Virtual calls made from here reach no
        // further than Pump_Servant, because classes derived from it are not yet constructed.
        KESTO_ENV_ARG_NOT_USED;
        ::CORBA::Object_var obj_var;
        ::Components::EventConsumerBase_var ecb_var;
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
        // Three cases end with no servant: a null p, an exception from the narrow, and an executor
        // of the wrong kind. The first and last look the same to the caller, as both return 0.
        if (p == 0)
        {
          return 0;
        }

        ::Outer::Inner::CCM_PumpHome_var x =
        ::Outer::Inner::CCM_PumpHome::_narrow (
        p
        KESTO_ENV_ARG_PARAMETER);
        // Keeps a failed narrow apart from a nil one: the exception is dealt with here, and the
        // test below handles only a narrow that completed.
        KESTO_CHECK_RETURN (0);

        if (::CORBA::is_nil (x.in ()))
        {
          return 0;
        }

        // By now x is known to be a CCM_PumpHome, so the servant's constructor needs no nil test
        // of its own.
        return new
        PumpHome_Servant (
        x.in (),
        ins_name,
        c);
      }
    }

    namespace CIDL_FanProcess
    {
      // Belongs to the second set of Fan classes. It serves the same executor interface,
      // ::Outer::CCM_Fan, as Outer::CIDL_FanImpl, but pairs only with the Fan_Servant defined
      // here.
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
        // Fan_Context here is a separate type from the one in Outer::CIDL_FanImpl. A context
        // created by that other namespace gives null, even though both serve a Fan component.
        return dynamic_cast<Fan_Context *> (p);
      }

      // Accepts the same executor type as the servant in CIDL_FanImpl, so the compiler does not
      // notice an executor given to the wrong one of the two; the choice rests with the code that
      // creates the servant.
      Fan_Servant::Fan_Servant (
      ::Outer::CCM_Fan_ptr exe,
      ::Components::CCMHome_ptr h,
      const char *ins_name,
      ::VANTO::Home_Servant_Impl_Base *hs,
      ::VANTO::Session_Container *c)
        : KESTO_NESTED_CLASS (VANTO, Servant_Impl_Base (h, hs, c)),
          comp_svnt_base (exe, h, hs, c),
          ins_name_ (ins_name)
      {
        // Unqualified lookup finds the Fan_Context of this namespace, which expects this servant
        // type. Moving the code to another namespace would change which class is built.
        KESTO_NEW (
        this->context_,
        Fan_Context (h, c, this));

        KESTO_TRY_NEW_ENV
        {
          ::Components::SessionComponent_var scom =
          ::Components::SessionComponent::_narrow (
          exe
          KESTO_ENV_ARG_PARAMETER);
          KESTO_TRY_CHECK;

          if (! ::CORBA::is_nil (scom.in ()))
          {
            // Passes the raw context pointer held in context_, the same one the servant goes on
            // using, so servant and executor share a single context.
            scom->set_session_context (
            this->context_
            KESTO_ENV_ARG_PARAMETER);
            KESTO_TRY_CHECK;
          }

          this->populate_port_tables (
          KESTO_ENV_SINGLE_ARG_PARAMETER);
          KESTO_TRY_CHECK;
        }

        // Ends the error path without passing the exception on, so the servant remains usable for
        // calls that do not need the executor's context.
        KESTO_CATCHANY
        {
        }

        KESTO_ENDTRY;
      }

      Fan_Servant::~Fan_Servant (void)
      {
      }

      void
      Fan_Servant::set_attributes (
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

          // The values are dropped after being read, so a misspelt attribute name in a
          // configuration goes unnoticed.
          KESTO_UNUSED_ARG (descr_name);
          KESTO_UNUSED_ARG (descr_value);
        }
      }

      ::Components::Cookie *
      Fan_Servant::connect (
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

        // Because this refusal does not depend on earlier calls, repeating connect with the same
        // name gives InvalidName again and not AlreadyConnected.
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      CORBA::Object_ptr
      Fan_Servant::disconnect (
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

        // The same result follows for any cookie, null included, as the name is rejected before a
        // cookie could matter.
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::CORBA::Object::_nil ());

        KESTO_UNUSED_ARG (ck);
      }

      void
      Fan_Servant::connect_consumer (
      const char * emitter_name,
      ::Components::EventConsumerBase_ptr consumer
      KESTO_ENV_ARG_DECL)
      KESTO_THROW_SPEC ((
      ::CORBA::SystemException,
      ::Components::InvalidName,
      ::Components::AlreadyConnected,
      ::Components::InvalidConnection))
      {
        // Keep this test ahead of any emitter comparison added later, as a string compare on a
        // null pointer is undefined.
        if (emitter_name == 0)
        {
          KESTO_THROW (::CORBA::BAD_PARAM ());
        }

        KESTO_UNUSED_ARG (consumer);
        KESTO_THROW (::Components::InvalidName ());
      }

      ::Components::Cookie *
      Fan_Servant::subscribe (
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

        // The consumer's reference is not duplicated or kept, so the caller's ownership of it is
        // untouched by the refusal.
        KESTO_THROW_RETURN (::Components::InvalidName (), 0);
      }

      ::Components::EventConsumerBase_ptr
      Fan_Servant::unsubscribe (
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

        // A caller that undoes a subscription should expect this exception, since no subscription
        // could have been made through subscribe.
        KESTO_THROW_RETURN (
        ::Components::InvalidName (),
        ::Components::EventConsumerBase::_nil ());
      }

      CORBA::Object_ptr
      Fan_Servant::get_facet_executor (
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

         // Tells the caller that there is no such facet; only a null name raises an exception in
         // this method.
         return CORBA::Object::_nil ();
      }

      // Supported operations.

      // Component attribute operations.

      // Private method to populate the port tables.
      void
      Fan_Servant::populate_port_tables (
      KESTO_ENV_SINGLE_ARG_DECL)
      KESTO_THROW_SPEC ((CORBA::SystemException))
      {
        // Leaves the port tables as the base classes set them up. If a port is added to Fan, its
        // entry here and its name test in the matching connect or lookup method have to be added
        // together.
        KESTO_ENV_ARG_NOT_USED;
        ::CORBA::Object_var obj_var;
        ::Components::EventConsumerBase_var ecb_var;
      }

      // The executor is expected to be non-nil: the factory below makes sure of that before it
      // calls this constructor, which does not check again.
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

        // Stops an executor that is not a Fan home from being wrapped. It does not tell the two
        // Fan sets apart, because both narrow to ::Outer::CCM_FanHome.
        if (::CORBA::is_nil (x.in ()))
        {
          return 0;
        }

        // Creates the home servant of this namespace and gives it up to the caller, who is then
        // responsible for its lifetime.
        return new
        FanHome_Servant (
        x.in (),
        ins_name,
        c);
      }
    }
  }
}

