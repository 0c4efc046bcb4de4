#include "ServantHeader/ComponentContext.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

#include "TypeNameEmitter.hpp"

#include "ServantHeader/Connections.hpp"
#include "ServantHeader/Facet.hpp"
#include "ServantHeader/TypeNames.hpp"
#include "ServantHeader/Walk.hpp"

using std::endl;

namespace ServantHeader
{
  // The ports a context serves: receptacles and event sources.
  template <typename Printer>
  class ContextPorts
    : public TR3::PortDataTemplate<SG3::Emitter>,
      public TR3::PortDataTemplate<SG3::SingleUser>,
      public TR3::PortDataTemplate<SG3::MultiUser>,
      public TR3::PortDataTemplate<SG3::Publisher>,
      public EmitterBase
  {
  public:
    explicit
    ContextPorts (Context& c)
        : EmitterBase (c), printer_ (os)
    {
      belongs_.node_traverser (printer_);
    }

  protected:
    // The port's type as the printer writes it.
    template <typename P>
    void
    type (P& p)
    {
      belongs_.traverse (p.belongs ());
    }

    // The traverser behind type.
    TR::Belongs&
    type_traverser ()
    {
      return belongs_;
    }

  private:
    Printer printer_;
    TR::Belongs belongs_;
  };


  // The operations that the executor calls, public; the port types in
  // their in-parameter form.
  class ContextEmitter::PortsEmitterPublic
    : public ContextPorts< ::INArgTypeNameEmitter>
  {
  public:
    explicit
    PortsEmitterPublic (Context& c)
        : ContextPorts< ::INArgTypeNameEmitter> (c)
    {
    }

    virtual void
    traverse (SG3::SingleUser& p)
    {
      os << "virtual ";
      type (p);
      os << endl
         << "get_connection_" << p.name () << " (" << endl
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl
         << lit (THROW_SPEC_SYSTEM) << ";" << endl;
    }

    virtual void
    traverse (SG3::MultiUser& p)
    {
      os << "virtual " << p.scoped_name () << "Connections *" << endl
         << "get_connections_" << p.name () << " (" << endl
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl
         << lit (THROW_SPEC_SYSTEM) << ";" << endl;
    }

    virtual void
    traverse (SG3::Emitter& p)
    {
      push (p);
    }

    virtual void
    traverse (SG3::Publisher& p)
    {
      push (p);
    }

  private:
    template <typename P>
    void
    push (P& p)
    {
      os << "virtual void" << endl
         << "push_" << p.name () << " (" << endl;
      type (p);
      os << "ev" << endl
         << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl
         << lit (THROW_SPEC_SYSTEM) << ";" << endl;
    }
  };


  // The operations behind the servant's connect, disconnect, subscribe
  // and unsubscribe, protected; the port types by their scoped names.
  class ContextEmitter::PortsEmitterProtected
    : public ContextPorts<TypeNameEmitter>
  {
  public:
    explicit
    PortsEmitterProtected (Context& c)
        : ContextPorts<TypeNameEmitter> (c)
    {
    }

    virtual void
    traverse (SG3::SingleUser& p)
    {
      declare_connection (os, type_traverser (), p, "");
    }

    virtual void
    traverse (SG3::MultiUser& p)
    {
      declare_connection (os, type_traverser (), p, "");
    }

    virtual void
    traverse (SG3::Emitter& p)
    {
      declare_connection (os, type_traverser (), p);
    }

    virtual void
    traverse (SG3::Publisher& p)
    {
      declare_connection (os, type_traverser (), p);
    }
  };


  // The data members that hold the connections.
  class ContextEmitter::PortsEmitterMembers
    : public ContextPorts<TypeNameEmitter>
  {
  public:
    explicit
    PortsEmitterMembers (Context& c)
        : ContextPorts<TypeNameEmitter> (c)
    {
    }

    virtual void
    traverse (SG3::SingleUser& p)
    {
      os << "// Simplex " << p.name () << " connection." << endl;
      type (p);
      os << "_var" << endl
         << "vanto_uses_" << p.name () << "_;" << endl
         << endl;
    }

    virtual void
    traverse (SG3::MultiUser& p)
    {
      os << "// Multiplex " << p.name () << " connection." << endl
         << "KESTO_Active_Map_Manager<" << endl;
      type (p);
      os << "_var>" << endl
         << "vanto_uses_" << p.name () << "_;" << endl
         << endl;
    }

    virtual void
    traverse (SG3::Emitter& p)
    {
      type (p);
      os << "Consumer_var" << endl
         << "vanto_emits_" << p.name () << "_consumer_;" << endl
         << endl;
    }

    virtual void
    traverse (SG3::Publisher& p)
    {
      os << "KESTO_Active_Map_Manager<" << endl;
      type (p);
      os << "Consumer_var>" << endl
         << "vanto_publishes_" << p.name () << "_map_;" << endl
         << endl
         << "KESTO_Active_Map_Manager<" << endl
         << lit (EVENT_CONSUMER_BASE) << "_var>" << endl
         << "vanto_publishes_" << p.name () << "_generic_map_;" << endl
         << endl;
    }
  };


  ContextEmitter::
  ContextEmitter (Context& c, CommandLine const& cl)
      : EmitterBase (c), cl_ (cl)
  {
  }

  void ContextEmitter::
  pre (SG3::Component& c)
  {
    // The facet servants of the ports, the bases' first.
    {
      TR3::Component component;
      TR::Defines defines;
      TR::Inherits inherits;
      TR3::PortTemplate<SG3::Provider> provider;
      TR::Belongs belongs;
      FacetEmitter facet (ctx);

      component.edge_traverser (defines);
      component.edge_traverser (inherits);
      inherits.node_traverser (component);
      defines.node_traverser (provider);
      provider.edge_traverser (belongs);
      belongs.node_traverser (facet);

      component.traverse (c);
    }

    SG::SimpleName name (c.name ());
    SG::ScopedName scoped (c.scoped_name ());
    SG::ScopedName scope (scoped.scope_name ());

    os << "class " << name << "_Servant;" << endl;

    bool upgradeable (cl_.get_value ("custom-container", "") ==
                      "upgradeable");

    os << "class " << ctx.export_macro << " " << name << "_Context" << endl
       << "  : public virtual VANTO::"
       << (upgradeable ? "Upgradeable_" : "") << "Context_Impl<" << endl
       << "      " << scope << "::CCM_" << name << "_Context," << endl
       << "      " << name << "_Servant," << endl
       << "      " << scoped << "," << endl
       << "      " << scoped << "_var" << endl
       << "    >" << endl
       << "{" << "public:" << endl
       << "// We will allow the servant glue code we generate to "
       << "access our state." << endl
       << "friend class " << name << "_Servant;" << endl;

    os << "/// Hack for VC6." << endl
       << "typedef VANTO::Context_Impl<" << endl
       << "    " << scope << "::CCM_" << name << "_Context," << endl
       << "    " << name << "_Servant," << endl
       << "    " << scoped << "," << endl
       << "    " << scoped << "_var" << endl
       << "  > ctx_svnt_base;" << endl;

    if (upgradeable)
    {
      os << "/// Another hack for VC6." << endl
         << "typedef VANTO::Upgradeable_Context_Impl<" << endl
         << "    " << scope << "::CCM_" << name << "_Context," << endl
         << "    " << name << "_Servant," << endl
         << "    " << scoped << "," << endl
         << "    " << scoped << "_var" << endl
         << "  > ug_ctx_svnt_base;" << endl;
    }

    os << name << "_Context (" << endl
       << "::Components::CCMHome_ptr h," << endl
       << "::VANTO::Session_Container *c," << endl
       << name << "_Servant *sv);" << endl
       << "virtual ~" << name << "_Context (void);" << endl;

    os << "// Operations for " << name << " receptacles"
       << " and event sources," << endl
       << "// defined in " << scope << "::CCM_" << name << "_Context."
       << endl
       << endl;

    {
      PortsEmitterPublic ports (ctx);
      walk_definitions (c, ports);
    }

    if (upgradeable)
    {
      os << "// Operations defined in " << scope << "::CCM_" << name
         << "_Context" << endl
         << "// that enable component swapping in the container" << endl
         << endl
         << "virtual " << lit (CONSUMER_DESCRIPTIONS) << " *" << endl
         << "get_registered_consumers (" << endl
         << "const char *publisher_name" << endl
         << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl
         << lit (THROW_SPEC_OPEN) << endl
         << lit (SYSTEM_EXCEPTION) << "," << endl
         << lit (INVALID_NAME) << "," << endl
         << lit (INVALID_CONNECTION) << "));" << endl;
    }

    os << "// VANTO-specific." << endl
       << endl
       << "static " << name << "_Context *" << endl
       << "_narrow (" << endl
       << lit (SESSION_CONTEXT) << "_ptr p" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ");" << endl;

    os << "protected:" << endl
       << "// Methods that manage this component's connections"
       << " and consumers." << endl
       << endl;

    {
      PortsEmitterProtected ports (ctx);
      walk_definitions (c, ports);
    }

    os << "protected:" << endl;

    {
      PortsEmitterMembers ports (ctx);
      walk_definitions (c, ports);
    }
  }

  void ContextEmitter::
  post (SG3::Component&)
  {
    os << "};";
  }
}
