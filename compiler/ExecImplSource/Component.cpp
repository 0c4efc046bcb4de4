/*
 * Writes the source text for one component: the facet executors that its provides ports call for,
 * then the stub members of its own executor class. The text comes from pre, section by section,
 * and each walk has short-lived traversers in a block of its own. The walks also visit the base
 * components, but what they find there is written as members of the class of the component at
 * hand.
 */
#include "ExecImplSource/Executors.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

using StringLiterals::STRS;

namespace ExecImplSource
{
  ComponentExecImplEmitter::
  ComponentExecImplEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void ComponentExecImplEmitter::
  pre (SG3::Component& c)
  {
    std::string const name (c.name ().str ());

    // The facet executors of the provides ports of the component and its
    // bases, the bases' first.
    {
      TR3::PortTemplate<SG3::Provider> provider;
      TR::Belongs belongs;
      // An interface already recorded in ctx.facets () is skipped, so two ports that provide the
      // same interface lead to one facet executor.
      FacetEmitter facet (ctx);

      belongs.node_traverser (facet);
      provider.edge_traverser (belongs);

      walk_with_bases<TR3::Component, TR::Defines> (c, provider);
    }

    class_head (os, "Component", name);

    os << "// Supported or inherited operations.\n"
          "\n";
    {
      // The owner given here is c, so an operation inherited through a supported interface is
      // still qualified with c's executor name.
      MemberStubs<SG3::Component> members (ctx, c);
      walk_with_bases<TR3::Component, TR::Supports> (c, members.interface);
    }

    os << "// Attribute operations.\n"
          "\n";
    {
      AttributeEmitter<SG3::Component> attribute (ctx, c);
      ReadOnlyAttributeEmitter<SG3::Component> read_only_attribute (ctx, c);

      walk_with_bases<TR3::Component, TR::Defines> (
        c, attribute, read_only_attribute);
    }

    os << "// Port operations.\n"
          "\n";
    {
      // This emitter takes consumes and provides ports and writes nothing for other declarations.
      ExecPortsEmitter ports (ctx, c);
      walk_with_bases<TR3::Component, TR::Defines> (c, ports);
    }

    // The written body stores the narrowed context before it tests it, so context_ is already null
    // when CORBA::INTERNAL is raised.
    os << "// Operations from Components::SessionComponent\n"
          "\n";

    // The container hands in its session context, which the executor
    // keeps as the component's own context.
    os << "void\n"
       << name << "_exec_i::set_session_context (\n"
       << STRS[COMP_SC] << "_ptr ctx\n"
       << STRS[ENV_ARG_DECL] << ")\n"
       << STRS[EXCP_START] << "\n"
       << STRS[EXCP_SYS] << ",\n"
       << STRS[EXCP_CCM] << "))\n"
          "{" "this->context_ =\n"
       << name << "_Context::_narrow (\n"
          "ctx\n"
       << STRS[ENV_ARG_PARAMETER] << ");" "KESTO_CHECK;\n"
          "if (this->context_ == 0)\n"
          "{" "KESTO_THROW (CORBA::INTERNAL ());" "}"
          "}";

    // Each entry ends with its opening parenthesis because the loop goes straight on to the
    // parameter list: for a component Foo the third gives Foo_exec_i::ccm_activate (.
    char const* const callbacks[] =
    {
      "_exec_i::vanto_preactivate (",
      "_exec_i::vanto_postactivate (",
      "_exec_i::ccm_activate (",
      "_exec_i::ccm_passivate (",
      "_exec_i::ccm_remove ("
    };

    for (char const* callback : callbacks)
    {
      os << "void\n"
         << name << callback << "\n"
         << STRS[ENV_SNGL_ARG_DECL_NOT_USED] << ")\n"
         << STRS[EXCP_START] << "\n"
         << STRS[EXCP_SYS] << ",\n"
         << STRS[EXCP_CCM] << "))\n"
            "{" << STRS[YCH] << "}";
    }
  }
}
