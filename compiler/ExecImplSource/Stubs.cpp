/*
 * Writes the default return statement of an operation and the stubs of consumes and provides
 * ports. Type names are not built as strings: a traverser sent along an edge writes its form of
 * the name straight to the stream, so the order of calls is the order of the text.
 */
#include "ExecImplSource/Stubs.hpp"

using StringLiterals::STRS;

namespace ExecImplSource
{
  // Operations.
  //
  void
  null_return (std::ostream& os, SG::Operation& o)
  {
    // Only the return type is wired: parameters and exceptions find no
    // traverser.
    TR::OperationTemplate<SG::Operation> operation;
    TR::Belongs returns;
    NullReturnEmitter null_return (os);

    returns.node_traverser (null_return);
    operation.edge_traverser (returns);

    operation.traverse (o);
  }


  // Ports.
  //
  ExecPortsEmitter::
  ExecPortsEmitter (Context& c, SG3::Component& component)
      : EmitterBase (c),
        enclosing_type_name_ (c.os ()),
        simple_type_name_ (c.os ()),
        type_name_ (c.os ()),
        component_ (component)
  {
    // Three edges give three forms of a port's type: its scope, its simple name and the whole
    // name.
    enclosing_belongs_.node_traverser (enclosing_type_name_);
    simple_belongs_.node_traverser (simple_type_name_);
    belongs_.node_traverser (type_name_);
  }

  void ExecPortsEmitter::
  traverse (SG3::Consumer& p)
  {
    os << "void\n"
       << component_.name () << "_exec_i::push_" << p.name () << " ("
          "\n";

    // Both port bases offer belongs, so the call has to name the one it means.
    TR3::PortDataTemplate<SG3::Consumer>::belongs (p, belongs_);

    os << " * /* ev */\n"
       << STRS[ENV_ARG_DECL_NOT_USED] << ")\n"
       << STRS[EXCP_SNGL] << "\n"
          "{" << STRS[YCH] << "\n"
          "}";
  }

  void ExecPortsEmitter::
  traverse (SG3::Provider& p)
  {
    typedef TR3::PortDataTemplate<SG3::Provider> Port;

    // The CCM_ prefix belongs on the last part of the name, so scope and simple name are written
    // separately: Foo in module M ends in ::CCM_Foo, followed by _ptr here and by ::_nil () in the
    // return statement.
    Port::belongs (p, enclosing_belongs_);
    os << "::CCM_";
    Port::belongs (p, simple_belongs_);

    os << "_ptr\n"
       << component_.name () << "_exec_i::get_" << p.name () << " (\n"
       << STRS[ENV_SNGL_ARG_DECL_NOT_USED] << ")\n"
       << STRS[EXCP_SNGL] << "\n"
          "{" << STRS[YCH] << "\n"
          "return ";

    Port::belongs (p, enclosing_belongs_);
    os << "::CCM_";
    Port::belongs (p, simple_belongs_);

    os << "::_nil ();\n"
          "}";
  }
}
