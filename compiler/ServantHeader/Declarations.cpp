/*
 * Implements the traversers that turn IDL operations and attributes into C++ member function
 * declarations. A traverser writes its fixed text in callbacks such as pre, name and post, while
 * type and exception names come from name emitters reached over the edges wired in the
 * constructors. InterfaceDeclarations joins these parts, so that handing it an interface prints
 * the members of that interface and its bases. A read-write attribute takes two walks, one for the
 * getter and one for the setter.
 */
#include "ServantHeader/Declarations.hpp"

using std::endl;

namespace ServantHeader
{
  // OperationEmitter
  //
  OperationEmitter::
  OperationEmitter (Context& c)
      : SignatureDeclaration<SG::Operation> (c)
  {
  }

  void OperationEmitter::
  name (SG::Operation& o)
  {
    // The line break ends the line that holds virtual and the result type; the parameter list is
    // opened by the receives callbacks.
    os << '\n' << CxxName::of (o.name ());
  }


  // OperationNetwork
  //
  OperationNetwork::
  OperationNetwork (std::ostream& os)
      : in_ (os), inout_ (os), out_ (os),
        return_type_ (os), exception_name_ (os),
        in_type_ (os), inout_type_ (os), out_type_ (os)
  {
    // One Receives edge serves all three directions, and the kind of the parameter node selects
    // the emitter.
    receives_.node_traverser (in_);
    receives_.node_traverser (inout_);
    receives_.node_traverser (out_);

    returns_.node_traverser (return_type_);
    raises_.node_traverser (exception_name_);

    // Each direction needs its own type emitter because the C++ mapping differs: a string is const
    // char * as an in argument but char *& as an inout one.
    in_.edge_traverser (in_belongs_);
    inout_.edge_traverser (inout_belongs_);
    out_.edge_traverser (out_belongs_);

    in_belongs_.node_traverser (in_type_);
    inout_belongs_.node_traverser (inout_type_);
    out_belongs_.node_traverser (out_type_);
  }

  void OperationNetwork::
  wire (Norvane::IDL2::Traversal::NodeDispatcher& operation)
  {
    operation.edge_traverser (receives_);
    operation.edge_traverser (returns_);
    operation.edge_traverser (raises_);
  }


  // AttributeEmitter
  //
  AttributeEmitter::
  AttributeEmitter (Context& c)
      : EmitterBase (c), return_type_ (os), exception_name_ (os)
  {
    // This edge is not wired to the emitter itself; getter_pre walks it by hand to put the result
    // type before the name.
    belongs_.node_traverser (return_type_);
    edge_traverser (get_raises_);
    get_raises_.node_traverser (exception_name_);
  }

  void AttributeEmitter::
  getter_pre (SG::Attribute& a)
  {
    os << "virtual ";
    belongs_.traverse (a.belongs ());
    os << '\n';
  }

  void AttributeEmitter::
  getter_name (SG::Attribute& a)
  {
    os << CxxName::of (a.name ()) << " (\n"
       << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
  }

  void AttributeEmitter::
  raises_pre ()
  {
    // Ends in a comma, so it fits only where at least one declared exception follows;
    // get_raises_none handles the empty case. The opening literal must leave two parentheses open,
    // which get_raises_post closes.
    os << lit (THROW_SPEC_OPEN) << '\n' << lit (SYSTEM_EXCEPTION) << ",\n";
  }

  void AttributeEmitter::
  pre (SG::ReadAttribute& a)
  {
    getter_pre (a);
  }

  void AttributeEmitter::
  name (SG::ReadAttribute& a)
  {
    getter_name (a);
  }

  void AttributeEmitter::
  get_raises_none (SG::ReadAttribute&)
  {
    os << lit (THROW_SPEC_SYSTEM);
  }

  void AttributeEmitter::
  get_raises_pre (SG::ReadAttribute&)
  {
    raises_pre ();
  }

  void AttributeEmitter::
  get_raises_post (SG::ReadAttribute&)
  {
    os << "))";
  }

  void AttributeEmitter::
  comma (SG::ReadAttribute&)
  {
    os << ",\n";
  }

  void AttributeEmitter::
  post (SG::ReadAttribute&)
  {
    os << ";\n\n";
  }

  void AttributeEmitter::
  pre (SG::ReadWriteAttribute& a)
  {
    getter_pre (a);
  }

  void AttributeEmitter::
  name (SG::ReadWriteAttribute& a)
  {
    getter_name (a);
  }

  void AttributeEmitter::
  get_raises_none (SG::ReadWriteAttribute&)
  {
    os << lit (THROW_SPEC_SYSTEM);
  }

  void AttributeEmitter::
  get_raises_pre (SG::ReadWriteAttribute&)
  {
    raises_pre ();
  }

  void AttributeEmitter::
  get_raises_post (SG::ReadWriteAttribute&)
  {
    os << "))";
  }

  // Left empty so that the setter's exceptions do not end up in the getter's declaration.
  void AttributeEmitter::
  set_raises (SG::ReadWriteAttribute&)
  {
  }

  void AttributeEmitter::
  comma (SG::ReadWriteAttribute&)
  {
    os << ",\n";
  }

  void AttributeEmitter::
  post (SG::ReadWriteAttribute& a)
  {
    // The getter must be finished before the setter starts, as both go to the same stream. The
    // second walk visits the same attribute: for a long named size it adds a void function size
    // with one CORBA::Long argument.
    os << ";\n\n";

    WriteAttributeEmitter setter (ctx);
    setter.traverse (a);
  }


  // WriteAttributeEmitter
  //
  WriteAttributeEmitter::
  WriteAttributeEmitter (Context& c)
      : EmitterBase (c), in_type_ (os), exception_name_ (os)
  {
    belongs_.node_traverser (in_type_);
    edge_traverser (set_raises_);
    set_raises_.node_traverser (exception_name_);
  }

  void WriteAttributeEmitter::
  pre (SG::ReadWriteAttribute&)
  {
    os << "virtual void\n";
  }

  void WriteAttributeEmitter::
  name (SG::ReadWriteAttribute& a)
  {
    os << CxxName::of (a.name ()) << " (\n";
    // The argument takes the attribute's own name, after its type in the form for in arguments.
    belongs_.traverse (a.belongs ());
    os << " " << CxxName::of (a.name ()) << '\n'
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
  }

  // Left empty because the getter's exceptions were already written in the first walk.
  void WriteAttributeEmitter::
  get_raises (SG::ReadWriteAttribute&)
  {
  }

  void WriteAttributeEmitter::
  set_raises_none (SG::ReadWriteAttribute&)
  {
    os << lit (THROW_SPEC_SYSTEM);
  }

  void WriteAttributeEmitter::
  set_raises_pre (SG::ReadWriteAttribute&)
  {
    os << lit (THROW_SPEC_OPEN) << '\n' << lit (SYSTEM_EXCEPTION) << ",\n";
  }

  void WriteAttributeEmitter::
  set_raises_post (SG::ReadWriteAttribute&)
  {
    os << "))";
  }

  void WriteAttributeEmitter::
  comma (SG::ReadWriteAttribute&)
  {
    os << ",\n";
  }

  void WriteAttributeEmitter::
  post (SG::ReadWriteAttribute&)
  {
    os << ";\n\n";
  }


  // InterfaceEmitter
  //
  InterfaceEmitter::
  InterfaceEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void InterfaceEmitter::
  traverse (SG::Interface& i)
  {
    // The node is recorded before its bases are walked. If B and C both inherit A and D inherits
    // both, A is printed on the first path and skipped on the second; declaring its members twice
    // in one class would not compile.
    if (walked_.insert (&i).second)
      InterfaceTemplate<SG::Interface>::traverse (i);
  }


  // InterfaceDeclarations
  //
  InterfaceDeclarations::
  InterfaceDeclarations (Context& c)
      : interface_ (c), attribute_ (c), operation_ (c), network_ (c.os)
  {
    // Bases lead back to the same interface_, so the whole inheritance graph shares one set of
    // visited interfaces.
    interface_.edge_traverser (defines_);
    interface_.edge_traverser (inherits_);
    inherits_.node_traverser (interface_);

    defines_.node_traverser (attribute_);
    defines_.node_traverser (operation_);
    network_.wire (operation_);
  }
}
