/*
 * Writes the C++ declaration of a home's executor class into the generated header. pre opens the
 * class and prints its sections one after another, each from a fresh set of emitters that is gone
 * before the next heading, so the order of the blocks is the order of the text. post closes the
 * class and declares its create function.
 */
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

      // The empty body keeps factories out of this section, although the walk reaches them through
      // the same Defines edges as the plain operations.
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

      // Takes the place of the return type printer, so the declared result is not consulted.
      virtual void
      returns (T&)
      {
        this->os << STRS[COMP_EC] << "_ptr\n";
      }

      virtual void
      name (T& o)
      {
        this->os << CxxName::of (o.name ());
      }

      virtual void
      post (T& o)
      {
        // The base must end the declaration first; the blank line after it then sets finders
        // apart.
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
    class_head (ctx, h.name ().str (), CxxName::spelled (exec_.name ()));

    os << "// Supported or inherited operations.\n"
          "\n";
    {
      MemberDeclarers members (ctx);
      walk_with_bases<TR3::Home, TR::Supports> (h, members.interface);
    }

    os << "// Home operations.\n"
          "\n";
    {
      HomeOperationEmitter operation (ctx);
      OperationWiring wiring (ctx.os (), operation);

      walk_with_bases<TR3::Home, TR::Defines> (h, operation);
    }

    os << "// Factory and finder operations.\n"
          "\n";
    {
      FactoryOperationEmitter factory (ctx);
      FinderOperationEmitter finder (ctx);
      // A wiring serves one operation traverser, so each emitter has its own, alive until the walk
      // is over.
      OperationWiring factory_wiring (ctx.os (), factory);
      OperationWiring finder_wiring (ctx.os (), finder);

      walk_with_bases<TR3::Home, TR::Defines> (h, factory, finder);
    }

    os << "// Attribute operations.\n"
          "\n";
    {
      AttributeEmitter attribute (ctx);
      ReadOnlyAttributeEmitter read_only_attribute (ctx);

      walk_with_bases<TR3::Home, TR::Defines> (
        h, attribute, read_only_attribute);
    }

    os << "// Implicit operations.\n"
          "\n";

    // create has no argument of its own, hence the ENV_SNGL literal. The two closing parentheses
    // at the end match those left open by the EXCP_START literal.
    os << "virtual " << STRS[COMP_EC] << "_ptr\n"
          "create (\n"
       << STRS[ENV_SNGL_ARG_DECL_WITH_DEFAULTS] << ")\n"
       << STRS[EXCP_START] << "\n"
       << STRS[EXCP_SYS] << ",\n"
       << STRS[EXCP_CCM] << "));\n";
  }

  void HomeExecImplEmitter::
  post (SG3::Home& h)
  {
    // The adjacent literals join into one string, so extern follows the closing brace directly. A
    // home named Foo yields createFoo_Impl.
    os << "};"
          "extern \"C\" " << ctx.export_macro ()
       << " ::Components::HomeExecutorBase_ptr\n"
          "create" << h.name () << "_Impl (void);\n";
  }
}
