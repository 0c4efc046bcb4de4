#ifndef PENDRIC_EXEC_IMPL_HEADER_DECLARERS_HPP
#define PENDRIC_EXEC_IMPL_HEADER_DECLARERS_HPP

// The emitters of the executor implementation header that declare the
// members of an executor class: operations and attributes of interfaces,
// homes and components, and the component's port operations, with the
// name printers and the interface walker that they need.

#include <ostream>
#include <set>
#include <string>

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"

#include "Norvane/IDL2/Traversal/Attribute.hpp"
#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

#include "Literals.hpp"
#include "TypeNameEmitter.hpp"

#include "ExecImpl/Printers.hpp"

namespace ExecImplHeader
{
  namespace SG = Norvane::IDL2::SemanticGraph;
  namespace SG3 = Norvane::IDL3::SemanticGraph;
  namespace TR = Norvane::IDL2::Traversal;
  namespace TR3 = Norvane::IDL3::Traversal;

  using StringLiterals::STRS;

  // Indices into the shared literal table.
  enum
  {
    ENV_ARG_DECL_WITH_DEFAULTS = 0,
    ENV_SNGL_ARG_DECL_WITH_DEFAULTS = 1,
    EXCP_SNGL = 8,
    EXCP_START = 9,
    EXCP_SYS = 10,
    EXCP_CCM = 22,
    COMP_EC = 26,
    COMP_SC = 27,
    NAMESPACE_CIDL = 29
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

    // Facet executor classes are written once in each composition's
    // namespace: the interfaces written in the current one.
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
  // source.
  using ExecImpl::TypeNameEmitter;
  using ExecImpl::SimpleTypeNameEmitter;
  using ExecImpl::EnclosingTypeNameEmitter;
  using ExecImpl::InterfaceEmitter;
  using ExecImpl::walk_with_bases;


  // Declarations of operations and attributes.
  //
  // The type comes through the Belongs edge, from the printer of the
  // parameter's direction.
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
      os << " " << CxxName::of (p.name ());
    }

  private:
    std::ostream& os;
  };

  // The argument and return printers of an operation, wired into the
  // operation traverser o: parameters, return type and raised exceptions.
  typedef ExecImpl::OperationWiring<ParameterEmitter> OperationWiring;

  // The declaration of an operation of kind T (an operation, a factory, a
  // finder) but its name and its result, which are the kind's own.
  template <typename T>
  struct SignatureDeclaration : TR::OperationTemplate<T>, EmitterBase
  {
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
    receives_pre (T&)
    {
      os << " (\n";
    }

    virtual void
    receives_post (T&)
    {
      os << "\n" << STRS[ENV_ARG_DECL_WITH_DEFAULTS] << ")\n";
    }

    virtual void
    receives_none (T&)
    {
      os << " (\n"
         << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")\n";
    }

    virtual void
    raises_pre (T&)
    {
      os << STRS[EXCP_START] << "\n"
         << STRS[EXCP_SYS] << ",\n";
    }

    virtual void
    raises_post (T&)
    {
      os << "))";
    }

    virtual void
    raises_none (T&)
    {
      os << STRS[EXCP_SNGL];
    }

    virtual void
    post (T&)
    {
      os << ";\n";
    }

    virtual void
    comma (T&)
    {
      os << ",\n";
    }
  };

  // An operation; its result comes through the OperationWiring.
  struct OperationEmitter : SignatureDeclaration<SG::Operation>
  {
    OperationEmitter (Context& c)
        : SignatureDeclaration<SG::Operation> (c)
    {
    }

    virtual void
    name (SG::Operation& o)
    {
      os << "\n" << CxxName::of (o.name ());
    }
  };

  // The accessor of attribute a, written through the attribute's traverser
  // t: the return type comes from the printer behind return_type.
  template <typename A, typename T>
  void
  get_declaration (std::ostream& os, A& a, T& t, TR::Belongs& return_type)
  {
    os << "virtual ";
    t.belongs (a, return_type);
    os << "\n"
       << CxxName::of (a.name ()) << " (\n"
       << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")\n"
       << STRS[EXCP_SNGL] << ";\n";
  }

  // The accessor alone.
  struct ReadOnlyAttributeEmitter : TR::ReadAttribute, EmitterBase
  {
    ReadOnlyAttributeEmitter (Context& c)
        : EmitterBase (c), return_type_ (c.os ())
    {
      return_belongs_.node_traverser (return_type_);
    }

    virtual void
    traverse (SG::ReadAttribute& a)
    {
      get_declaration (os, a, *this, return_belongs_);
    }

  private:
    ReturnTypeNameEmitter return_type_;
    TR::Belongs return_belongs_;
  };

  // Accessor and modifier. The exceptions of getraises and setraises are
  // not declared.
  struct AttributeEmitter : TR::ReadWriteAttribute, EmitterBase
  {
    AttributeEmitter (Context& c)
        : EmitterBase (c), in_type_ (c.os ()), return_type_ (c.os ())
    {
      in_belongs_.node_traverser (in_type_);
      return_belongs_.node_traverser (return_type_);
    }

    virtual void
    traverse (SG::ReadWriteAttribute& a)
    {
      get_declaration (os, a, *this, return_belongs_);

      os << "virtual void\n"
         << CxxName::of (a.name ()) << " (\n";
      belongs (a, in_belongs_);
      os << "\n"
         << STRS[ENV_ARG_DECL_WITH_DEFAULTS] << ")\n"
         << STRS[EXCP_SNGL] << ";\n";
    }

  private:
    INArgTypeNameEmitter in_type_;
    ReturnTypeNameEmitter return_type_;
    TR::Belongs in_belongs_;
    TR::Belongs return_belongs_;
  };

  // An interface walker with the attribute and operation declarers behind
  // its Defines edges and itself behind its Inherits edges.
  struct MemberDeclarers
  {
    MemberDeclarers (Context& c)
        : attribute (c),
          read_only_attribute (c),
          operation (c),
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
    AttributeEmitter attribute;
    ReadOnlyAttributeEmitter read_only_attribute;
    OperationEmitter operation;
    OperationWiring operation_wiring;

    TR::Defines defines;
    TR::Inherits inherits;
  };



  // Port operations of a component.
  struct ExecPortsEmitter
    : TR3::PortDataTemplate<SG3::Consumer>,
      TR3::PortDataTemplate<SG3::Provider>,
      EmitterBase
  {
    ExecPortsEmitter (Context& c)
        : EmitterBase (c),
          enclosing_type_name_ (c.os ()),
          simple_type_name_ (c.os ()),
          type_name_ (c.os ())
    {
      enclosing_belongs_.node_traverser (enclosing_type_name_);
      simple_belongs_.node_traverser (simple_type_name_);
      belongs_.node_traverser (type_name_);
    }

    virtual void
    traverse (SG3::Consumer& p)
    {
      os << "virtual void\n"
            "push_" << p.name () << " (\n";

      TR3::PortDataTemplate<SG3::Consumer>::belongs (p, belongs_);

      os << " *ev\n"
         << STRS[ENV_ARG_DECL_WITH_DEFAULTS] << ")\n"
         << STRS[EXCP_SNGL] << ";\n";
    }

    virtual void
    traverse (SG3::Provider& p)
    {
      os << "virtual ";

      TR3::PortDataTemplate<SG3::Provider>::belongs (p, enclosing_belongs_);
      os << "::CCM_";
      TR3::PortDataTemplate<SG3::Provider>::belongs (p, simple_belongs_);

      os << "_ptr\n"
            "get_" << p.name () << " (\n"
         << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")\n"
         << STRS[EXCP_SNGL] << ";\n";
    }

  private:
    EnclosingTypeNameEmitter enclosing_type_name_;
    SimpleTypeNameEmitter simple_type_name_;
    TypeNameEmitter type_name_;
    TR::Belongs enclosing_belongs_;
    TR::Belongs simple_belongs_;
    TR::Belongs belongs_;
  };
}

#endif
