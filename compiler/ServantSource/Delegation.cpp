/*
 * Writes the parts of a servant's operation that differ little between servants: the call
 * forwarded to the executor and the printers of the signature. The classes hold no text; they
 * write to the stream as the traversal reaches the result, the name, the parameters and the
 * exceptions. Printers have to be wired to an operation emitter before it is walked.
 */
#include "ServantSource/Delegation.hpp"

namespace ServantSource
{
  OpExecReturnEmitter::
  OpExecReturnEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void OpExecReturnEmitter::
  traverse (SG::Type&)
  {
    os << "return this->executor_->";
  }

  void OpExecReturnEmitter::
  traverse (SG::Void&)
  {
    os << "this->executor_->";
  }


  OperationExecEmitter::
  OperationExecEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void OperationExecEmitter::
  name (SG::Operation& o)
  {
    os << CxxName::of (o.name ());
  }

  void OperationExecEmitter::
  receives_pre (SG::Operation&)
  {
    os << " (\n";
  }

  void OperationExecEmitter::
  receives_post (SG::Operation&)
  {
    os << '\n' << Text::ENV_ARG_PARAMETER << ");";
  }

  void OperationExecEmitter::
  receives_none (SG::Operation&)
  {
    os << " (\n" << Text::ENV_SINGLE_ARG_PARAMETER << ");";
  }

  void OperationExecEmitter::
  comma (SG::Operation&)
  {
    os << ",\n";
  }

  void OperationExecEmitter::
  raises (SG::Operation&)
  {
  }


  InterfaceEmitter::
  InterfaceEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void InterfaceEmitter::
  traverse (SG::Interface& i)
  {
    // Recording the interface before walking it keeps shared bases single: if B and C both inherit
    // A and D inherits both, A is reached twice but its members are written once, avoiding
    // duplicate definitions.
    if (!done.insert (&i).second) return;

    Norvane::IDL2::Traversal::InterfaceTemplate<SG::Interface>::traverse (i);
  }


  SignaturePrinters::
  SignaturePrinters (std::ostream& os)
      : in_parameter (os),
        inout_parameter (os),
        out_parameter (os),
        in_type (os),
        inout_type (os),
        out_type (os),
        return_type (os),
        exception (os)
  {
    receives.node_traverser (in_parameter);
    receives.node_traverser (inout_parameter);
    receives.node_traverser (out_parameter);

    // Each direction has its own Belongs edge because in, inout and out arguments of one IDL type
    // are spelled differently in C++.
    in_parameter.edge_traverser (in_belongs);
    inout_parameter.edge_traverser (inout_belongs);
    out_parameter.edge_traverser (out_belongs);

    in_belongs.node_traverser (in_type);
    inout_belongs.node_traverser (inout_type);
    out_belongs.node_traverser (out_type);

    returns.node_traverser (return_type);
    raises.node_traverser (exception);
  }

  void SignaturePrinters::
  wire (Norvane::IDL2::Traversal::NodeDispatcher& operation_emitter)
  {
    operation_emitter.edge_traverser (receives);
    operation_emitter.edge_traverser (returns);
    operation_emitter.edge_traverser (raises);
  }
}
