/*
 * Generates the executor header for one translation unit: guard and includes, then a namespace for
 * each composition with its facet, component and home executor classes. generate links node and
 * edge traversers into a graph and starts the walk. Text goes straight to one stream as nodes are
 * visited, so the order of visits is the order of the output. At an executor a second, nested walk
 * is built for the component or home it implements, and each section of that class is a separate
 * pass over it and its bases. A shared Context carries the stream, the export macro and the facets
 * already written.
 */
#include "ExecImplHeaderGenerator.hpp"

#include <set>

#include "CodeGenerationKit/Regex.hpp"

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/CIDL/SemanticGraph/Composition.hpp"
#include "Norvane/CIDL/SemanticGraph/Executor.hpp"

#include "Norvane/IDL2/Traversal/Attribute.hpp"
#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"
#include "Norvane/CIDL/Traversal/Composition.hpp"
#include "Norvane/CIDL/Traversal/Elements.hpp"
#include "Norvane/CIDL/Traversal/Executor.hpp"

#include "Literals.hpp"
#include "OutputFiles.hpp"
#include "TypeNameEmitter.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace SG3 = Norvane::IDL3::SemanticGraph;
namespace SGC = Norvane::CIDL::SemanticGraph;
namespace TR = Norvane::IDL2::Traversal;
namespace TR3 = Norvane::IDL3::Traversal;
namespace TRC = Norvane::CIDL::Traversal;

using StringLiterals::STRS;

namespace
{
  // Indices into the shared literal table.
  enum
  {
    // These values are positions in STRS and must change together with the order of that table.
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

  // One instance lives in generate for the whole walk and is passed by reference to the emitters,
  // which is how they share the stream and the set of facets.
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
    // Written between "class" and the class name; an empty macro merely leaves two spaces there.
    std::string export_macro_;
    // The keys are node addresses, so identity is that of the graph node. FacetEmitter adds to the
    // set and CompositionEmitter::pre empties it.
    std::set<SG::UnconstrainedInterface const*> facets_;
  };

  class EmitterBase
  {
  public:
    // Both members are references, so an emitter must not outlive the Context it was built with.
    // os is a shortcut to the stream held by that Context.
    EmitterBase (Context& c)
        : ctx (c), os (c.os ())
    {
    }

  protected:
    Context& ctx;
    std::ostream& os;
  };


  // Type names, for the parts of a signature that are no C++ type of the
  // IDL type itself.
  //
  struct TypeNameEmitter : TR::Type
  {
    TypeNameEmitter (std::ostream& os_)
        : os (os_)
    {
    }

    // Prints the full scoped name. It serves raised exceptions in OperationWiring and event types
    // in ExecPortsEmitter.
    virtual void
    traverse (SG::Type& t)
    {
      os << t.scoped_name ();
    }

  private:
    std::ostream& os;
  };

  // The last part of the name without its scope. Together with EnclosingTypeNameEmitter it lets
  // ExecPortsEmitter put a prefix in between, turning M::Foo into M::CCM_Foo.
  struct SimpleTypeNameEmitter : TR::Type
  {
    SimpleTypeNameEmitter (std::ostream& os_)
        : os (os_)
    {
    }

    virtual void
    traverse (SG::Type& t)
    {
      os << t.name ();
    }

  private:
    std::ostream& os;
  };

  // The scope around the type; nothing at file level.
  struct EnclosingTypeNameEmitter : TR::Type
  {
    EnclosingTypeNameEmitter (std::ostream& os_)
        : os (os_)
    {
    }

    virtual void
    traverse (SG::Type& t)
    {
      // When this is empty, the "::CCM_" that ExecPortsEmitter writes next still makes a valid
      // name, one looked up from the global scope.
      os << t.scoped_name ().scope_name ();
    }

  private:
    std::ostream& os;
  };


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

    // The leading space separates the name from the type, which has already been printed.
    virtual void
    name (P& p)
    {
      os << " " << p.name ();
    }

  private:
    std::ostream& os;
  };

  // One type per direction, because the dispatcher picks a traverser by the type of the parameter
  // node and each direction needs a different type printer.
  typedef ParameterEmitter<SG::InParameter> InParameterEmitter;
  typedef ParameterEmitter<SG::InOutParameter> InOutParameterEmitter;
  typedef ParameterEmitter<SG::OutParameter> OutParameterEmitter;

  // The argument and return printers of an operation, wired into the
  // operation traverser o: parameters, return type and raised exceptions.
  struct OperationWiring
  {
    // The members are the traversers that o works with, so callers keep the wiring in the same
    // scope as o until the walk is over.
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
      // Each direction has its own Belongs edge; a shared one would lead to three type printers at
      // once. An in parameter x goes from receives to in_param, through in_belongs to in_type,
      // which prints the type, and then in_param adds " x".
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

      // Up to here the links are internal; these three calls hang them on the caller's operation
      // traverser.
      o.edge_traverser (receives);
      o.edge_traverser (returns);
      o.edge_traverser (raises);
    }

    InParameterEmitter in_param;
    InOutParameterEmitter inout_param;
    OutParameterEmitter out_param;

    INArgTypeNameEmitter in_type;
    INOUTArgTypeNameEmitter inout_type;
    OUTArgTypeNameEmitter out_type;
    ReturnTypeNameEmitter return_type;
    TypeNameEmitter exception_name;

    TR::Belongs in_belongs;
    TR::Belongs inout_belongs;
    TR::Belongs out_belongs;

    TR::Receives receives;
    TR::Belongs returns;  // takes the Returns edge, a kind of Belongs
    TR::Raises raises;
  };

  // The base traverser calls these hooks around the edges it follows, and each writes its piece at
  // once. An operation foo without parameters or raised exceptions comes out as "virtual", the
  // return type, "foo (", the ENV_SNGL literal, ")", the EXCP_SNGL literal and ";".
  struct OperationEmitter : TR::OperationTemplate<SG::Operation>, EmitterBase
  {
    OperationEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    pre (SG::Operation&)
    {
      os << "virtual ";
    }

    virtual void
    name (SG::Operation& o)
    {
      os << "\n" << o.name ();
    }

    virtual void
    receives_pre (SG::Operation&)
    {
      os << " (" << "\n";
    }

    // Follows at least one parameter, hence the ENV_ARG literal; an empty list goes to
    // receives_none, which uses the ENV_SNGL one.
    virtual void
    receives_post (SG::Operation&)
    {
      os << "\n" << STRS[ENV_ARG_DECL_WITH_DEFAULTS] << ")" << "\n";
    }

    virtual void
    receives_none (SG::Operation&)
    {
      os << " (" << "\n"
         << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")" << "\n";
    }

    // The comma after EXCP_SYS is right because at least one raised exception follows; an
    // operation that raises none goes to raises_none instead.
    virtual void
    raises_pre (SG::Operation&)
    {
      os << STRS[EXCP_START] << "\n"
         << STRS[EXCP_SYS] << "," << "\n";
    }

    // Closes the two parentheses left open by the EXCP_START literal, so it has to stay paired
    // with raises_pre.
    virtual void
    raises_post (SG::Operation&)
    {
      os << "))";
    }

    virtual void
    raises_none (SG::Operation&)
    {
      // This literal is the complete exception clause, so no closing parentheses follow.
      os << STRS[EXCP_SNGL];
    }

    virtual void
    post (SG::Operation&)
    {
      os << ";" << "\n";
    }

    virtual void
    comma (SG::Operation&)
    {
      os << "," << "\n";
    }
  };

  // The accessor alone.
  struct ReadOnlyAttributeEmitter : TR::ReadAttribute, EmitterBase
  {
    ReadOnlyAttributeEmitter (Context& c)
        : EmitterBase (c), return_type_ (c.os ())
    {
      return_belongs_.node_traverser (return_type_);
    }

    // Overrides the whole traversal, not single hooks, so the type edge has to be followed by hand
    // at the point where the return type belongs.
    virtual void
    traverse (SG::ReadAttribute& a)
    {
      os << "virtual ";
      belongs (a, return_belongs_);
      os << "\n"
         << a.name () << " (" << "\n"
         << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")" << "\n"
         << STRS[EXCP_SNGL] << ";" << "\n";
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

    // Follows the same type edge twice: with the return printer for the accessor, then with the
    // argument printer for the modifier, since the two positions need different C++ forms of one
    // IDL type.
    virtual void
    traverse (SG::ReadWriteAttribute& a)
    {
      os << "virtual ";
      belongs (a, return_belongs_);
      os << "\n"
         << a.name () << " (" << "\n"
         << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")" << "\n"
         << STRS[EXCP_SNGL] << ";" << "\n";

      os << "virtual void" << "\n"
         << a.name () << " (" << "\n";
      // The modifier's parameter is written as a type without a name. As an argument now precedes
      // it, the environment literal is the ENV_ARG one, unlike in the accessor.
      belongs (a, in_belongs_);
      os << "\n"
         << STRS[ENV_ARG_DECL_WITH_DEFAULTS] << ")" << "\n"
         << STRS[EXCP_SNGL] << ";" << "\n";
    }

  private:
    INArgTypeNameEmitter in_type_;
    ReturnTypeNameEmitter return_type_;
    TR::Belongs in_belongs_;
    TR::Belongs return_belongs_;
  };

  // The members of each unconstrained interface reached, once each, its
  // bases first.
  struct InterfaceEmitter
    : TR::InterfaceTemplate<SG::UnconstrainedInterface>, EmitterBase
  {
    InterfaceEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    // Without this check an interface reached by two paths would have its members declared twice
    // in one class. If D inherits B and C, and both inherit A, the second arrival at A returns at
    // once. The set belongs to this emitter, so each new MemberDeclarers starts afresh.
    virtual void
    traverse (SG::UnconstrainedInterface& i)
    {
      if (!entered_.insert (&i).second) return;

      TR::InterfaceTemplate<SG::UnconstrainedInterface>::traverse (i);
    }

  private:
    std::set<SG::UnconstrainedInterface const*> entered_;
  };

  // An interface walker with the attribute and operation declarers behind
  // its Defines edges and itself behind its Inherits edges.
  struct MemberDeclarers
  {
    // Callers use this in two ways: they attach the interface member behind a Supports edge, or,
    // as FacetEmitter does, follow the inherits and defines edges directly.
    MemberDeclarers (Context& c)
        : interface (c),
          attribute (c),
          read_only_attribute (c),
          operation (c),
          operation_wiring (c.os (), operation)
    {
      defines.node_traverser (attribute);
      defines.node_traverser (read_only_attribute);
      defines.node_traverser (operation);

      // Makes the walk recursive: a base interface is handled by the same emitter, and therefore
      // by the same record of interfaces already entered.
      inherits.node_traverser (interface);

      interface.edge_traverser (defines);
      interface.edge_traverser (inherits);
    }

    InterfaceEmitter interface;
    AttributeEmitter attribute;
    ReadOnlyAttributeEmitter read_only_attribute;
    OperationEmitter operation;
    // Has to stay below operation: members are built in declaration order, and this constructor
    // registers its edges on that object.
    OperationWiring operation_wiring;

    TR::Defines defines;
    TR::Inherits inherits;
  };


  // Facet executor classes.
  //
  struct FacetEmitter
    : TR::InterfaceTemplate<SG::UnconstrainedInterface>, EmitterBase
  {
    FacetEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    traverse (SG::UnconstrainedInterface& i)
    {
      // Two ports, or two components of one composition, may provide the same interface; a second
      // class of that name in the namespace would not compile.
      if (!ctx.facets ().insert (&i).second) return;

      // The class name is unqualified and the base is qualified: an interface Foo in module M
      // gives class Foo_exec_i, derived from M::CCM_Foo.
      os << "class " << ctx.export_macro () << " " << i.name () << "_exec_i"
         << "\n"
         << ": public virtual " << i.scoped_name ().scope_name ()
         << "::CCM_" << i.name () << "," << "\n"
         << "public virtual LUMO_Local_RefCounted_Object" << "\n"
         << "{"
         << "public:" << "\n"
         << i.name () << "_exec_i (void);"
         << "virtual ~" << i.name () << "_exec_i (void);" << "\n"
         << "// Operations from " << i.scoped_name () << "\n"
         << "\n";

      MemberDeclarers members (ctx);

      // Inherited members come first, then those of the interface itself. The interface is not
      // passed to members.interface, as its class heading has been written here and just its
      // contents are wanted.
      inherits (i, members.inherits);
      names (i, members.defines);

      os << "};";
    }
  };


  // Component executor classes.
  //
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

    // A consumer port named p that takes event type M::E becomes push_p with a parameter "M::E
    // *ev", the scope being spelled as scoped_name gives it.
    virtual void
    traverse (SG3::Consumer& p)
    {
      os << "virtual void" << "\n"
         << "push_" << p.name () << " (" << "\n";

      // The call is qualified because both port bases supply belongs and the plain name would be
      // ambiguous.
      TR3::PortDataTemplate<SG3::Consumer>::belongs (p, belongs_);

      os << " *ev" << "\n"
         << STRS[ENV_ARG_DECL_WITH_DEFAULTS] << ")" << "\n"
         << STRS[EXCP_SNGL] << ";" << "\n";
    }

    virtual void
    traverse (SG3::Provider& p)
    {
      os << "virtual ";

      // Follows the type edge twice, since the prefix goes between scope and name. A port p that
      // provides M::Foo returns M::CCM_Foo_ptr from get_p.
      TR3::PortDataTemplate<SG3::Provider>::belongs (p, enclosing_belongs_);
      os << "::CCM_";
      TR3::PortDataTemplate<SG3::Provider>::belongs (p, simple_belongs_);

      os << "_ptr" << "\n"
         << "get_" << p.name () << " (" << "\n"
         << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")" << "\n"
         << STRS[EXCP_SNGL] << ";" << "\n";
    }

  private:
    EnclosingTypeNameEmitter enclosing_type_name_;
    SimpleTypeNameEmitter simple_type_name_;
    TypeNameEmitter type_name_;
    TR::Belongs enclosing_belongs_;
    TR::Belongs simple_belongs_;
    TR::Belongs belongs_;
  };

  // A walk of a component or home and of its bases, the most basic first,
  // with the given edge traversers.
  template <typename T>
  struct WithBases : T
  {
    // The walker is registered as the target of its own Inherits edge. For a home C that inherits
    // B, which inherits A, one object visits the three of them with the same Defines or Supports
    // edges that the caller adds afterwards.
    WithBases ()
    {
      inherits_.node_traverser (*this);
      // T is a template parameter, so without "this->" the compiler would not look for
      // edge_traverser in the base.
      this->edge_traverser (inherits_);
    }

  private:
    TR::Inherits inherits_;
  };

  // Does its work in pre, which runs the nested walks itself, and in post, which closes the class.
  // The class takes its name from the component and its base from the executor.
  struct ComponentExecImplEmitter : TR3::Component, EmitterBase
  {
    ComponentExecImplEmitter (Context& c, SGC::ComponentExecutor& e)
        : EmitterBase (c), exec_ (e)
    {
    }

    virtual void
    pre (SG3::Component& c)
    {
      // The facet executor classes of the component's provides ports,
      // those of its bases first.
      {
        // This walk must finish before the class heading below is written. Output is not buffered,
        // so a later walk would place the facet classes inside the component's class.
        WithBases<TR3::Component> component;
        TR::Defines defines;
        TR3::PortTemplate<SG3::Provider> provider;
        TR::Belongs belongs;
        FacetEmitter facet (ctx);

        // The path runs from the component through Defines to a provides port, and through that
        // port's Belongs edge to the interface, where FacetEmitter writes the class.
        belongs.node_traverser (facet);
        provider.edge_traverser (belongs);
        defines.node_traverser (provider);
        component.edge_traverser (defines);

        component.traverse (c);
      }

      // A component Foo with an executor named FooExec gives class Foo_exec_i, derived from
      // FooExec. The brace opened here is closed in post.
      os << "class " << ctx.export_macro () << " " << c.name () << "_exec_i"
         << "\n"
         << ": public virtual " << exec_.name () << "," << "\n"
         << "public virtual LUMO_Local_RefCounted_Object" << "\n"
         << "{"
         << "public:" << "\n"
         << c.name () << "_exec_i (void);"
         << "virtual ~" << c.name () << "_exec_i (void);" << "\n";

      os << "// Supported or inherited operations." << "\n"
         << "\n";
      {
        WithBases<TR3::Component> component;
        TR::Supports supports;
        // One set of declarers serves the component and its bases, so an interface supported at
        // two levels is declared once.
        MemberDeclarers members (ctx);

        supports.node_traverser (members.interface);
        component.edge_traverser (supports);

        component.traverse (c);
      }

      os << "// Attribute operations." << "\n"
         << "\n";
      {
        WithBases<TR3::Component> component;
        TR::Defines defines;
        AttributeEmitter attribute (ctx);
        ReadOnlyAttributeEmitter read_only_attribute (ctx);

        // Attributes and ports both hang off Defines edges. Attaching just the wanted printers in
        // each pass is what sorts them into separate sections.
        defines.node_traverser (attribute);
        defines.node_traverser (read_only_attribute);
        component.edge_traverser (defines);

        component.traverse (c);
      }

      os << "// Port operations." << "\n"
         << "\n";
      {
        WithBases<TR3::Component> component;
        TR::Defines defines;
        ExecPortsEmitter ports (ctx);

        defines.node_traverser (ports);
        component.edge_traverser (defines);

        component.traverse (c);
      }

      os << "// Operations from Components::SessionComponent" << "\n"
         << "\n";

      // From here to the end of pre the text does not depend on the model; every component class
      // gets the same declarations.
      os << "virtual void" << "\n"
         << "set_session_context (" << "\n"
         << STRS[COMP_SC] << "_ptr ctx" << "\n"
         << STRS[ENV_ARG_DECL_WITH_DEFAULTS] << ")" << "\n"
         << STRS[EXCP_START] << "\n"
         << STRS[EXCP_SYS] << "," << "\n"
         << STRS[EXCP_CCM] << "));" << "\n";

      // Each entry carries its own opening parenthesis, so the loop adds just the environment
      // literal and the closing one. The array order is the order of the declarations.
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
        os << "virtual void" << "\n"
           << callback << "\n"
           << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")" << "\n"
           << STRS[EXCP_START] << "\n"
           << STRS[EXCP_SYS] << "," << "\n"
           << STRS[EXCP_CCM] << "));" << "\n";
      }
    }

    // Completes the class begun in pre. For a component Foo the member is "Foo_Context *context_",
    // placed under protected so that derived classes can reach it.
    virtual void
    post (SG3::Component& c)
    {
      os << "protected:" << "\n"
         << c.name () << "_Context *context_;" << "\n"
         << "};";
    }

  private:
    // Held by reference and read for its name, which becomes the base class.
    SGC::ComponentExecutor& exec_;
  };


  // Home executor classes.
  //
  // Declares the home's own operations; its factories and finders have a
  // section of their own.
  struct HomeOperationEmitter
    : OperationEmitter,
      TR::OperationTemplate<SG3::HomeFactory>,
      TR::OperationTemplate<SG3::HomeFinder>
  {
    HomeOperationEmitter (Context& c)
        : OperationEmitter (c)
    {
    }

    // Factories arrive through the same Defines edges as plain operations; this empty override and
    // the next one drop them here, so that they are not declared twice.
    virtual void
    traverse (SG3::HomeFactory&)
    {
    }

    virtual void
    traverse (SG3::HomeFinder&)
    {
    }
  };

  // A factory or finder: it creates or finds a component, whatever its
  // declared result.
  template <typename T>
  struct HomeCreatorEmitter : TR::OperationTemplate<T>, EmitterBase
  {
    // The finder flag affects nothing but the blank line written in post.
    HomeCreatorEmitter (Context& c, bool finder)
        : EmitterBase (c), finder_ (finder)
    {
    }

    virtual void
    pre (T&)
    {
      os << "virtual ";
    }

    // The Returns edge is not followed here, so the return printer that OperationWiring attaches
    // has no part in these declarations.
    virtual void
    returns (T&)
    {
      os << STRS[COMP_EC] << "_ptr" << "\n";
    }

    virtual void
    name (T& o)
    {
      os << o.name ();
    }

    virtual void
    receives_pre (T&)
    {
      os << " (" << "\n";
    }

    virtual void
    receives_post (T&)
    {
      os << "\n" << STRS[ENV_ARG_DECL_WITH_DEFAULTS] << ")" << "\n";
    }

    virtual void
    receives_none (T&)
    {
      os << " (" << "\n"
         << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")" << "\n";
    }

    virtual void
    raises_pre (T&)
    {
      os << STRS[EXCP_START] << "\n"
         << STRS[EXCP_SYS] << "," << "\n";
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
      os << ";" << "\n";
      // Comes after the semicolon and newline, so it leaves an empty line below each finder.
      if (finder_) os << "\n";
    }

    virtual void
    comma (T&)
    {
      os << "," << "\n";
    }

  private:
    bool finder_;
  };

  // Fixing the node type lets the dispatcher tell factories from finders when both emitters sit
  // behind one Defines edge.
  struct FactoryOperationEmitter : HomeCreatorEmitter<SG3::HomeFactory>
  {
    FactoryOperationEmitter (Context& c)
        : HomeCreatorEmitter<SG3::HomeFactory> (c, false)
    {
    }
  };

  struct FinderOperationEmitter : HomeCreatorEmitter<SG3::HomeFinder>
  {
    FinderOperationEmitter (Context& c)
        : HomeCreatorEmitter<SG3::HomeFinder> (c, true)
    {
    }
  };

  // The counterpart of ComponentExecImplEmitter for homes: pre writes the heading and runs one
  // nested walk per section, and post closes the class.
  struct HomeExecImplEmitter : TR3::Home, EmitterBase
  {
    HomeExecImplEmitter (Context& c, SGC::HomeExecutor& e)
        : EmitterBase (c), exec_ (e)
    {
    }

    virtual void
    pre (SG3::Home& h)
    {
      // A home FooHome gives class FooHome_exec_i, derived from the class named after the
      // executor. Its brace stays open until post.
      os << "class " << ctx.export_macro () << " " << h.name () << "_exec_i"
         << "\n"
         << ": public virtual " << exec_.name () << "," << "\n"
         << "public virtual LUMO_Local_RefCounted_Object" << "\n"
         << "{"
         << "public:" << "\n"
         << h.name () << "_exec_i (void);"
         << "virtual ~" << h.name () << "_exec_i (void);" << "\n";

      os << "// Supported or inherited operations." << "\n"
         << "\n";
      {
        WithBases<TR3::Home> home;
        TR::Supports supports;
        MemberDeclarers members (ctx);

        supports.node_traverser (members.interface);
        home.edge_traverser (supports);

        home.traverse (h);
      }

      os << "// Home operations." << "\n"
         << "\n";
      {
        WithBases<TR3::Home> home;
        TR::Defines defines;
        HomeOperationEmitter operation (ctx);
        // Wires the parameter, return and exception printers into operation. It is declared after
        // operation, so it is destroyed before it, once the walk is over.
        OperationWiring wiring (ctx.os (), operation);

        defines.node_traverser (operation);
        home.edge_traverser (defines);

        home.traverse (h);
      }

      os << "// Factory and finder operations." << "\n"
         << "\n";
      {
        // Both kinds share one walk, so factories and finders appear in the order in which it
        // meets them, not grouped by kind.
        WithBases<TR3::Home> home;
        TR::Defines defines;
        FactoryOperationEmitter factory (ctx);
        FinderOperationEmitter finder (ctx);
        // The constructor attaches to a single traverser, so each emitter needs a wiring of its
        // own.
        OperationWiring factory_wiring (ctx.os (), factory);
        OperationWiring finder_wiring (ctx.os (), finder);

        defines.node_traverser (factory);
        defines.node_traverser (finder);
        home.edge_traverser (defines);

        home.traverse (h);
      }

      os << "// Attribute operations." << "\n"
         << "\n";
      {
        WithBases<TR3::Home> home;
        TR::Defines defines;
        AttributeEmitter attribute (ctx);
        ReadOnlyAttributeEmitter read_only_attribute (ctx);

        defines.node_traverser (attribute);
        defines.node_traverser (read_only_attribute);
        home.edge_traverser (defines);

        home.traverse (h);
      }

      os << "// Implicit operations." << "\n"
         << "\n";

      // Written for every home, whatever it declares. The EXCP_CCM literal takes the place of a
      // list of raised exceptions, and the parentheses are closed by hand.
      os << "virtual " << STRS[COMP_EC] << "_ptr" << "\n"
         << "create (" << "\n"
         << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")" << "\n"
         << STRS[EXCP_START] << "\n"
         << STRS[EXCP_SYS] << "," << "\n"
         << STRS[EXCP_CCM] << "));" << "\n";
    }

    virtual void
    post (SG3::Home& h)
    {
      // The function is declared after the class but still within the composition's namespace.
      // extern "C" leaves its name unmangled, so a home Foo can be found in a library under the
      // plain symbol createFoo_Impl.
      os << "};"
         << "extern \"C\" " << ctx.export_macro ()
         << " ::Components::HomeExecutorBase_ptr" << "\n"
         << "create" << h.name () << "_Impl (void);" << "\n";
    }

  private:
    SGC::HomeExecutor& exec_;
  };


  // From the file down to the executors.
  //
  struct ModuleEmitter : TR::Module, EmitterBase
  {
    ModuleEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    // Opens a C++ namespace for the IDL module, which post closes after its contents. A module
    // without compositions still leaves an empty namespace.
    virtual void
    pre (SG::Module& m)
    {
      os << "namespace " << m.name () << "{";
    }

    virtual void
    post (SG::Module&)
    {
      os << "}";
    }
  };

  struct CompositionEmitter
    : TRC::CompositionTemplate<SGC::Composition>, EmitterBase
  {
    CompositionEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    pre (SGC::Composition& c)
    {
      // Must happen before any executor of this composition is visited: its namespace is a new
      // one, so facet classes written for the previous composition have to be written again.
      ctx.facets ().clear ();
      // Literal and name are joined without a space, so whatever separates them has to be part of
      // the literal.
      os << STRS[NAMESPACE_CIDL] << c.name () << "{";
    }

    virtual void
    post (SGC::Composition&)
    {
      os << "}";
    }
  };

  struct ComponentExecutorEmitter : TRC::ComponentExecutor, EmitterBase
  {
    ComponentExecutorEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    // The component emitter needs the executor, which is known only once the walk gets here, so a
    // second small graph is built on the spot. It uses the plain TRC::ComponentExecutor, whose
    // implements follows the edge; using this class again would re-enter the override without end.
    virtual void
    implements (SGC::ComponentExecutor& e)
    {
      TRC::ComponentExecutor executor;
      TRC::Implements implements;
      ComponentExecImplEmitter component (ctx, e);

      // The emitter gets no edges of its own, as its pre starts the walks it needs.
      implements.node_traverser (component);
      executor.edge_traverser (implements);

      executor.traverse (e);
    }
  };

  struct HomeExecutorEmitter : TRC::HomeExecutor, EmitterBase
  {
    HomeExecutorEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    // The same arrangement as for components: a plain executor traverser follows the Implements
    // edge to an emitter bound to this executor.
    virtual void
    implements (SGC::HomeExecutor& e)
    {
      TRC::HomeExecutor executor;
      TRC::Implements implements;
      HomeExecImplEmitter home (ctx, e);

      implements.node_traverser (home);
      executor.edge_traverser (implements);

      executor.traverse (e);
    }
  };
}

ExecImplHeaderEmitter::
ExecImplHeaderEmitter (std::ostream& os_,
                       CommandLine const& cl,
                       std::string export_macro,
                       boost::filesystem::path const& input)
    : os (os_), cl_ (cl), export_macro_ (export_macro), file_ (input)
{
}

ExecImplHeaderEmitter::
~ExecImplHeaderEmitter ()
{
}

std::string ExecImplHeaderEmitter::
guard () const
{
  // Upcased like the file name below, so that the whole guard is in capitals.
  std::string suffix (
    Output::upcase (cl_.get_value ("exec-hdr-file-suffix", "_exec.h")));

  // The name is upcased before matching, so the pattern needs just capital extensions. With the
  // default suffix foo.cidl becomes FOO_EXEC.H here and VANTO_FOO_EXEC_H on return. A name without
  // such an extension matches at its end and simply gains the suffix.
  std::string guard (
    regex::perl_s (Output::upcase (Output::leaf (file_)),
                   "/(\\.(IDL|CIDL|CDL))?$/" + suffix + "/"));

  return Output::identifier (regex::perl_s ("VANTO_" + guard, "/\\./_/"));
}

void ExecImplHeaderEmitter::
pre (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
  std::string file (Output::leaf (file_));
  // post computes the guard again from the same members, so the closing comment agrees with the
  // #ifndef.
  std::string guard (this->guard ());

  // The kesto/pre.h include is paired with kesto/post.h, which post writes at the end; the
  // generated classes stand between the two.
  os << StringLiterals::BANNER
     << "#ifndef " << guard << "\n"
     << "#define " << guard << "\n"
     << "\n"
     << "#include /**/ \"kesto/pre.h\"" << "\n"
     << "\n"
     << "#include \"" << Output::servant_header_file (cl_, file) << "\""
     << "\n"
     << "\n"
     << "#if !defined (KESTO_LACKS_PRAGMA_ONCE)" << "\n"
     << "# pragma once" << "\n"
     << "#endif /* KESTO_LACKS_PRAGMA_ONCE */" << "\n"
     << "\n";

  std::string export_include (cl_.get_value ("exec-export-include", ""));

  // An option given with an empty value counts the same as one left out.
  if (export_include.empty ())
  {
    // foo.cidl leads to foo_exec_export.h, and a name without extension just gains the ending.
    // Case is kept, as this is a file name.
    export_include =
      regex::perl_s (file, "/(\\.(idl|cidl|cdl))?$/_exec_export.h/");
  }

  if (!export_include.empty ())
  {
    os << "#include \"" << export_include << "\"" << "\n";
  }

  os << "#include \"lumo/LocalObject.h\"" << "\n"
     << "\n";
}

void ExecImplHeaderEmitter::
generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u)
{
  // Guard and includes have to be in the stream before the walk, which writes the classes directly
  // after them.
  pre (u);

  // A new Context for each call, so no facet from an earlier run is taken as written.
  Context ctx (os, export_macro_);

  TR::TranslationUnit unit;
  TR::ContainsPrincipal contains_principal;
  TR::TranslationRegion region;
  TR::ContainsRoot contains_root;
  TR::ScopeTemplate<SG::Root> root;
  TR::Defines defines;

  ModuleEmitter module (ctx);
  CompositionEmitter composition (ctx);
  ComponentExecutorEmitter component_executor (ctx);
  HomeExecutorEmitter home_executor (ctx);

  // The single edge from the unit leads to the principal region, so definitions in other regions,
  // such as those of included files, are not generated.
  unit.edge_traverser (contains_principal);
  contains_principal.node_traverser (region);
  region.edge_traverser (contains_root);
  contains_root.node_traverser (root);
  root.edge_traverser (defines);

  // The four share one Defines edge, and the type of the defined node decides which of them is
  // called.
  defines.node_traverser (module);
  defines.node_traverser (composition);
  defines.node_traverser (component_executor);
  defines.node_traverser (home_executor);

  // Feeding the same edge back in makes the walk recursive: modules may nest to any depth, and a
  // composition leads on to its executors.
  module.edge_traverser (defines);
  composition.edge_traverser (defines);

  // The graph has to be complete at this point, since the walk follows just the edges attached so
  // far.
  unit.traverse (u);

  post (u);
}

void ExecImplHeaderEmitter::
post (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
  std::string guard (this->guard ());

  // Ends what pre began: first the include that matches kesto/pre.h, then the #endif of the guard,
  // which must be the last directive.
  os << "#include /**/ \"kesto/post.h\"" << "\n"
     << "\n"
     << "#endif /* " << guard << " */" << "\n"
     << "\n";
}
