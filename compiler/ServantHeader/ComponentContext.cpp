/*
 * Writes the context class of a component into the servant header, preceded by the servants of its
 * facets. ContextEmitter::pre writes everything up to the last data member and leaves the class
 * open; post closes it, so the two must be called as a pair. The receptacles and event sources are
 * walked three times, once for each part of the class: public operations, protected connection
 * operations and data members. Each walk uses its own port visitor built on ContextPorts, which
 * prints either a port's type or the consumer of its event type straight to the shared stream.
 */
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
    // Wires one edge traverser to each printer, so that following a port's belongs edge prints its
    // type. The printers write to os, which the EmitterBase part has set by the time the members
    // are built.
    explicit
    ContextPorts (Context& c)
        : EmitterBase (c), printer_ (os), consumer_printer_ (os)
    {
      belongs_.node_traverser (printer_);
      consumer_belongs_.node_traverser (consumer_printer_);
    }

  protected:
    // The port's type as the printer writes it.
    template <typename P>
    void
    type (P& p)
    {
      // Prints at once instead of returning text. Callers therefore end their own output statement
      // before the call and start another after it.
      belongs_.traverse (p.belongs ());
    }

    // The traverser behind type.
    TR::Belongs&
    type_traverser ()
    {
      return belongs_;
    }

    // The scoped name of the consumer interface of the port's event type.
    template <typename P>
    void
    consumer (P& p)
    {
      // Meant for emitters and publishers, whose type is an event type; receptacles use type
      // instead.
      consumer_belongs_.traverse (p.belongs ());
    }

    // The traverser behind consumer.
    TR::Belongs&
    consumer_traverser ()
    {
      return consumer_belongs_;
    }

  private:
    Printer printer_;
    ConsumerTypeNameEmitter consumer_printer_;
    TR::Belongs belongs_;
    TR::Belongs consumer_belongs_;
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
      // For a receptacle r this declares get_connection_r, returning the port's type. The
      // single-argument form of the environment literal is used because no parameter precedes it.
      os << "virtual ";
      type (p);
      os << '\n'
         << "get_connection_" << p.name () << " (\n"
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n"
         << lit (THROW_SPEC_SYSTEM) << ";\n";
    }

    virtual void
    traverse (SG3::MultiUser& p)
    {
      // The return type is named after the port's own scoped name with "Connections" added, not
      // after the port's type, so type is not called here.
      os << "virtual " << CxxName::before (p.scoped_name ())
         << "Connections *\n"
            "get_connections_" << p.name () << " (\n"
         << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n"
         << lit (THROW_SPEC_SYSTEM) << ";\n";
    }

    virtual void
    traverse (SG3::Emitter& p)
    {
      // Emitters and publishers look the same to the executor, a push operation taking the event;
      // they differ only in how consumers are connected and stored.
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
      os << "virtual void\n"
            "push_" << p.name () << " (\n";
      type (p);
      // Nothing is written between the type and ev, so the printer's text must end in a way that
      // lets a name follow. Nor is a comma written after ev: it has to come with the environment
      // literal.
      os << "ev\n"
         << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n"
         << lit (THROW_SPEC_SYSTEM) << ";\n";
    }
  };


  // The operations behind the servant's connect, disconnect, subscribe
  // and unsubscribe, protected; the port types by their scoped names, and
  // those of the consumers of event types.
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
      // Passes the traverser rather than a string, since the type is printed as a side effect of
      // traversal and declare_connection has to decide where it falls.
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
      // What gets connected to an event source is a consumer of the event, so the consumer's name
      // is printed here, not the event type's.
      declare_connection (os, consumer_traverser (), p);
    }

    virtual void
    traverse (SG3::Publisher& p)
    {
      declare_connection (os, consumer_traverser (), p);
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
      os << "// Simplex " << CxxName::of (p.name ()) << " connection.\n";
      // The suffix _var is added directly to the printed name, which is why this visitor uses the
      // plain scoped form and not the in-parameter form. A receptacle r is held in vanto_uses_r_.
      type (p);
      os << "_var\n"
            "vanto_uses_" << p.name () << "_;\n\n";
    }

    virtual void
    traverse (SG3::MultiUser& p)
    {
      // Many connections can be held at once, so the member is a map of references, though it
      // follows the same vanto_uses_ naming as the simplex one.
      os << "// Multiplex " << CxxName::of (p.name ()) << " connection.\n"
            "KESTO_Active_Map_Manager<\n";
      type (p);
      os << "_var>\n"
            "vanto_uses_" << p.name () << "_;\n\n";
    }

    virtual void
    traverse (SG3::Emitter& p)
    {
      // An emitter has a single consumer, hence one reference and no map.
      consumer (p);
      os << "_var\n"
            "vanto_emits_" << p.name () << "_consumer_;\n\n";
    }

    virtual void
    traverse (SG3::Publisher& p)
    {
      // A publisher e gets two maps: vanto_publishes_e_map_ for consumers of its own event type
      // and vanto_publishes_e_generic_map_ for those known only by the consumer base.
      os << "KESTO_Active_Map_Manager<\n";
      consumer (p);
      os << "_var>\n"
            "vanto_publishes_" << p.name () << "_map_;\n\n"
            "KESTO_Active_Map_Manager<\n"
         << lit (EVENT_CONSUMER_BASE) << "_var>\n"
            "vanto_publishes_" << p.name () << "_generic_map_;\n\n";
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
      // This walk has to finish before any text of the context class is written, or the facet
      // servants would land inside that class. The inherits edge leads back to component, so
      // facets of base components at any depth are reached.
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

    // The servant is named below as a template argument and as a friend before its class has been
    // defined, so it is declared first.
    os << "class " << name << "_Servant;\n";

    // Without the option the default "" is compared, which selects the plain context.
    bool upgradeable (cl_.get_value ("custom-container", "") ==
                      "upgradeable");

    // For component C in module M the bases are built from CCM_C_Context in scope M, C_Servant,
    // and C with its _var type. The friend line lets the servant reach the protected parts written
    // further down.
    os << "class " << ctx.export_macro << " " << name << "_Context\n"
          "  : public virtual VANTO::"
       << (upgradeable ? "Upgradeable_" : "") << "Context_Impl<\n"
          "      " << CxxName::of (scope) << "::CCM_" << name
       << "_Context,\n"
          "      " << name << "_Servant,\n"
          "      " << CxxName::of (scoped) << ",\n"
          "      " << CxxName::of (scoped) << "_var\n"
          "    >\n"
          "{" "public:\n"
          "// We will allow the servant glue code we generate to "
          "access our state.\n"
          "friend class " << name << "_Servant;\n";

    // Written in both cases, always naming the plain Context_Impl. Its four arguments must stay
    // the same, in the same order, as those of the base above.
    os << "/// Hack for VC6.\n"
          "typedef VANTO::Context_Impl<\n"
          "    " << CxxName::of (scope) << "::CCM_" << name << "_Context,\n"
          "    " << name << "_Servant,\n"
          "    " << CxxName::of (scoped) << ",\n"
          "    " << CxxName::of (scoped) << "_var\n"
          "  > ctx_svnt_base;\n";

    // Only in this case is Upgradeable_Context_Impl the direct base, so only then does it get a
    // typedef.
    if (upgradeable)
    {
      os << "/// Another hack for VC6.\n"
            "typedef VANTO::Upgradeable_Context_Impl<\n"
            "    " << CxxName::of (scope) << "::CCM_" << name
         << "_Context,\n"
            "    " << name << "_Servant,\n"
            "    " << CxxName::of (scoped) << ",\n"
            "    " << CxxName::of (scoped) << "_var\n"
            "  > ug_ctx_svnt_base;\n";
    }

    os << name << "_Context (\n"
          "::Components::CCMHome_ptr h,\n"
          "::VANTO::Session_Container *c,\n"
       << name << "_Servant *sv);\n"
          "virtual ~" << name << "_Context (void);\n";

    os << "// Operations for " << CxxName::of (name) << " receptacles"
          " and event sources,\n"
          "// defined in " << CxxName::of (scope) << "::CCM_" << name
       << "_Context.\n\n";

    {
      PortsEmitterPublic ports (ctx);
      walk_definitions (c, ports);
    }

    if (upgradeable)
    {
      // The exception list is written out here because throws would also add an empty line after
      // the declaration.
      os << "// Operations defined in " << CxxName::of (scope) << "::CCM_"
         << name << "_Context\n"
            "// that enable component swapping in the container\n\n"
            "virtual " << lit (CONSUMER_DESCRIPTIONS) << " *\n"
            "get_registered_consumers (\n"
            "const char *publisher_name\n"
         << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n"
         << lit (THROW_SPEC_OPEN) << '\n'
         << lit (SYSTEM_EXCEPTION) << ",\n"
         << lit (INVALID_NAME) << ",\n"
         << lit (INVALID_CONNECTION) << "));\n";
    }

    os << "// VANTO-specific.\n\n"
          "static " << name << "_Context *\n"
          "_narrow (\n"
       << lit (SESSION_CONTEXT) << "_ptr p\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ");\n";

    os << "protected:\n"
          "// Methods that manage this component's connections"
          " and consumers.\n\n";

    {
      PortsEmitterProtected ports (ctx);
      walk_definitions (c, ports);
    }

    os << "protected:\n";

    {
      // The members stay protected; the servant gets at them through the friend declaration above.
      PortsEmitterMembers ports (ctx);
      walk_definitions (c, ports);
    }
  }

  void ContextEmitter::
  post (SG3::Component&)
  {
    // No line break follows, so whatever is written next has to begin with its own.
    os << "};";
  }
}
