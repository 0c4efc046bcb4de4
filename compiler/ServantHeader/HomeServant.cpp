/*
 * Declares the servant class of a home and, after it, the entry function for that servant.
 * HomeEmitter::pre writes everything in text order, with separate walks for plain operations,
 * factories and finders, attributes, and supported interfaces. Each walk uses emitters of its own
 * that share the one context.
 */
#include "ServantHeader/HomeServant.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"

#include "TypeNameEmitter.hpp"

#include "ServantHeader/Declarations.hpp"
#include "ServantHeader/Walk.hpp"

using std::endl;

namespace ServantHeader
{
  // A factory or a finder, declared as an operation that returns the
  // managed component.
  template <typename T>
  class HomeMemberEmitter : public SignatureDeclaration<T>
  {
  public:
    explicit
    HomeMemberEmitter (Context& c)
        : SignatureDeclaration<T> (c), return_type_ (this->os)
    {
      returns_.node_traverser (return_type_);
    }

    virtual void
    returns (T& o)
    {
      // The edge passed here ends in return_type_, which prints the managed component's type.
      TR::OperationTemplate<T>::returns (o, returns_);
      this->os << '\n';
    }

    virtual void
    name (T& o)
    {
      this->os << CxxName::of (o.name ());
    }

  private:
    ::ReturnTypeNameEmitter return_type_;
    TR::Returns returns_;
  };


  class HomeEmitter::FactoryOperationEmitter
    : public HomeMemberEmitter<SG3::HomeFactory>
  {
  public:
    explicit
    FactoryOperationEmitter (Context& c)
        : HomeMemberEmitter<SG3::HomeFactory> (c)
    {
    }
  };

  class HomeEmitter::FinderOperationEmitter
    : public HomeMemberEmitter<SG3::HomeFinder>
  {
  public:
    explicit
    FinderOperationEmitter (Context& c)
        : HomeMemberEmitter<SG3::HomeFinder> (c)
    {
    }
  };

  // The home's plain operations: factories and finders are operations
  // too, and are kept away by kinds of their own that write nothing.
  class HomeEmitter::HomeOperationEmitter
    : public OperationEmitter,
      public TR::OperationTemplate<SG3::HomeFactory>,
      public TR::OperationTemplate<SG3::HomeFinder>
  {
  public:
    explicit
    HomeOperationEmitter (Context& c)
        : OperationEmitter (c)
    {
    }

    virtual void
    traverse (SG3::HomeFactory&)
    {
    }

    virtual void
    traverse (SG3::HomeFinder&)
    {
    }

    using OperationEmitter::traverse;
  };


  HomeEmitter::
  HomeEmitter (Context& c, CommandLine const& cl)
      : EmitterBase (c), cl_ (cl),
        scoped_ (os), simple_ (os), enclosing_ (os)
  {
    // Each edge has one printer, so the edge passed to manages picks the form in which the
    // component's name is written.
    scoped_manages_.node_traverser (scoped_);
    simple_manages_.node_traverser (simple_);
    enclosing_manages_.node_traverser (enclosing_);
  }

  // For a home ::M::Shop that manages ::M::Item the lines are POA_M::Shop, ::M::CCM_Shop,
  // ::M::CCM_Shop_var, ::M::Item, ::M::Item_var, ::M::CCM_Item, ::M::CCM_Item_var and
  // Item_Servant. The arguments are positional, so their order must match the template's
  // parameters.
  void HomeEmitter::
  base_arguments (SG3::Home& h, char const* indent)
  {
    SG::SimpleName name (h.name ());
    SG::ScopedName scope (h.scoped_name ().scope_name ());

    os << indent << "POA_" << CxxName::of (stripped (h.scoped_name ()))
       << ",\n"
       << indent << CxxName::of (scope) << "::CCM_" << name << ",\n"
       << indent << CxxName::of (scope) << "::CCM_" << name << "_var,\n";

    os << indent;
    manages (h, scoped_manages_);
    os << ",\n"
       << indent;
    manages (h, scoped_manages_);
    os << "_var,\n"
       << indent;
    manages (h, enclosing_manages_);
    os << "::CCM_";
    manages (h, simple_manages_);
    os << ",\n"
       << indent;
    manages (h, enclosing_manages_);
    os << "::CCM_";
    manages (h, simple_manages_);
    os << "_var,\n"
       << indent;
    // Written without a scope, since the component's servant belongs to the same composition
    // namespace as this class.
    manages (h, simple_manages_);
    os << "_Servant\n";
  }

  void HomeEmitter::
  pre (SG3::Home& h)
  {
    SG::SimpleName name (h.name ());
    SG::ScopedName scope (h.scoped_name ().scope_name ());

    // Only the exact value "upgradeable" gives Swapping_Home_Servant_Impl; an absent option or
    // another value gives Home_Servant_Impl. ServantHeaderEmitter::pre tests the same value to
    // choose the headers, so the two tests must agree.
    char const* swap (
      cl_.get_value ("custom-container", "") == "upgradeable"
      ? "Swapping_" : "");

    os << "class " << ctx.export_macro << " " << name << "_Servant\n"
          "  : public virtual VANTO::" << swap << "Home_Servant_Impl<\n";
    base_arguments (h, "      ");
    os << "    >\n"
          "{" "public:\n";

    os << "/// Hack for VC6.\n"
          "typedef VANTO::" << swap << "Home_Servant_Impl<\n";
    // Prefix and arguments must equal those of the base clause, or the typedef would name another
    // class; only the indent differs.
    base_arguments (h, "    ");
    os << "  > home_svnt_base;\n\n";

    os << name << "_Servant (\n"
       << CxxName::of (scope) << "::CCM_" << name << "_ptr exe,\n"
          "const char *ins_name,\n"
          "::VANTO::Session_Container *c);\n\n";

    os << "virtual ~" << name << "_Servant (void);\n\n";

    os << "// Home operations.\n\n";

    {
      HomeOperationEmitter operations (ctx);
      OperationNetwork network (os);

      network.wire (operations);
      walk_definitions (h, operations);
    }

    os << "// Home factory and finder operations.\n\n";

    {
      FactoryOperationEmitter factories (ctx);
      FinderOperationEmitter finders (ctx);
      OperationNetwork network (os);

      network.wire (factories);
      network.wire (finders);
      // One walk serves both emitters, so factories and finders stay in declaration order instead
      // of forming two groups.
      walk_definitions (h, factories, finders);
    }

    os << "// Attribute operations.\n\n";

    {
      AttributeEmitter attributes (ctx);
      walk_definitions (h, attributes);
    }

    {
      TR3::Home home;
      TR::Supports supports;
      TR::Inherits inherits;
      InterfaceDeclarations declarations (ctx);

      // There is no Defines edge here, so the members written above are not repeated. Inherits
      // leads back to home, which brings in the interfaces that base homes support.
      home.edge_traverser (supports);
      home.edge_traverser (inherits);
      inherits.node_traverser (home);
      supports.node_traverser (declarations.interface ());

      home.traverse (h);
    }

    os << "};";

    // C linkage keeps the name unmangled, so it stays createShop_Servant for a home Shop. The
    // container comes before ins_name here, the reverse of the constructor's order.
    os << "extern \"C\" " << ctx.export_macro << " ::PortableServer::Servant\n"
          "create" << name << "_Servant (\n"
          "::Components::HomeExecutorBase_ptr p,\n"
          "VANTO::Session_Container *c,\n"
          "const char *ins_name\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ");\n";
  }
}
