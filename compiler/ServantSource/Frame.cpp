/*
 * Produces the frame of the servant source: banner, include lines and namespaces, with the servant
 * code inside them. generate calls pre for the top of the output, then joins traversers, all
 * locals, into a graph and runs it over the translation unit. Modules become namespaces, and what
 * a composition's executors implement is passed to the context, servant and home emitters, which
 * share one Context.
 */
#include "ServantSourceGenerator.hpp"

#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"
#include "Norvane/CIDL/Traversal/Elements.hpp"
#include "Norvane/CIDL/Traversal/Executor.hpp"

#include "Literals.hpp"
#include "OutputFiles.hpp"

#include "ServantSource/Common.hpp"
#include "ServantSource/Contexts.hpp"
#include "ServantSource/Homes.hpp"
#include "ServantSource/Servant.hpp"

namespace ServantSource
{
  namespace
  {
    // pre and post bracket the visit of a module's contents, so module B inside A gives "namespace
    // A{namespace B{" and two closing braces after the contents.
    class ModuleEmitter : public Norvane::IDL2::Traversal::Module,
                          public EmitterBase
    {
    public:
      explicit
      ModuleEmitter (Context& c)
          : EmitterBase (c)
      {
      }

      virtual void
      pre (Norvane::IDL2::SemanticGraph::Module& m)
      {
        os << "namespace " << CxxName::of (m.name ()) << "{";
      }

      virtual void
      post (Norvane::IDL2::SemanticGraph::Module&)
      {
        os << "}";
      }
    };

    void
    include (std::ostream& os, std::string const& name)
    {
      // No newline is written. The caller must add one before any further text, since a directive
      // runs to the end of its line.
      os << "#include \"" << name << "\"";
    }
  }
}

void ServantSourceEmitter::
pre (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
  using ServantSource::include;

  os << StringLiterals::BANNER;

  // The header as it was named; standard input has no header file, and
  // its name follows the suffix alone.
  include (os, Output::servant_header_file (cl_, Output::leaf (file_)));
  os << '\n';

  include (os, "Cookies.h");
  os << '\n';

  include (os, "vanto/Servant_Activator.h");
  os << '\n';

  if (cl_.get_value ("custom-container", "") == "upgradeable")
  {
    include (os, "vanto/Dynamic_Component_Activator.h");
    os << "\n";
  }

  include (os, "vanto/Port_Activator_T.h");
  os << '\n';

  include (os, "kesto/SString.h");
  os << '\n' << '\n';
}

void ServantSourceEmitter::
generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u)
{
  namespace TR = Norvane::IDL2::Traversal;
  namespace CTR = Norvane::CIDL::Traversal;
  namespace SS = ServantSource;

  pre (u);

  // Declared ahead of the emitters, which take it by reference, so that it outlives them.
  SS::Context ctx (os, export_macro_, cl_);

  TR::TranslationUnit unit;
  TR::ContainsPrincipal principal_contains;
  TR::TranslationRegion region;
  TR::Includes includes;
  TR::ContainsRoot root_contains;
  TR::ScopeTemplate<Norvane::IDL2::SemanticGraph::Root> root;
  TR::Defines defines;
  SS::CompositionEmitter composition (ctx);
  TR::Defines composition_defines;
  SS::ModuleEmitter module (ctx);
  CTR::ComponentExecutor component_executor;
  CTR::HomeExecutor home_executor;
  CTR::Implements implements;
  SS::ContextEmitter context_emitter (ctx);
  SS::ServantEmitter servant_emitter (ctx);
  SS::HomeEmitter home_emitter (ctx);

  unit.edge_traverser (principal_contains);
  principal_contains.node_traverser (region);
  region.edge_traverser (includes);
  region.edge_traverser (root_contains);
  root_contains.node_traverser (root);
  root.edge_traverser (defines);
  defines.node_traverser (module);
  defines.node_traverser (composition);
  // A composition has its own Defines edge because its contents go to the executor traversers, not
  // to module and composition.
  composition.edge_traverser (composition_defines);
  composition_defines.node_traverser (component_executor);
  composition_defines.node_traverser (home_executor);
  // Reusing defines closes a loop: a module's contents go back to module and composition, so
  // modules can nest to any depth.
  module.edge_traverser (defines);
  component_executor.edge_traverser (implements);
  home_executor.edge_traverser (implements);
  implements.node_traverser (context_emitter);
  implements.node_traverser (servant_emitter);
  implements.node_traverser (home_emitter);

  unit.traverse (u);
}
