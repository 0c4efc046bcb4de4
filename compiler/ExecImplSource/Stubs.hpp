#ifndef PENDRIC_EXEC_IMPL_SOURCE_STUBS_HPP
#define PENDRIC_EXEC_IMPL_SOURCE_STUBS_HPP

// The emitters of the executor implementation source that write stub
// definitions of declared operations, attributes and ports, and the name
// printers and interface walker that they need. Each stub is a member of
// the executor class of its owner (a facet interface, a component or a
// home), whichever interface declared the member.

#include <ostream>
#include <set>
#include <string>

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

#include "Norvane/IDL2/Traversal/Attribute.hpp"
#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

#include "Literals.hpp"
#include "TypeNameEmitter.hpp"

#include "ExecImpl/Printers.hpp"

namespace ExecImplSource
{
  namespace SG = Norvane::IDL2::SemanticGraph;
  namespace SG3 = Norvane::IDL3::SemanticGraph;
  namespace TR = Norvane::IDL2::Traversal;
  namespace TR3 = Norvane::IDL3::Traversal;

  // Indices into the shared literal table.
  enum
  {
    ENV_ARG_DECL = 2,
    ENV_ARG_DECL_NOT_USED = 3,
    ENV_SNGL_ARG_DECL = 4,
    ENV_SNGL_ARG_DECL_NOT_USED = 5,
    ENV_ARG_PARAMETER = 6,
    EXCP_SNGL = 8,
    EXCP_START = 9,
    EXCP_SYS = 10,
    EXCP_CCM = 22,
    COMP_EC = 26,
    COMP_SC = 27,
    NAMESPACE_CIDL = 29,
    YCH = 33,
    SEPARATOR = 34,
    CHECK_RETURN = 39
  };

  class Context
  {
  public:
    Context (std::ostream& os, std::string export_macro)
        : os_ (os), export_macro_ (export_macro)
    {
    }

    std::ostream&
    os ()
    {
      return os_;
    }

    std::string const&
    export_macro () const
    {
      return export_macro_;
    }

    // Facet executors are defined once in each composition's namespace:
    // the interfaces defined in the current one.
    std::set<SG::UnconstrainedInterface const*>&
    facets ()
    {
      return facets_;
    }

  private:
    std::ostream& os_;
    std::string export_macro_;
    std::set<SG::UnconstrainedInterface const*> facets_;
  };

  class EmitterBase
  {
  public:
    EmitterBase (Context& c)
        : ctx (c), os (c.os ())
    {
    }

  protected:
    Context& ctx;
    std::ostream& os;
  };


  // The name printers and walks shared with the executor implementation
  // header.
  using ExecImpl::TypeNameEmitter;
  using ExecImpl::SimpleTypeNameEmitter;
  using ExecImpl::EnclosingTypeNameEmitter;
  using ExecImpl::InterfaceEmitter;
  using ExecImpl::walk_with_bases;


  // A parameter: its type from the printer of its direction, wired behind
  // its Belongs edge, then its name commented out.
  template <typename P>
  struct ParameterEmitter : TR::ParameterTemplate<P>
  {
    ParameterEmitter (std::ostream& os_)
        : os (os_)
    {
    }

    virtual void
    name (P& p)
    {
      os << " /* " << CxxName::of (p.name ()) << " */";
    }

  private:
    std::ostream& os;
  };

  // What an operation traverser o needs behind its edges: the parameters
  // with their argument types, the return type and the names of raised
  // exceptions.
  typedef ExecImpl::OperationWiring<ParameterEmitter> OperationWiring;


  // The default return statement of an operation, nothing for void.
  void
  null_return (std::ostream& os, SG::Operation& o);

  // The signature of a stub for an operation of kind T (an operation, a
  // factory, a finder) from its parameter list to its exceptions: the
  // name, the result and the body are the kind's own.
  template <typename T>
  struct SignatureDefinition : TR::OperationTemplate<T>, EmitterBase
  {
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
      os << "\n" << StringLiterals::STRS[ENV_ARG_DECL_NOT_USED] << ")\n";
    }

    virtual void
    receives_none (T&)
    {
      os << " (\n"
         << StringLiterals::STRS[ENV_SNGL_ARG_DECL_NOT_USED] << ")\n";
    }

    virtual void
    raises_pre (T&)
    {
      os << StringLiterals::STRS[EXCP_START] << "\n"
         << StringLiterals::STRS[EXCP_SYS] << ",\n";
    }

    virtual void
    raises_post (T&)
    {
      os << "))";
    }

    virtual void
    raises_none (T&)
    {
      os << StringLiterals::STRS[EXCP_SNGL];
    }

    virtual void
    comma (T&)
    {
      os << ",\n";
    }
  };

  // An operation stub. It needs an OperationWiring.
  template <typename Owner>
  struct OperationEmitter : SignatureDefinition<SG::Operation>
  {
    OperationEmitter (Context& c, Owner& owner)
        : SignatureDefinition<SG::Operation> (c), owner_ (owner)
    {
    }

    virtual void
    name (SG::Operation& o)
    {
      os << "\n" << owner_.name () << "_exec_i::" << CxxName::of (o.name ());
    }

    virtual void
    post (SG::Operation& o)
    {
      os << "{" << StringLiterals::STRS[YCH] << "\n";
      null_return (os, o);
      os << "}";
    }

  protected:
    Owner& owner_;
  };

  // The get stub of attribute a of owner, written through the attribute's
  // traverser t: the return type and the default return come from the
  // printers behind the two Belongs traversers.
  template <typename Owner, typename A, typename T>
  void
  get_stub (std::ostream& os,
            Owner& owner,
            A& a,
            T& t,
            TR::Belongs& return_type,
            TR::Belongs& null_return)
  {
    t.belongs (a, return_type);
    os << "\n"
       << owner.name () << "_exec_i::" << CxxName::of (a.name ()) << " (\n"
       << StringLiterals::STRS[ENV_SNGL_ARG_DECL_NOT_USED] << ")\n"
       << StringLiterals::STRS[EXCP_SNGL] << "\n"
          "{" << StringLiterals::STRS[YCH] << "\n";
    t.belongs (a, null_return);
    os << "}";
  }

  template <typename Owner>
  struct ReadOnlyAttributeEmitter : TR::ReadAttribute, EmitterBase
  {
    ReadOnlyAttributeEmitter (Context& c, Owner& owner)
        : EmitterBase (c),
          owner_ (owner),
          return_type_ (c.os ()),
          null_return_ (c.os ())
    {
      return_belongs_.node_traverser (return_type_);
      null_return_belongs_.node_traverser (null_return_);
    }

    virtual void
    traverse (SG::ReadAttribute& a)
    {
      get_stub (os, owner_, a, *this, return_belongs_, null_return_belongs_);
    }

  private:
    Owner& owner_;
    ReturnTypeNameEmitter return_type_;
    NullReturnEmitter null_return_;
    TR::Belongs return_belongs_;
    TR::Belongs null_return_belongs_;
  };

  // The get stub, then the set stub. The exceptions of getraises and
  // setraises are not listed.
  template <typename Owner>
  struct AttributeEmitter : TR::ReadWriteAttribute, EmitterBase
  {
    AttributeEmitter (Context& c, Owner& owner)
        : EmitterBase (c),
          owner_ (owner),
          in_type_ (c.os ()),
          return_type_ (c.os ()),
          null_return_ (c.os ())
    {
      in_belongs_.node_traverser (in_type_);
      return_belongs_.node_traverser (return_type_);
      null_return_belongs_.node_traverser (null_return_);
    }

    virtual void
    traverse (SG::ReadWriteAttribute& a)
    {
      get_stub (os, owner_, a, *this, return_belongs_, null_return_belongs_);

      os << "void\n"
         << owner_.name () << "_exec_i::" << CxxName::of (a.name ()) << " (\n";
      belongs (a, in_belongs_);
      os << " /* " << CxxName::of (a.name ()) << " */\n"
         << StringLiterals::STRS[ENV_ARG_DECL_NOT_USED] << ")\n"
         << StringLiterals::STRS[EXCP_SNGL] << "\n"
            "{" << StringLiterals::STRS[YCH] << "}";
    }

  private:
    Owner& owner_;
    INArgTypeNameEmitter in_type_;
    ReturnTypeNameEmitter return_type_;
    NullReturnEmitter null_return_;
    TR::Belongs in_belongs_;
    TR::Belongs return_belongs_;
    TR::Belongs null_return_belongs_;
  };

  // The push stub of a consumes port and the get stub of a provides port.
  struct ExecPortsEmitter
    : TR3::PortDataTemplate<SG3::Consumer>,
      TR3::PortDataTemplate<SG3::Provider>,
      EmitterBase
  {
    ExecPortsEmitter (Context& c, SG3::Component& component);

    virtual void
    traverse (SG3::Consumer& p);

    virtual void
    traverse (SG3::Provider& p);

  private:
    EnclosingTypeNameEmitter enclosing_type_name_;
    SimpleTypeNameEmitter simple_type_name_;
    TypeNameEmitter type_name_;
    TR::Belongs enclosing_belongs_;
    TR::Belongs simple_belongs_;
    TR::Belongs belongs_;
    SG3::Component& component_;
  };

  // An interface walker with the attribute and operation stub emitters of
  // one owner behind its Defines edges and itself behind its Inherits
  // edges.
  template <typename Owner>
  struct MemberStubs
  {
    MemberStubs (Context& c, Owner& owner)
        : attribute (c, owner),
          read_only_attribute (c, owner),
          operation (c, owner),
          operation_wiring (c.os (), operation)
    {
      defines.node_traverser (attribute);
      defines.node_traverser (read_only_attribute);
      defines.node_traverser (operation);

      inherits.node_traverser (interface);

      interface.edge_traverser (defines);
      interface.edge_traverser (inherits);
    }

    InterfaceEmitter interface;
    AttributeEmitter<Owner> attribute;
    ReadOnlyAttributeEmitter<Owner> read_only_attribute;
    OperationEmitter<Owner> operation;
    OperationWiring operation_wiring;

    TR::Defines defines;
    TR::Inherits inherits;
  };
}

#endif
