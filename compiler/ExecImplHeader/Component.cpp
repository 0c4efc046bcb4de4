/*
 * Writes the class that implements a component's executor. The facet executor classes come first,
 * then pre opens the component's class and declares supported operations, attributes, port
 * operations and container callbacks; post adds the context member and closes the class. The walks
 * take in the component's bases as well, because the class has to implement what they declare.
 */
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
      // These are complete classes, so they must be written before class_head opens the
      // component's own; any later and they would be nested inside it.
      TR3::PortTemplate<SG3::Provider> provider;
      TR::Belongs belongs;
      FacetEmitter facet (ctx);

      belongs.node_traverser (facet);
      provider.edge_traverser (belongs);

      walk_with_bases<TR3::Component, TR::Defines> (c, provider);
    }

    class_head (ctx, c.name ().str (), CxxName::spelled (exec_.name ()));

    os << "// Supported or inherited operations.\n"
          "\n";
    {
      // One set of declarers serves the component and all its bases, so an interface supported by
      // both is declared once.
      MemberDeclarers members (ctx);
      walk_with_bases<TR3::Component, TR::Supports> (c, members.interface);
    }

    os << "// Attribute operations.\n"
          "\n";
    {
      AttributeEmitter attribute (ctx);
      ReadOnlyAttributeEmitter read_only_attribute (ctx);

      walk_with_bases<TR3::Component, TR::Defines> (
        c, attribute, read_only_attribute);
    }

    os << "// Port operations.\n"
          "\n";
    {
      ExecPortsEmitter ports (ctx);
      walk_with_bases<TR3::Component, TR::Defines> (c, ports);
    }

    os << "// Operations from Components::SessionComponent\n"
          "\n";

    os << "virtual void\n"
          "set_session_context (\n"
       << STRS[COMP_SC] << "_ptr ctx\n"
       << STRS[ENV_ARG_DECL_WITH_DEFAULTS] << ")\n"
       << STRS[EXCP_START] << "\n"
       << STRS[EXCP_SYS] << ",\n"
       << STRS[EXCP_CCM] << "));\n";

    // Each entry ends with its open parenthesis; the loop supplies the argument, the closing one
    // and the exception list.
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
      os << "virtual void\n"
         << callback << "\n"
         << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")\n"
         << STRS[EXCP_START] << "\n"
         << STRS[EXCP_SYS] << ",\n"
         << STRS[EXCP_CCM] << "));\n";
    }
  }

  void ComponentExecImplEmitter::
  post (SG3::Component& c)
  {
    os << "protected:\n"
       << c.name () << "_Context *context_;\n"
          "};";
  }
}
