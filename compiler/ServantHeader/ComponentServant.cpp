#include "ServantHeader/ComponentServant.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

#include "ServantHeader/Connections.hpp"
#include "ServantHeader/Declarations.hpp"
#include "ServantHeader/TypeNames.hpp"
#include "ServantHeader/Walk.hpp"

using std::endl;

namespace ServantHeader
{
  // The operations of the component's skeleton for each port, with the
  // servant class of each event sink.
  class ServantEmitter::PortsEmitterPublic
    : public TR3::PortDataTemplate<SG3::Emitter>,
      public TR3::PortDataTemplate<SG3::SingleUser>,
      public TR3::PortDataTemplate<SG3::MultiUser>,
      public TR3::PortDataTemplate<SG3::Publisher>,
      public TR3::PortDataTemplate<SG3::Consumer>,
      public TR3::PortDataTemplate<SG3::Provider>,
      public EmitterBase
  {
  public:
    explicit
    PortsEmitterPublic (Context& c)
        : EmitterBase (c), scoped_ (os), simple_ (os), stripped_ (os)
    {
      scoped_belongs_.node_traverser (scoped_);
      simple_belongs_.node_traverser (simple_);
      stripped_belongs_.node_traverser (stripped_);
    }

    virtual void
    traverse (SG3::Emitter& p)
    {
      declare_connection (os, scoped_belongs_, p);
    }

    virtual void
    traverse (SG3::SingleUser& p)
    {
      declare_connection (os, scoped_belongs_, p, " c");

      os << "virtual ";
      type (p);
      os << "_ptr" << endl
         << "get_connection_" << p.name () << " (" << endl
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
      throws_system (os);
    }

    virtual void
    traverse (SG3::MultiUser& p)
    {
      declare_connection (os, scoped_belongs_, p, " c");

      os << "virtual " << p.scoped_name () << "Connections *" << endl
         << "get_connections_" << p.name () << " (" << endl
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
      throws_system (os);
    }

    virtual void
    traverse (SG3::Publisher& p)
    {
      declare_connection (os, scoped_belongs_, p);
    }

    virtual void
    traverse (SG3::Consumer& p)
    {
      // The executor and context of the component that declares the
      // port, a base component for an inherited one.
      SG::ScopedName declarer (p.scoped_name ().scope_name ());
      SG::SimpleName dc (declarer.simple_name ());
      SG::ScopedName ds (declarer.scope_name ());

      os << "// Servant class for the " << p.name () << " consumer." << endl
         << "class " << ctx.export_macro << " ";
      simple (p);
      os << "Consumer_" << p.name () << "_Servant" << endl
         << ": public virtual POA_";
      stripped (p);
      os << "Consumer" << endl
         << "{" << "public:" << endl;
      simple (p);
      os << "Consumer_" << p.name () << "_Servant (" << endl
         << ds << "::CCM_" << dc << "_ptr executor," << endl
         << ds << "::CCM_" << dc << "_Context_ptr c);" << endl
         << endl
         << "virtual ~";
      simple (p);
      os << "Consumer_" << p.name () << "_Servant (void);" << endl
         << endl;

      os << "virtual void" << endl
         << "push_";
      simple (p);
      os << " (" << endl;
      type (p);
      os << " *evt" << endl
         << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
      throws_system (os);

      os << "// Inherited from " << lit (EVENT_CONSUMER_BASE) << "." << endl
         << "virtual void" << endl
         << "push_event (::Components::EventBase *ev" << endl
         << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
      throws (os, {BAD_EVENT_TYPE});

      os << "// VANTO-specific in " << lit (EVENT_CONSUMER_BASE) << "."
         << endl
         << "virtual CORBA::Boolean" << endl
         << "vanto_is_substitutable (" << endl
         << "const char *event_repo_id" << endl
         << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
      throws_system (os);

      os << "// Get component implementation." << endl
         << "virtual CORBA::Object_ptr" << endl
         << "_get_component (" << endl
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
      throws_system (os);

      os << "protected:" << endl
         << ds << "::CCM_" << dc << "_var" << endl
         << "executor_;" << endl
         << endl
         << ds << "::CCM_" << dc << "_Context_var" << endl
         << "ctx_;" << endl
         << endl
         << "};";

      os << "virtual ";
      type (p);
      os << "Consumer_ptr" << endl
         << "get_consumer_" << p.name () << " (" << endl
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
      throws_system (os);
    }

    virtual void
    traverse (SG3::Provider& p)
    {
      os << "virtual ";
      type (p);
      os << "_ptr" << endl
         << "provide_" << p.name () << " (" << endl
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
      throws_system (os);
    }

  private:
    template <typename P>
    void
    type (P& p)
    {
      scoped_belongs_.traverse (p.belongs ());
    }

    template <typename P>
    void
    simple (P& p)
    {
      simple_belongs_.traverse (p.belongs ());
    }

    template <typename P>
    void
    stripped (P& p)
    {
      stripped_belongs_.traverse (p.belongs ());
    }

  private:
    TypeNameEmitter scoped_;
    SimpleTypeNameEmitter simple_;
    StrippedTypeNameEmitter stripped_;
    TR::Belongs scoped_belongs_;
    TR::Belongs simple_belongs_;
    TR::Belongs stripped_belongs_;
  };


  // The references the servant keeps of its facets and event sinks.
  class ServantEmitter::PortsEmitterProtected
    : public TR3::PortDataTemplate<SG3::Consumer>,
      public TR3::PortDataTemplate<SG3::Provider>,
      public EmitterBase
  {
  public:
    explicit
    PortsEmitterProtected (Context& c)
        : EmitterBase (c), scoped_ (os)
    {
      belongs_.node_traverser (scoped_);
    }

    virtual void
    traverse (SG3::Consumer& p)
    {
      belongs_.traverse (p.belongs ());
      os << "Consumer_var" << endl
         << "consumes_" << p.name () << "_;" << endl
         << endl;
    }

    virtual void
    traverse (SG3::Provider& p)
    {
      belongs_.traverse (p.belongs ());
      os << "_var" << endl
         << "provide_" << p.name () << "_;" << endl
         << endl;
    }

  private:
    TypeNameEmitter scoped_;
    TR::Belongs belongs_;
  };


  // The operations that make the objects of facets and event sinks.
  class ServantEmitter::PortsEmitterPrivate
    : public TR3::PortDataTemplate<SG3::Consumer>,
      public TR3::PortDataTemplate<SG3::Provider>,
      public EmitterBase
  {
  public:
    explicit
    PortsEmitterPrivate (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    traverse (SG3::Consumer& p)
    {
      os << "::Components::EventConsumerBase_ptr" << endl
         << "get_consumer_" << p.name () << "_i (" << endl
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
      throws_system (os);
    }

    virtual void
    traverse (SG3::Provider& p)
    {
      os << "::CORBA::Object_ptr" << endl
         << "provide_" << p.name () << "_i (" << endl
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
      throws_system (os);
    }
  };


  ServantEmitter::
  ServantEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void ServantEmitter::
  pre (SG3::Component& c)
  {
    SG::SimpleName name (c.name ());
    SG::ScopedName scoped (c.scoped_name ());
    SG::ScopedName scope (scoped.scope_name ());
    SG::Name relative (stripped (scoped));

    os << "class " << ctx.export_macro << " " << name << "_Servant" << endl
       << "  : public virtual VANTO::Servant_Impl<" << endl
       << "      POA_" << relative << "," << endl
       << "      " << scope << "::CCM_" << name << "," << endl
       << "      " << scope << "::CCM_" << name << "_var," << endl
       << "      " << name << "_Context" << endl
       << "    >" << endl
       << "{" << "public:" << endl;

    os << "/// Hack for VC6." << endl
       << "typedef VANTO::Servant_Impl<" << endl
       << "    POA_" << relative << "," << endl
       << "    " << scope << "::CCM_" << name << "," << endl
       << "    " << scope << "::CCM_" << name << "_var," << endl
       << "    " << name << "_Context" << endl
       << "  > comp_svnt_base;" << endl
       << endl;

    os << name << "_Servant (" << endl
       << scope << "::CCM_" << name << "_ptr executor," << endl
       << "::Components::CCMHome_ptr h," << endl
       << "const char *ins_name," << endl
       << "::VANTO::Home_Servant_Impl_Base *hs," << endl
       << "::VANTO::Session_Container *c);" << endl
       << endl
       << "virtual ~" << name << "_Servant (void);" << endl
       << endl;

    os << "virtual void" << endl
       << "set_attributes (" << endl
       << "const ::Components::ConfigValues &descr" << endl
       << lit (ENV_ARG_DECL) << ");" << endl
       << endl;

    os << "// Supported operations." << endl
       << endl;

    {
      TR3::Component component;
      TR::Inherits inherits;
      TR::Supports supports;
      InterfaceDeclarations declarations (ctx);

      component.edge_traverser (inherits);
      component.edge_traverser (supports);
      inherits.node_traverser (component);
      supports.node_traverser (declarations.interface ());

      component.traverse (c);
    }

    os << "// Public port operations." << endl
       << endl;

    {
      PortsEmitterPublic ports (ctx);
      walk_definitions (c, ports);
    }

    os << "// Component attribute operations." << endl
       << endl;

    {
      AttributeEmitter attributes (ctx);
      walk_definitions (c, attributes);
    }

    os << "// Operations for Receptacles interface." << endl
       << endl;

    os << "virtual " << lit (COOKIE) << " *" << endl
       << "connect (" << endl
       << "const char *name," << endl
       << "CORBA::Object_ptr connection" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {INVALID_NAME, INVALID_CONNECTION, ALREADY_CONNECTED,
                 EXCEEDED_CONNECTION_LIMIT});

    os << "virtual CORBA::Object_ptr" << endl
       << "disconnect (" << endl
       << "const char *name," << endl
       << lit (COOKIE) << " *ck" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {INVALID_NAME, INVALID_CONNECTION, COOKIE_REQUIRED,
                 NO_CONNECTION});

    os << "// Operations for Events interface." << endl
       << endl;

    os << "virtual " << lit (COOKIE) << " *" << endl
       << "subscribe (" << endl
       << "const char *publisher_name," << endl
       << lit (EVENT_CONSUMER_BASE) << "_ptr subscriber" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {INVALID_NAME, INVALID_CONNECTION,
                 EXCEEDED_CONNECTION_LIMIT});

    os << "virtual " << lit (EVENT_CONSUMER_BASE) << "_ptr" << endl
       << "unsubscribe (" << endl
       << "const char *publisher_name," << endl
       << lit (COOKIE) << " *ck" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {INVALID_NAME, INVALID_CONNECTION});

    os << "virtual void" << endl
       << "connect_consumer (" << endl
       << "const char *emitter_name," << endl
       << lit (EVENT_CONSUMER_BASE) << "_ptr consumer" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {INVALID_NAME, ALREADY_CONNECTED, INVALID_CONNECTION});

    os << "// VANTO specific operations on the servant " << endl;

    os << "CORBA::Object_ptr" << endl
       << "get_facet_executor (" << endl
       << "const char *name" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {});

    os << "private:" << endl
       << endl;

    {
      PortsEmitterProtected ports (ctx);
      walk_definitions (c, ports);
    }

    os << "const char *ins_name_;" << endl
       << endl;

    os << "private:" << endl
       << endl;

    os << "void" << endl
       << "populate_port_tables (" << endl
       << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws_system (os);

    {
      PortsEmitterPrivate ports (ctx);
      walk_definitions (c, ports);
    }
  }

  void ServantEmitter::
  post (SG3::Component&)
  {
    os << "};";
  }
}
