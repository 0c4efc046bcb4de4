#ifndef PENDRIC_SERVANT_SOURCE_DELEGATION_HPP
#define PENDRIC_SERVANT_SOURCE_DELEGATION_HPP

// The definitions through which a servant hands an operation or an
// attribute to its executor, and the walk over the interfaces whose
// operations and attributes a servant defines. The owner (O) is the
// interface, home or component whose servant is written: its simple name
// qualifies every definition.

#include <ostream>
#include <set>

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"

#include "Norvane/IDL2/Traversal/Attribute.hpp"
#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"

#include "Literals.hpp"
#include "TypeNameEmitter.hpp"

#include "ServantSource/Common.hpp"

namespace ServantSource
{
  // Operations.
  //
  // Writes the executor's part of a call: "this->executor_->" for a void
  // result, with "return " in front for any other.
  class OpExecReturnEmitter
    : public Norvane::IDL2::Traversal::Type,
      public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Void>
  {
  public:
    explicit
    OpExecReturnEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type&);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Void&);

  private:
    std::ostream& os;
  };

  // An argument of the executor call: the parameter's name. P is Parameter
  // (every direction) or one of InParameter, InOutParameter, OutParameter.
  template <typename P>
  class ParameterExecEmitter
    : public Norvane::IDL2::Traversal::ParameterTemplate<P>
  {
  public:
    explicit
    ParameterExecEmitter (std::ostream& os_)
        : os (os_)
    {
    }

    virtual void
    name (P& p)
    {
      os << CxxName::of (p.name ());
    }

  private:
    std::ostream& os;
  };

  // The call on the executor that forwards an operation: the result part
  // through the Belongs traverser wired to it, the name, the arguments
  // through the Receives traverser wired to it; no line end after ");".
  class OperationExecEmitter
    : public Norvane::IDL2::Traversal::OperationTemplate<
        Norvane::IDL2::SemanticGraph::Operation>,
      public EmitterBase
  {
  public:
    explicit
    OperationExecEmitter (Context& c);

    virtual void
    name (Norvane::IDL2::SemanticGraph::Operation& o);

    virtual void
    receives_pre (Norvane::IDL2::SemanticGraph::Operation&);

    virtual void
    receives_post (Norvane::IDL2::SemanticGraph::Operation&);

    virtual void
    receives_none (Norvane::IDL2::SemanticGraph::Operation&);

    virtual void
    comma (Norvane::IDL2::SemanticGraph::Operation&);

    // The call names no exception.
    virtual void
    raises (Norvane::IDL2::SemanticGraph::Operation&);

    using Norvane::IDL2::Traversal::OperationTemplate<
      Norvane::IDL2::SemanticGraph::Operation>::raises;
  };


  // The definition of a member function of a servant for an operation of
  // kind T (an operation, a factory, a finder) from its parameter list to
  // its exceptions: the name, the result and the body are the kind's own.
  template <typename T>
  class SignatureDefinition
    : public Norvane::IDL2::Traversal::OperationTemplate<T>,
      public EmitterBase
  {
  public:
    explicit
    SignatureDefinition (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    receives_pre (T&)
    {
      os << " (\n";
    }

    virtual void
    receives_post (T&)
    {
      os << '\n' << Text::ENV_ARG_DECL << ")\n";
    }

    virtual void
    receives_none (T&)
    {
      os << " (\n" << Text::ENV_SINGLE_ARG_DECL << ")\n";
    }

    virtual void
    raises_pre (T&)
    {
      os << Text::THROW_SPEC << '\n'
         << Text::SYSTEM_EXCEPTION << ",\n";
    }

    virtual void
    raises_post (T&)
    {
      os << "))";
    }

    virtual void
    raises_none (T&)
    {
      os << Text::THROW_SPEC_SYSTEM;
    }

    virtual void
    comma (T&)
    {
      os << ",\n";
    }
  };


  // The definition of an operation of O's servant that forwards to the
  // executor. The user wires on it, before the walk, the printers of the
  // signature (SignaturePrinters::wire).
  template <typename O>
  class OperationEmitter
    : public SignatureDefinition<Norvane::IDL2::SemanticGraph::Operation>
  {
  public:
    typedef Norvane::IDL2::SemanticGraph::Operation Operation;

    OperationEmitter (Context& c, O& owner)
        : SignatureDefinition<Operation> (c),
          scope (owner),
          check_return_emitter (c.os)
    {
      check_returns.node_traverser (check_return_emitter);
    }

    virtual void
    name (Operation& o)
    {
      os << '\n' << scope.name () << "_Servant::" << CxxName::of (o.name ());
    }

    virtual void
    post (Operation& o)
    {
      os << "{";

      gen_swap_related (o);

      OperationExecEmitter call (ctx);
      Norvane::IDL2::Traversal::Receives receives;
      Norvane::IDL2::Traversal::Belongs belongs;
      ParameterExecEmitter<Norvane::IDL2::SemanticGraph::Parameter> argument (
        os);
      OpExecReturnEmitter result (os);

      call.edge_traverser (receives);
      call.edge_traverser (belongs);
      receives.node_traverser (argument);
      belongs.node_traverser (result);

      call.traverse (o);

      os << "}";
    }

    // The component-swapping prologue of the body.
    virtual void
    gen_swap_related (Operation& o)
    {
      if (!ctx.upgradeable ()) return;

      os << "this->activate_component (" << Text::ENV_SINGLE_ARG_PARAMETER
         << ");";
      returns (o, check_returns);
      os << '\n';
    }

    using Norvane::IDL2::Traversal::OperationTemplate<Operation>::returns;

  protected:
    O& scope;

  private:
    KestoCheckReturnEmitter check_return_emitter;
    Norvane::IDL2::Traversal::Returns check_returns;
  };


  // The operations and attributes of an interface and of its bases, bases
  // first, each interface once for the life of the emitter. The user wires
  // on it a Defines traverser to an attribute and an operation emitter and
  // an Inherits traverser back to it.
  class InterfaceEmitter
    : public Norvane::IDL2::Traversal::InterfaceTemplate<
        Norvane::IDL2::SemanticGraph::Interface>,
      public EmitterBase
  {
  public:
    explicit
    InterfaceEmitter (Context& c);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Interface& i);

  private:
    std::set<Norvane::IDL2::SemanticGraph::Interface const*> done;
  };


  // The printers of a delegated signature, wired on an operation emitter
  // (or several that share them): the result type behind Belongs (which
  // takes the Returns edge), each parameter's type, a blank and its name
  // behind Receives, the exceptions' scoped names behind Raises.
  struct SignaturePrinters
  {
    explicit
    SignaturePrinters (std::ostream& os);

    void
    wire (Norvane::IDL2::Traversal::NodeDispatcher& operation_emitter);

    Norvane::IDL2::Traversal::Receives receives;
    Norvane::IDL2::Traversal::Belongs returns;
    Norvane::IDL2::Traversal::Raises raises;

    ParameterEmitter<Norvane::IDL2::SemanticGraph::InParameter> in_parameter;
    ParameterEmitter<Norvane::IDL2::SemanticGraph::InOutParameter>
    inout_parameter;
    ParameterEmitter<Norvane::IDL2::SemanticGraph::OutParameter> out_parameter;

    Norvane::IDL2::Traversal::Belongs in_belongs;
    Norvane::IDL2::Traversal::Belongs inout_belongs;
    Norvane::IDL2::Traversal::Belongs out_belongs;

    INArgTypeNameEmitter in_type;
    INOUTArgTypeNameEmitter inout_type;
    OUTArgTypeNameEmitter out_type;

    ReturnTypeNameEmitter return_type;
    TypeNameEmitter exception;
  };


  // Attributes.
  //
  // The set operation of a read-write attribute of O's servant.
  template <typename O>
  class WriteAttributeEmitter
    : public Norvane::IDL2::Traversal::ReadWriteAttribute,
      public EmitterBase
  {
  public:
    typedef Norvane::IDL2::SemanticGraph::ReadWriteAttribute
    ReadWriteAttribute;

    WriteAttributeEmitter (Context& c, O& owner, bool swapping_)
        : EmitterBase (c),
          scope (owner),
          swapping (swapping_),
          in_type_emitter (c.os),
          exception_emitter (c.os)
    {
      in_type.node_traverser (in_type_emitter);
      set_raises_.node_traverser (exception_emitter);
      edge_traverser (set_raises_);
    }

    virtual void
    pre (ReadWriteAttribute&)
    {
      os << "void\n";
    }

    virtual void
    name (ReadWriteAttribute& a)
    {
      os << scope.name () << "_Servant::" << CxxName::of (a.name ()) << " (\n";
      belongs (a, in_type);
      os << " " << CxxName::of (a.name ()) << '\n'
         << Text::ENV_ARG_DECL << ")\n";
    }

    // The get side's exceptions are not the set operation's.
    virtual void
    get_raises (ReadWriteAttribute&)
    {
    }

    virtual void
    set_raises_pre (ReadWriteAttribute&)
    {
      os << Text::THROW_SPEC << '\n'
         << Text::SYSTEM_EXCEPTION << ",\n";
    }

    virtual void
    set_raises_none (ReadWriteAttribute&)
    {
      os << Text::THROW_SPEC_SYSTEM;
    }

    virtual void
    set_raises_post (ReadWriteAttribute&)
    {
      os << "))\n";
    }

    virtual void
    post (ReadWriteAttribute& a)
    {
      os << "{";

      if (swapping) gen_swapping_set ();

      os << "this->executor_->" << CxxName::of (a.name ()) << " (\n"
         << CxxName::of (a.name ()) << '\n'
         << Text::ENV_ARG_PARAMETER << ");\n"
            "}";
    }

    virtual void
    comma (ReadWriteAttribute&)
    {
      os << ",\n";
    }

    virtual void
    gen_swapping_set ()
    {
      os << "this->activate_component (" << Text::ENV_SINGLE_ARG_PARAMETER
         << ");" "KESTO_CHECK;\n";
    }

    using Norvane::IDL2::Traversal::ReadWriteAttribute::belongs;
    using Norvane::IDL2::Traversal::ReadWriteAttribute::get_raises;

  protected:
    O& scope;
    bool swapping;

    // The attribute's type as the parameter's.
    INArgTypeNameEmitter in_type_emitter;
    Norvane::IDL2::Traversal::Belongs in_type;

  private:
    TypeNameEmitter exception_emitter;
    Norvane::IDL2::Traversal::SetRaises set_raises_;
  };


  // The get operation of an attribute of O's servant, followed for a
  // read-write attribute by its set operation.
  template <typename O>
  class AttributeEmitter
    : public Norvane::IDL2::Traversal::ReadAttribute,
      public Norvane::IDL2::Traversal::ReadWriteAttribute,
      public EmitterBase
  {
  public:
    typedef Norvane::IDL2::SemanticGraph::ReadAttribute ReadAttribute;
    typedef Norvane::IDL2::SemanticGraph::ReadWriteAttribute
    ReadWriteAttribute;

    AttributeEmitter (Context& c, O& owner)
        : EmitterBase (c),
          scope (owner),
          return_type_emitter (c.os),
          exception_emitter (c.os),
          check_return_emitter (c.os)
    {
      return_type.node_traverser (return_type_emitter);
      check_return.node_traverser (check_return_emitter);
      get_raises_.node_traverser (exception_emitter);

      // The only edge traverser: the template's own belongs step writes
      // nothing.
      Norvane::IDL2::Traversal::ReadAttribute::edge_traverser (get_raises_);
    }

    // Read-only attributes.
    //
    virtual void
    pre (ReadAttribute& a)
    {
      write_pre (a);
    }

    virtual void
    name (ReadAttribute& a)
    {
      write_name (a);
    }

    virtual void
    get_raises_pre (ReadAttribute&)
    {
      write_get_raises_pre ();
    }

    virtual void
    get_raises_none (ReadAttribute&)
    {
      write_get_raises_none ();
    }

    virtual void
    get_raises_post (ReadAttribute&)
    {
      write_get_raises_post ();
    }

    virtual void
    post (ReadAttribute& a)
    {
      os << "{";

      if (ctx.upgradeable ()) gen_swapping_get (a);

      write_get_call (a);
    }

    virtual void
    comma (ReadAttribute&)
    {
      os << ",\n";
    }

    // Read-write attributes.
    //
    virtual void
    pre (ReadWriteAttribute& a)
    {
      write_pre (a);
    }

    virtual void
    name (ReadWriteAttribute& a)
    {
      write_name (a);
    }

    virtual void
    get_raises_pre (ReadWriteAttribute&)
    {
      write_get_raises_pre ();
    }

    virtual void
    get_raises_none (ReadWriteAttribute&)
    {
      write_get_raises_none ();
    }

    virtual void
    get_raises_post (ReadWriteAttribute&)
    {
      write_get_raises_post ();
    }

    // The set side's exceptions belong to the set operation.
    virtual void
    set_raises (ReadWriteAttribute&)
    {
    }

    virtual void
    post (ReadWriteAttribute& a)
    {
      bool upgradeable (ctx.upgradeable ());

      os << "{";

      if (upgradeable) gen_swapping_get (a);

      write_get_call (a);

      gen_write_operation (a, upgradeable);
    }

    virtual void
    comma (ReadWriteAttribute&)
    {
      os << ",\n";
    }

    // Added steps.
    //
    virtual void
    gen_swapping_get (ReadWriteAttribute& a)
    {
      write_swapping_get (a);
    }

    virtual void
    gen_write_operation (ReadWriteAttribute& a, bool swapping)
    {
      WriteAttributeEmitter<O> write (ctx, scope, swapping);
      write.traverse (a);
    }

    virtual void
    gen_swapping_get (ReadAttribute& a)
    {
      write_swapping_get (a);
    }

    using Norvane::IDL2::Traversal::ReadAttribute::traverse;
    using Norvane::IDL2::Traversal::ReadWriteAttribute::traverse;
    using Norvane::IDL2::Traversal::ReadWriteAttribute::set_raises;

  protected:
    void
    write_return_type (Norvane::IDL2::SemanticGraph::Attribute& a)
    {
      return_type.traverse (a.belongs ());
    }

  private:
    void
    write_pre (Norvane::IDL2::SemanticGraph::Attribute& a)
    {
      write_return_type (a);
      os << '\n';
    }

    void
    write_name (Norvane::IDL2::SemanticGraph::Attribute& a)
    {
      os << scope.name () << "_Servant::" << CxxName::of (a.name ()) << " (\n"
         << Text::ENV_SINGLE_ARG_DECL << ")\n";
    }

    void
    write_get_raises_pre ()
    {
      os << Text::THROW_SPEC << '\n'
         << Text::SYSTEM_EXCEPTION << ",\n";
    }

    void
    write_get_raises_none ()
    {
      os << Text::THROW_SPEC_SYSTEM << '\n';
    }

    void
    write_get_raises_post ()
    {
      os << "))\n";
    }

    void
    write_swapping_get (Norvane::IDL2::SemanticGraph::Attribute& a)
    {
      os << "this->activate_component (" << Text::ENV_SINGLE_ARG_PARAMETER
         << ");";
      check_return.traverse (a.belongs ());
      os << '\n';
    }

    void
    write_get_call (Norvane::IDL2::SemanticGraph::Attribute& a)
    {
      os << "return this->executor_->" << CxxName::of (a.name ()) << " (\n"
         << Text::ENV_SINGLE_ARG_PARAMETER << ");\n"
            "}";
    }

  protected:
    O& scope;

  private:
    ReturnTypeNameEmitter return_type_emitter;
    TypeNameEmitter exception_emitter;
    KestoCheckReturnEmitter check_return_emitter;
    Norvane::IDL2::Traversal::Belongs return_type;
    Norvane::IDL2::Traversal::Belongs check_return;
    Norvane::IDL2::Traversal::GetRaises get_raises_;
  };


  // An interface walker with the attribute emitter A and the operation
  // emitter O of one owner behind its Defines edges, the signature
  // printers wired on O, and itself behind its Inherits edges.
  template <typename A, typename O>
  struct InterfaceMembers
  {
    template <typename Owner>
    InterfaceMembers (Context& c, Owner& owner)
        : interface (c), attribute (c, owner), operation (c, owner),
          signature (c.os)
    {
      interface.edge_traverser (defines);
      interface.edge_traverser (inherits);
      inherits.node_traverser (interface);
      defines.node_traverser (attribute);
      defines.node_traverser (operation);
      signature.wire (operation);
    }

    InterfaceEmitter interface;
    Norvane::IDL2::Traversal::Defines defines;
    Norvane::IDL2::Traversal::Inherits inherits;
    A attribute;
    O operation;
    SignaturePrinters signature;
  };
}

#endif
