#include "ExecImplHeader/Executors.hpp"

namespace ExecImplHeader
{
  namespace
  {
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
    struct HomeCreatorEmitter : SignatureDeclaration<T>
    {
      HomeCreatorEmitter (Context& c, bool finder)
          : SignatureDeclaration<T> (c), finder_ (finder)
      {
      }

      virtual void
      returns (T&)
      {
        this->os << STRS[COMP_EC] << "_ptr" << "\n";
      }

      virtual void
      name (T& o)
      {
        this->os << o.name ();
      }

      virtual void
      post (T& o)
      {
        SignatureDeclaration<T>::post (o);
        if (finder_) this->os << "\n";
      }

    private:
      bool finder_;
    };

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
  }

  HomeExecImplEmitter::
  HomeExecImplEmitter (Context& c, SGC::HomeExecutor& e)
      : EmitterBase (c), exec_ (e)
  {
  }

  void HomeExecImplEmitter::
  pre (SG3::Home& h)
  {
    class_head (ctx, h.name ().str (), exec_.name ().str ());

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
      OperationWiring wiring (ctx.os (), operation);

      defines.node_traverser (operation);
      home.edge_traverser (defines);

      home.traverse (h);
    }

    os << "// Factory and finder operations." << "\n"
       << "\n";
    {
      WithBases<TR3::Home> home;
      TR::Defines defines;
      FactoryOperationEmitter factory (ctx);
      FinderOperationEmitter finder (ctx);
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

    os << "virtual " << STRS[COMP_EC] << "_ptr" << "\n"
       << "create (" << "\n"
       << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")" << "\n"
       << STRS[EXCP_START] << "\n"
       << STRS[EXCP_SYS] << "," << "\n"
       << STRS[EXCP_CCM] << "));" << "\n";
  }

  void HomeExecImplEmitter::
  post (SG3::Home& h)
  {
    os << "};"
       << "extern \"C\" " << ctx.export_macro ()
       << " ::Components::HomeExecutorBase_ptr" << "\n"
       << "create" << h.name () << "_Impl (void);" << "\n";
  }
}
