/*
 * Drives the generation of the source file: it writes the includes, wires a graph of traversers
 * and runs it over the unit. Control goes from the principal region through its root and modules
 * to compositions, from there to component and home executors, and over their Implements edges to
 * the emitters that write the classes. Modules and compositions open a namespace before their
 * contents and close it after. The emitters share one Context, which holds the stream, the export
 * macro and the facets written so far.
 */
#include "ExecImplSourceGenerator.hpp"

#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/CIDL/SemanticGraph/Composition.hpp"

#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"
#include "Norvane/CIDL/Traversal/Composition.hpp"
#include "Norvane/CIDL/Traversal/Elements.hpp"
#include "Norvane/CIDL/Traversal/Executor.hpp"

#include "ExecImplSource/Executors.hpp"
#include "OutputFiles.hpp"

using namespace ExecImplSource;

namespace SGC = Norvane::CIDL::SemanticGraph;
namespace TRC = Norvane::CIDL::Traversal;

namespace
{
  struct ModuleEmitter : TR::Module, EmitterBase
  {
    ModuleEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    pre (SG::Module& m)
    {
      os << "namespace " << CxxName::of (m.name ()) << "{";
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
      // Facets written for an earlier composition sit in another namespace, so the record starts
      // empty here. Without this, a second composition that uses the same interface would get no
      // executor for it.
      ctx.facets ().clear ();
      os << StringLiterals::STRS[NAMESPACE_CIDL] << c.name () << "{";
    }

    virtual void
    post (SGC::Composition&)
    {
      os << "}";
    }
  };
}

void ExecImplSourceEmitter::
pre (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
  os << StringLiterals::BANNER
     << "#include \""
     << Output::exec_header_file (cl_, Output::leaf (file_)) << "\"\n"
        "#include \"vanto/VANTO_common.h\"\n"
        "\n";
}

void ExecImplSourceEmitter::
generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u)
{
  pre (u);

  Context ctx (os, export_macro_);

  TR::TranslationUnit unit;
  TR::ContainsPrincipal contains_principal;
  TR::TranslationRegion region;
  TR::ContainsRoot contains_root;
  TR::ScopeTemplate<SG::Root> root;
  TR::Defines defines;

  ModuleEmitter module (ctx);
  CompositionEmitter composition (ctx);
  TRC::ComponentExecutor component_executor;
  TRC::HomeExecutor home_executor;
  TRC::Implements implements;

  ComponentExecImplEmitter component (ctx);
  HomeExecImplEmitter home (ctx);

  // No Includes edge is wired, so included regions are not walked and their compositions produce
  // no text here.
  unit.edge_traverser (contains_principal);
  contains_principal.node_traverser (region);
  region.edge_traverser (contains_root);
  contains_root.node_traverser (root);
  root.edge_traverser (defines);

  defines.node_traverser (module);
  defines.node_traverser (composition);
  defines.node_traverser (component_executor);
  defines.node_traverser (home_executor);

  // Modules lead back to the same Defines edge, which is how nested modules and the compositions
  // in them are reached.
  module.edge_traverser (defines);
  composition.edge_traverser (defines);

  // One Implements edge serves both kinds of executor; the type of the node at its end selects the
  // component or the home emitter.
  implements.node_traverser (component);
  implements.node_traverser (home);

  component_executor.edge_traverser (implements);
  home_executor.edge_traverser (implements);

  unit.traverse (u);

  post (u);
}

void ExecImplSourceEmitter::
post (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
}
