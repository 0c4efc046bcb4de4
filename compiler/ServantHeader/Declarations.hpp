#ifndef PENDRIC_SERVANT_HEADER_DECLARATIONS_HPP
#define PENDRIC_SERVANT_HEADER_DECLARATIONS_HPP

#include <ostream>
#include <set>

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"

#include "Norvane/IDL2/Traversal/Attribute.hpp"
#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"

#include "TypeNameEmitter.hpp"

#include "ServantHeader/Common.hpp"
#include "ServantHeader/TypeNames.hpp"

// The member functions that a servant class declares for the IDL
// operations and attributes it serves.
namespace ServantHeader
{
  // The declaration of a member function for an operation of kind T (an
  // operation, a factory, a finder) but its name and result, which are the
  // kind's own. The parameter and exception texts come from the traversers
  // that the user wires to it (OperationNetwork).
  template <typename T>
  class SignatureDeclaration
    : public Norvane::IDL2::Traversal::OperationTemplate<T>,
      public EmitterBase
  {
  public:
    explicit
    SignatureDeclaration (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    pre (T&)
    {
      os << "virtual ";
    }

    virtual void
    receives_none (T&)
    {
      os << " (\n" << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
    }

    virtual void
    receives_pre (T&)
    {
      os << " (\n";
    }

    virtual void
    receives_post (T&)
    {
      os << '\n' << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    }

    virtual void
    raises_none (T&)
    {
      os << lit (THROW_SPEC_SYSTEM);
    }

    virtual void
    raises_pre (T&)
    {
      os << lit (THROW_SPEC_OPEN) << '\n' << lit (SYSTEM_EXCEPTION) << ",\n";
    }

    virtual void
    raises_post (T&)
    {
      os << "))";
    }

    virtual void
    comma (T&)
    {
      os << ",\n";
    }

    virtual void
    post (T&)
    {
      os << ";\n\n";
    }
  };

  // One operation; its result comes from the traversers wired to it too.
  class OperationEmitter
    : public SignatureDeclaration<Norvane::IDL2::SemanticGraph::Operation>
  {
  public:
    explicit
    OperationEmitter (Context& c);

    virtual void
    name (Norvane::IDL2::SemanticGraph::Operation& o);
  };

  // One parameter's name, after the type that its Belongs edge prints.
  template <typename P>
  class ParameterEmitter
    : public Norvane::IDL2::Traversal::ParameterTemplate<P>
  {
  public:
    explicit
    ParameterEmitter (std::ostream& os_)
        : os (os_)
    {
    }

    virtual void
    name (P& p)
    {
      os << " " << CxxName::of (p.name ());
    }

  private:
    std::ostream& os;
  };

  // What prints an operation's result, parameters and raised exceptions:
  // wire gives an operation emitter's dispatcher the Receives, result
  // Belongs (which also takes the Returns edge) and Raises traversers.
  class OperationNetwork
  {
  public:
    explicit
    OperationNetwork (std::ostream& os);

    void
    wire (Norvane::IDL2::Traversal::NodeDispatcher& operation);

  private:
    Norvane::IDL2::Traversal::Receives receives_;
    Norvane::IDL2::Traversal::Belongs returns_;
    Norvane::IDL2::Traversal::Raises raises_;

    ParameterEmitter<Norvane::IDL2::SemanticGraph::InParameter> in_;
    ParameterEmitter<Norvane::IDL2::SemanticGraph::InOutParameter> inout_;
    ParameterEmitter<Norvane::IDL2::SemanticGraph::OutParameter> out_;

    ::ReturnTypeNameEmitter return_type_;
    TypeNameEmitter exception_name_;

    Norvane::IDL2::Traversal::Belongs in_belongs_;
    Norvane::IDL2::Traversal::Belongs inout_belongs_;
    Norvane::IDL2::Traversal::Belongs out_belongs_;

    ::INArgTypeNameEmitter in_type_;
    ::INOUTArgTypeNameEmitter inout_type_;
    ::OUTArgTypeNameEmitter out_type_;
  };

  // The getter of an attribute, then, for a read-write one, its setter.
  class AttributeEmitter
    : public Norvane::IDL2::Traversal::ReadAttribute,
      public Norvane::IDL2::Traversal::ReadWriteAttribute,
      public EmitterBase
  {
  public:
    explicit
    AttributeEmitter (Context& c);

    virtual void
    pre (Norvane::IDL2::SemanticGraph::ReadAttribute& a);

    virtual void
    name (Norvane::IDL2::SemanticGraph::ReadAttribute& a);

    virtual void
    get_raises_none (Norvane::IDL2::SemanticGraph::ReadAttribute&);

    virtual void
    get_raises_pre (Norvane::IDL2::SemanticGraph::ReadAttribute&);

    virtual void
    get_raises_post (Norvane::IDL2::SemanticGraph::ReadAttribute&);

    virtual void
    comma (Norvane::IDL2::SemanticGraph::ReadAttribute&);

    virtual void
    post (Norvane::IDL2::SemanticGraph::ReadAttribute&);


    virtual void
    pre (Norvane::IDL2::SemanticGraph::ReadWriteAttribute& a);

    virtual void
    name (Norvane::IDL2::SemanticGraph::ReadWriteAttribute& a);

    virtual void
    get_raises_none (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    get_raises_pre (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    get_raises_post (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    // The setter's exceptions are WriteAttributeEmitter's.
    using Norvane::IDL2::Traversal::ReadWriteAttribute::set_raises;

    virtual void
    set_raises (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    comma (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    post (Norvane::IDL2::SemanticGraph::ReadWriteAttribute& a);

  private:
    void
    getter_pre (Norvane::IDL2::SemanticGraph::Attribute& a);

    void
    getter_name (Norvane::IDL2::SemanticGraph::Attribute& a);

    void
    raises_pre ();

  private:
    ::ReturnTypeNameEmitter return_type_;
    TypeNameEmitter exception_name_;
    Norvane::IDL2::Traversal::Belongs belongs_;
    Norvane::IDL2::Traversal::GetRaises get_raises_;
  };

  // The setter of a read-write attribute.
  class WriteAttributeEmitter
    : public Norvane::IDL2::Traversal::ReadWriteAttribute,
      public EmitterBase
  {
  public:
    explicit
    WriteAttributeEmitter (Context& c);

    virtual void
    pre (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    name (Norvane::IDL2::SemanticGraph::ReadWriteAttribute& a);

    // The getter's exceptions are AttributeEmitter's.
    using Norvane::IDL2::Traversal::ReadWriteAttribute::get_raises;

    virtual void
    get_raises (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    set_raises_none (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    set_raises_pre (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    set_raises_post (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    comma (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

    virtual void
    post (Norvane::IDL2::SemanticGraph::ReadWriteAttribute&);

  private:
    ::INArgTypeNameEmitter in_type_;
    TypeNameEmitter exception_name_;
    Norvane::IDL2::Traversal::Belongs belongs_;
    Norvane::IDL2::Traversal::SetRaises set_raises_;
  };

  // Walks an interface once, whatever the number of paths that reach it;
  // the text comes from what its users wire to it.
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
    std::set<Norvane::IDL2::SemanticGraph::Interface const*> walked_;
  };

  // The declarations of every attribute and operation of the interfaces
  // handed to interface(), each interface's bases before it, each
  // interface once in the lifetime of the object.
  class InterfaceDeclarations
  {
  public:
    explicit
    InterfaceDeclarations (Context& c);

    InterfaceEmitter&
    interface ()
    {
      return interface_;
    }

    Norvane::IDL2::Traversal::Defines&
    defines ()
    {
      return defines_;
    }

    Norvane::IDL2::Traversal::Inherits&
    inherits ()
    {
      return inherits_;
    }

  private:
    InterfaceEmitter interface_;
    Norvane::IDL2::Traversal::Defines defines_;
    Norvane::IDL2::Traversal::Inherits inherits_;
    AttributeEmitter attribute_;
    OperationEmitter operation_;
    OperationNetwork network_;
  };
}

#endif
