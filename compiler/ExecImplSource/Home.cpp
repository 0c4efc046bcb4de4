/*
 * Writes the executor class of a home and the C entry function that creates it. The sections of
 * pre walk the home and its bases for supported operations, own operations, factories and finders,
 * and attributes, and name the home at hand as owner of every stub. The create member then
 * instantiates the executor of the managed component, and post adds the entry function once the
 * class is complete.
 */
#include "ExecImplSource/Executors.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL3/Traversal/Elements.hpp"

using StringLiterals::STRS;

namespace ExecImplSource
{
  namespace
  {
    // Stubs of the home's own operations; its factories and finders have
    // a section of their own.
    struct HomeOperationEmitter
      : OperationEmitter<SG3::Home>,
        TR::OperationTemplate<SG3::HomeFactory>,
        TR::OperationTemplate<SG3::HomeFinder>
    {
      HomeOperationEmitter (Context& c, SG3::Home& h)
          : OperationEmitter<SG3::Home> (c, h)
      {
      }

      // Factories and finders are taken here and written nowhere in this section, so they do not
      // also appear as plain operation stubs.
      virtual void
      traverse (SG3::HomeFactory&)
      {
      }

      virtual void
      traverse (SG3::HomeFinder&)
      {
      }
    };

    // A factory or finder stub: it returns the null executor of the
    // component that the declaring home manages, whatever the result type
    // the declaration names.
    template <typename T>
    struct HomeCreatorEmitter : SignatureDefinition<T>
    {
      // Two printers sit behind two separate Returns edges, so that post can write the scope and
      // the simple name of the same type with other text in between.
      HomeCreatorEmitter (Context& c, SG3::Home& h)
          : SignatureDefinition<T> (c),
            enclosing_type_name_ (c.os ()),
            simple_type_name_ (c.os ()),
            home_ (h)
      {
        enclosing_returns_.node_traverser (enclosing_type_name_);
        simple_returns_.node_traverser (simple_type_name_);
      }

      // Replaces the declared result type in the signature with the general executor pointer type;
      // the declared type appears only in the return statement.
      virtual void
      returns (T&)
      {
        this->os << STRS[COMP_EC] << "_ptr\n";
      }

      // home_ is the home being written, so a factory inherited from a base home is defined as a
      // member of the derived home's executor.
      virtual void
      name (T& o)
      {
        this->os << home_.name () << "_exec_i::" << CxxName::of (o.name ());
      }

      virtual void
      post (T& o)
      {
        this->os << "{" << STRS[YCH] << "\n"
                    "return ";
        // The overload that takes an edge is called through the base class because the
        // one-argument returns above hides it. For a result type Foo in module M the three steps
        // write M's scope, then ::CCM_, then Foo, and ::_nil () completes the expression.
        TR::OperationTemplate<T>::returns (o, enclosing_returns_);
        this->os << "::CCM_";
        TR::OperationTemplate<T>::returns (o, simple_returns_);
        this->os << "::_nil ();" "}";
      }

    private:
      EnclosingTypeNameEmitter enclosing_type_name_;
      SimpleTypeNameEmitter simple_type_name_;
      TR::Returns enclosing_returns_;
      TR::Returns simple_returns_;
      SG3::Home& home_;
    };

    typedef HomeCreatorEmitter<SG3::HomeFactory> FactoryOperationEmitter;
    typedef HomeCreatorEmitter<SG3::HomeFinder> FinderOperationEmitter;
  }

  HomeExecImplEmitter::
  HomeExecImplEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void HomeExecImplEmitter::
  pre (SG3::Home& h)
  {
    std::string const name (h.name ().str ());

    class_head (os, "Home", name);

    os << "// Supported or inherited operations.\n"
          "\n";
    {
      MemberStubs<SG3::Home> members (ctx, h);
      walk_with_bases<TR3::Home, TR::Supports> (h, members.interface);
    }

    os << "// Home operations.\n"
          "\n";
    {
      // The wiring puts the parameter, return type and exception printers behind the operation's
      // edges, so it has to be in place before the walk starts.
      HomeOperationEmitter operation (ctx, h);
      OperationWiring wiring (ctx.os (), operation);

      walk_with_bases<TR3::Home, TR::Defines> (h, operation);
    }

    os << "// Factory and finder operations.\n"
          "\n";
    {
      // Factories and finders are different node types, so each emitter needs its own wiring,
      // while one walk serves both.
      FactoryOperationEmitter factory (ctx, h);
      FinderOperationEmitter finder (ctx, h);
      OperationWiring factory_wiring (ctx.os (), factory);
      OperationWiring finder_wiring (ctx.os (), finder);

      walk_with_bases<TR3::Home, TR::Defines> (h, factory, finder);
    }

    os << "// Attribute operations.\n"
          "\n";
    {
      AttributeEmitter<SG3::Home> attribute (ctx, h);
      ReadOnlyAttributeEmitter<SG3::Home> read_only_attribute (ctx, h);

      walk_with_bases<TR3::Home, TR::Defines> (
        h, attribute, read_only_attribute);
    }

    os << "// Implicit operations.\n"
          "\n";

    // Creates the executor of the component of the home's own manages
    // clause.
    os << STRS[COMP_EC] << "_ptr\n"
       << name << "_exec_i::create (\n"
       << STRS[ENV_SNGL_ARG_DECL] << ")\n"
       << STRS[EXCP_START] << "\n"
       << STRS[EXCP_SYS] << ",\n"
       << STRS[EXCP_CCM] << "))\n"
          "{" << STRS[COMP_EC] << "_ptr retval =\n"
       << STRS[COMP_EC] << "::_nil ();\n"
          "KESTO_NEW_THROW_EX (\n"
          "retval,\n";
    {
      // A plain Home traverser with just the Manages edge wired writes nothing but the simple name
      // of the component. It falls between "retval," and "_exec_i", so a home that manages Foo
      // gets Foo_exec_i as the class to create. The name carries no scope and is therefore looked
      // up from the namespace in which the home executor stands.
      TR3::Home home;
      TR3::Manages manages;
      SimpleTypeNameEmitter component_name (os);

      manages.node_traverser (component_name);
      home.edge_traverser (manages);

      home.traverse (h);
    }
    os << "_exec_i,\n"
          "CORBA::NO_MEMORY ());"
       << STRS[CHECK_RETURN] << " (" << STRS[COMP_EC] << "::_nil ());\n"
          "return retval;" "}";
  }

  void HomeExecImplEmitter::
  post (SG3::Home& h)
  {
    // With C linkage the symbol does not carry the enclosing namespaces: a home H gives
    // createH_Impl wherever it is declared. Homes linked into one binary therefore need distinct
    // simple names.
    os << "extern \"C\" " << ctx.export_macro ()
       << " ::Components::HomeExecutorBase_ptr\n"
          "create" << h.name () << "_Impl (void)\n"
          "{" "::Components::HomeExecutorBase_ptr retval =\n"
          "::Components::HomeExecutorBase::_nil ();\n"
          "KESTO_NEW_RETURN (\n"
          "retval,\n"
       << h.name () << "_exec_i,\n"
          "::Components::HomeExecutorBase::_nil ());\n"
          "return retval;" "}";
  }
}
