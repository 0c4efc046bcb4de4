#include "ExecImplHeader/Executors.hpp"

namespace ExecImplHeader
{
  ComponentExecImplEmitter::
  ComponentExecImplEmitter (Context& c, SGC::ComponentExecutor& e)
      : EmitterBase (c), exec_ (e)
  {
  }

  void ComponentExecImplEmitter::
  pre (SG3::Component& c)
  {
    // The facet executor classes of the component's provides ports,
    // those of its bases first.
    {
      WithBases<TR3::Component> component;
      TR::Defines defines;
      TR3::PortTemplate<SG3::Provider> provider;
      TR::Belongs belongs;
      FacetEmitter facet (ctx);

      belongs.node_traverser (facet);
      provider.edge_traverser (belongs);
      defines.node_traverser (provider);
      component.edge_traverser (defines);

      component.traverse (c);
    }

    class_head (ctx, c.name ().str (), exec_.name ().str ());

    os << "// Supported or inherited operations." << "\n"
       << "\n";
    {
      WithBases<TR3::Component> component;
      TR::Supports supports;
      MemberDeclarers members (ctx);

      supports.node_traverser (members.interface);
      component.edge_traverser (supports);

      component.traverse (c);
    }

    os << "// Attribute operations." << "\n"
       << "\n";
    {
      WithBases<TR3::Component> component;
      TR::Defines defines;
      AttributeEmitter attribute (ctx);
      ReadOnlyAttributeEmitter read_only_attribute (ctx);

      defines.node_traverser (attribute);
      defines.node_traverser (read_only_attribute);
      component.edge_traverser (defines);

      component.traverse (c);
    }

    os << "// Port operations." << "\n"
       << "\n";
    {
      WithBases<TR3::Component> component;
      TR::Defines defines;
      ExecPortsEmitter ports (ctx);

      defines.node_traverser (ports);
      component.edge_traverser (defines);

      component.traverse (c);
    }

    os << "// Operations from Components::SessionComponent" << "\n"
       << "\n";

    os << "virtual void" << "\n"
       << "set_session_context (" << "\n"
       << STRS[COMP_SC] << "_ptr ctx" << "\n"
       << STRS[ENV_ARG_DECL_WITH_DEFAULTS] << ")" << "\n"
       << STRS[EXCP_START] << "\n"
       << STRS[EXCP_SYS] << "," << "\n"
       << STRS[EXCP_CCM] << "));" << "\n";

    char const* const callbacks[] =
    {
      "vanto_preactivate (",
      "vanto_postactivate (",
      "ccm_activate (",
      "ccm_passivate (",
      "ccm_remove ("
    };

    for (char const* callback : callbacks)
    {
      os << "virtual void" << "\n"
         << callback << "\n"
         << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")" << "\n"
         << STRS[EXCP_START] << "\n"
         << STRS[EXCP_SYS] << "," << "\n"
         << STRS[EXCP_CCM] << "));" << "\n";
    }
  }

  void ComponentExecImplEmitter::
  post (SG3::Component& c)
  {
    os << "protected:" << "\n"
       << c.name () << "_Context *context_;" << "\n"
       << "};";
  }
}
