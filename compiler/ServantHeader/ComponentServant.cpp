/*
 * Writes the C++ declaration of a component's servant class as text. ServantEmitter::pre opens the
 * class and fills it by walking the same component several times, with a new emitter for each
 * group of members: supported interfaces, ports, attributes, then the port members and helpers of
 * the private part. Between the walks it writes the operations that every servant declares
 * whatever its ports. The emitters write to the stream of the shared context, so the order of the
 * calls is the order of the generated text. post only adds the closing brace, and must therefore
 * follow pre.
 */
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
        : EmitterBase (c),
          scoped_ (os), simple_ (os), stripped_ (os), consumer_ (os)
    {
      // Pairs each Belongs edge with one way of writing a type name. Walking an edge prints the
      // name at once, so an emitter below picks the form it needs by picking the edge.
      scoped_belongs_.node_traverser (scoped_);
      simple_belongs_.node_traverser (simple_);
      stripped_belongs_.node_traverser (stripped_);
      consumer_belongs_.node_traverser (consumer_);
    }

    virtual void
    traverse (SG3::Emitter& p)
    {
      // An event source is connected to a consumer, so the declared argument is the consumer
      // interface of the event type and not the event type itself.
      declare_connection (os, consumer_belongs_, p);
    }

    virtual void
    traverse (SG3::SingleUser& p)
    {
      // The name starts with a space because it is written straight after the _ptr suffix of the
      // argument's type.
      declare_connection (os, scoped_belongs_, p, " c");

      // A receptacle of this kind holds one connection, so the getter returns a single object
      // reference, of the port's own interface type.
      os << "virtual ";
      type (p);
      os << "_ptr\n"
            "get_connection_" << p.name () << " (\n"
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
      throws_system (os);
    }

    virtual void
    traverse (SG3::MultiUser& p)
    {
      declare_connection (os, scoped_belongs_, p, " c");

      // With several connections the getter returns a pointer to a collection. Its type name is
      // the port's scoped name with Connections joined to it: for a port named log it ends in
      // logConnections.
      os << "virtual " << CxxName::before (p.scoped_name ())
         << "Connections *\n"
            "get_connections_" << p.name () << " (\n"
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
      throws_system (os);
    }

    virtual void
    traverse (SG3::Publisher& p)
    {
      declare_connection (os, consumer_belongs_, p);
    }

    // Writes a whole servant class for the event sink, nested in the component's servant class
    // that pre has left open, and then the component's own operation that returns the sink's
    // reference.
    virtual void
    traverse (SG3::Consumer& p)
    {
      // The executor and context of the component that declares the
      // port, a base component for an inherited one.
      SG::ScopedName declarer (p.scoped_name ().scope_name ());
      // For a port ::M::Base::in the declarer is ::M::Base, so dc is Base and ds is ::M, and the
      // executor type below is CCM_Base in module M. Taking the component being walked instead
      // would name the wrong executor for an inherited port.
      SG::SimpleName dc (declarer.simple_name ());
      SG::ScopedName ds (declarer.scope_name ());

      os << "// Servant class for the " << CxxName::of (p.name ())
         << " consumer.\n"
            "class " << ctx.export_macro << " ";
      // The class name joins the event type and the port: event type ::M::Tick on port in gives
      // TickConsumer_in_Servant, derived from POA_M::TickConsumer. The port name keeps the classes
      // apart when two ports consume the same event type.
      simple (p);
      os << "Consumer_" << p.name () << "_Servant\n"
            ": public virtual POA_";
      stripped (p);
      os << "Consumer\n"
            "{" "public:\n";
      simple (p);
      os << "Consumer_" << p.name () << "_Servant (\n"
         << CxxName::of (ds) << "::CCM_" << dc << "_ptr executor,\n"
         << CxxName::of (ds) << "::CCM_" << dc << "_Context_ptr c);\n\n"
            "virtual ~";
      simple (p);
      os << "Consumer_" << p.name () << "_Servant (void);\n\n";

      // The typed push carries the event's simple name in its own name and takes a pointer to the
      // fully scoped type, as in push_Tick with an ::M::Tick argument.
      os << "virtual void\n"
            "push_";
      simple (p);
      os << " (\n";
      type (p);
      os << " *evt\n"
         << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
      throws_system (os);

      os << "// Inherited from " << lit (EVENT_CONSUMER_BASE) << ".\n"
            "virtual void\n"
            "push_event (::Components::EventBase *ev\n"
         << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
      // This push accepts any event through the base type, so unlike the typed one it can be
      // handed an event of the wrong type and has to declare an exception for that.
      throws (os, {BAD_EVENT_TYPE});

      os << "// VANTO-specific in " << lit (EVENT_CONSUMER_BASE) << ".\n"
            "virtual CORBA::Boolean\n"
            "vanto_is_substitutable (\n"
            "const char *event_repo_id\n"
         << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
      throws_system (os);

      os << "// Get component implementation.\n"
            "virtual CORBA::Object_ptr\n"
            "_get_component (\n"
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
      throws_system (os);

      // The constructor takes plain _ptr references, while the members are _var types, which
      // release what they hold when the servant is destroyed.
      os << "protected:\n"
         << CxxName::of (ds) << "::CCM_" << dc << "_var\n"
            "executor_;\n\n"
         << CxxName::of (ds) << "::CCM_" << dc << "_Context_var\n"
            "ctx_;\n\n"
            "};";

      // From here on the text belongs to the component's servant again, since the nested class has
      // just been closed.
      os << "virtual ";
      consumer (p);
      os << "_ptr\n"
            "get_consumer_" << p.name () << " (\n"
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
      throws_system (os);
    }

    virtual void
    traverse (SG3::Provider& p)
    {
      os << "virtual ";
      type (p);
      os << "_ptr\n"
            "provide_" << p.name () << " (\n"
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
      throws_system (os);
    }

  private:
    // Prints the scoped name of the type at the end of the port's Belongs edge: the event type for
    // an event port, the interface for a facet or receptacle.
    template <typename P>
    void
    type (P& p)
    {
      scoped_belongs_.traverse (p.belongs ());
    }

    // Prints the unscoped name, for use inside a longer identifier, where a scope operator could
    // not stand.
    template <typename P>
    void
    simple (P& p)
    {
      simple_belongs_.traverse (p.belongs ());
    }

    // Prints the form that follows POA_ directly. The prefix joins the outermost name, as in
    // POA_M::Tick, so a leading scope operator would break the generated name.
    template <typename P>
    void
    stripped (P& p)
    {
      stripped_belongs_.traverse (p.belongs ());
    }

    template <typename P>
    void
    consumer (P& p)
    {
      consumer_belongs_.traverse (p.belongs ());
    }

  private:
    TypeNameEmitter scoped_;
    SimpleTypeNameEmitter simple_;
    StrippedTypeNameEmitter stripped_;
    ConsumerTypeNameEmitter consumer_;
    TR::Belongs scoped_belongs_;
    TR::Belongs simple_belongs_;
    TR::Belongs stripped_belongs_;
    TR::Belongs consumer_belongs_;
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
        : EmitterBase (c), scoped_ (os), consumer_ (os)
    {
      belongs_.node_traverser (scoped_);
      consumer_belongs_.node_traverser (consumer_);
    }

    virtual void
    traverse (SG3::Consumer& p)
    {
      // The member has the type of the consumer interface, matching what get_consumer_ returns for
      // the same port.
      consumer_belongs_.traverse (p.belongs ());
      os << "_var\n"
            "consumes_" << p.name () << "_;\n\n";
    }

    virtual void
    traverse (SG3::Provider& p)
    {
      belongs_.traverse (p.belongs ());
      os << "_var\n"
            "provide_" << p.name () << "_;\n\n";
    }

  private:
    TypeNameEmitter scoped_;
    ConsumerTypeNameEmitter consumer_;
    TR::Belongs belongs_;
    TR::Belongs consumer_belongs_;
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

    // Both operations here return a general reference type and take the same parameters as the
    // public operation for the port. C++ cannot overload on the result alone, hence the _i suffix.
    virtual void
    traverse (SG3::Consumer& p)
    {
      os << "::Components::EventConsumerBase_ptr\n"
            "get_consumer_" << p.name () << "_i (\n"
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
      throws_system (os);
    }

    virtual void
    traverse (SG3::Provider& p)
    {
      os << "::CORBA::Object_ptr\n"
            "provide_" << p.name () << "_i (\n"
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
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
    // For a component ::M::Sensor, name is Sensor, scope is ::M and relative is the name without
    // its leading scope operator, so that the skeleton below reads POA_M::Sensor and the executor
    // is CCM_Sensor in M.
    SG::SimpleName name (c.name ());
    SG::ScopedName scoped (c.scoped_name ());
    SG::ScopedName scope (scoped.scope_name ());
    SG::Name relative (stripped (scoped));

    // The context class is named without a scope, so its declaration has to come earlier in the
    // generated header, where the servant can see it.
    os << "class " << ctx.export_macro << " " << name << "_Servant\n"
          "  : public virtual VANTO::Servant_Impl<\n"
          "      POA_" << CxxName::of (relative) << ",\n"
          "      " << CxxName::of (scope) << "::CCM_" << name << ",\n"
          "      " << CxxName::of (scope) << "::CCM_" << name << "_var,\n"
          "      " << name << "_Context\n"
          "    >\n"
          "{" "public:\n";

    // The typedef has to name the same specialisation as the base clause above. A change to one
    // argument list must be made in the other too.
    os << "/// Hack for VC6.\n"
          "typedef VANTO::Servant_Impl<\n"
          "    POA_" << CxxName::of (relative) << ",\n"
          "    " << CxxName::of (scope) << "::CCM_" << name << ",\n"
          "    " << CxxName::of (scope) << "::CCM_" << name << "_var,\n"
          "    " << name << "_Context\n"
          "  > comp_svnt_base;\n\n";

    os << name << "_Servant (\n"
       << CxxName::of (scope) << "::CCM_" << name << "_ptr executor,\n"
          "::Components::CCMHome_ptr h,\n"
          "const char *ins_name,\n"
          "::VANTO::Home_Servant_Impl_Base *hs,\n"
          "::VANTO::Session_Container *c);\n\n"
          "virtual ~" << name << "_Servant (void);\n\n";

    // This declaration is ended by hand and carries no exception specification, unlike those
    // finished by throws or throws_system.
    os << "virtual void\n"
          "set_attributes (\n"
          "const ::Components::ConfigValues &descr\n"
       << lit (ENV_ARG_DECL) << ");\n\n";

    os << "// Supported operations.\n\n";

    {
      // The inherits edge leads back to the same traverser, so the walk climbs through the base
      // components and reaches the interfaces that they support as well. One InterfaceDeclarations
      // serves the whole walk and remembers what it has written: an interface supported by both a
      // component and its base is declared once.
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

    os << "// Public port operations.\n\n";

    {
      PortsEmitterPublic ports (ctx);
      walk_definitions (c, ports);
    }

    os << "// Component attribute operations.\n\n";

    {
      // Covers the attributes defined in components; those of supported interfaces were written by
      // the walk above.
      AttributeEmitter attributes (ctx);
      walk_definitions (c, attributes);
    }

    os << "// Operations for Receptacles interface.\n\n";

    // Takes the receptacle's name as a string, beside the typed connect_ operations of the single
    // ports. It has to serve all receptacles, so its exceptions include both ALREADY_CONNECTED,
    // for those with one connection, and EXCEEDED_CONNECTION_LIMIT, for those with several.
    os << "virtual " << lit (COOKIE) << " *\n"
          "connect (\n"
          "const char *name,\n"
          "CORBA::Object_ptr connection\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {INVALID_NAME, INVALID_CONNECTION, ALREADY_CONNECTED,
                 EXCEEDED_CONNECTION_LIMIT});

    // The cookie tells which connection to drop when a receptacle has several, which is why a
    // missing one has its own exception here.
    os << "virtual CORBA::Object_ptr\n"
          "disconnect (\n"
          "const char *name,\n"
       << lit (COOKIE) << " *ck\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {INVALID_NAME, INVALID_CONNECTION, COOKIE_REQUIRED,
                 NO_CONNECTION});

    os << "// Operations for Events interface.\n\n";

    os << "virtual " << lit (COOKIE) << " *\n"
          "subscribe (\n"
          "const char *publisher_name,\n"
       << lit (EVENT_CONSUMER_BASE) << "_ptr subscriber\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {INVALID_NAME, INVALID_CONNECTION,
                 EXCEEDED_CONNECTION_LIMIT});

    os << "virtual " << lit (EVENT_CONSUMER_BASE) << "_ptr\n"
          "unsubscribe (\n"
          "const char *publisher_name,\n"
       << lit (COOKIE) << " *ck\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {INVALID_NAME, INVALID_CONNECTION});

    // Returns no cookie: an emitter has a single consumer, so a second one is refused with
    // ALREADY_CONNECTED and not by a limit as in subscribe.
    os << "virtual void\n"
          "connect_consumer (\n"
          "const char *emitter_name,\n"
       << lit (EVENT_CONSUMER_BASE) << "_ptr consumer\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {INVALID_NAME, ALREADY_CONNECTED, INVALID_CONNECTION});

    os << "// VANTO specific operations on the servant \n";

    os << "CORBA::Object_ptr\n"
          "get_facet_executor (\n"
          "const char *name\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {});

    os << "private:\n\n";

    {
      // Writes data members, one _var for each event sink and facet; the other kinds of port add
      // nothing here.
      PortsEmitterProtected ports (ctx);
      walk_definitions (c, ports);
    }

    os << "const char *ins_name_;\n\n";

    os << "private:\n\n";

    os << "void\n"
          "populate_port_tables (\n"
       << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws_system (os);

    {
      PortsEmitterPrivate ports (ctx);
      walk_definitions (c, ports);
    }
  }

  void ServantEmitter::
  post (SG3::Component&)
  {
    // Closes the class that pre opened.
    os << "};";
  }
}
