#include "ExecImplSource/Stubs.hpp"

using StringLiterals::STRS;

namespace ExecImplSource
{
  // Name printers.
  //
  TypeNameEmitter::
  TypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void TypeNameEmitter::
  traverse (SG::Type& t)
  {
    os << t.scoped_name ();
  }

  SimpleTypeNameEmitter::
  SimpleTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void SimpleTypeNameEmitter::
  traverse (SG::Type& t)
  {
    os << t.name ();
  }

  EnclosingTypeNameEmitter::
  EnclosingTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void EnclosingTypeNameEmitter::
  traverse (SG::Type& t)
  {
    os << t.scoped_name ().scope_name ();
  }


  // Operations.
  //
  OperationWiring::
  OperationWiring (std::ostream& os, TR::NodeDispatcher& o)
      : in_param (os),
        inout_param (os),
        out_param (os),
        in_type (os),
        inout_type (os),
        out_type (os),
        return_type (os),
        exception_name (os)
  {
    in_belongs.node_traverser (in_type);
    inout_belongs.node_traverser (inout_type);
    out_belongs.node_traverser (out_type);

    in_param.edge_traverser (in_belongs);
    inout_param.edge_traverser (inout_belongs);
    out_param.edge_traverser (out_belongs);

    receives.node_traverser (in_param);
    receives.node_traverser (inout_param);
    receives.node_traverser (out_param);

    returns.node_traverser (return_type);
    raises.node_traverser (exception_name);

    o.edge_traverser (receives);
    o.edge_traverser (returns);
    o.edge_traverser (raises);
  }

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
    enclosing_belongs_.node_traverser (enclosing_type_name_);
    simple_belongs_.node_traverser (simple_type_name_);
    belongs_.node_traverser (type_name_);
  }

  void ExecPortsEmitter::
  traverse (SG3::Consumer& p)
  {
    os << "void" << "\n"
       << component_.name () << "_exec_i::push_" << p.name () << " ("
       << "\n";

    TR3::PortDataTemplate<SG3::Consumer>::belongs (p, belongs_);

    os << " * /* ev */" << "\n"
       << STRS[ENV_ARG_DECL_NOT_USED] << ")" << "\n"
       << STRS[EXCP_SNGL] << "\n"
       << "{" << STRS[YCH] << "\n"
       << "}";
  }

  void ExecPortsEmitter::
  traverse (SG3::Provider& p)
  {
    typedef TR3::PortDataTemplate<SG3::Provider> Port;

    Port::belongs (p, enclosing_belongs_);
    os << "::CCM_";
    Port::belongs (p, simple_belongs_);

    os << "_ptr" << "\n"
       << component_.name () << "_exec_i::get_" << p.name () << " (" << "\n"
       << STRS[ENV_SNGL_ARG_DECL_NOT_USED] << ")" << "\n"
       << STRS[EXCP_SNGL] << "\n"
       << "{" << STRS[YCH] << "\n"
       << "return ";

    Port::belongs (p, enclosing_belongs_);
    os << "::CCM_";
    Port::belongs (p, simple_belongs_);

    os << "::_nil ();" << "\n"
       << "}";
  }


  // Interfaces.
  //
  InterfaceEmitter::
  InterfaceEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void InterfaceEmitter::
  traverse (SG::UnconstrainedInterface& i)
  {
    if (!entered_.insert (&i).second) return;

    TR::InterfaceTemplate<SG::UnconstrainedInterface>::traverse (i);
  }
}
