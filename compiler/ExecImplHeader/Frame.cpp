/*
 * Writes the frame of the executor header and drives the walk that fills it. On one stream,
 * generate runs pre for the guard and includes, then the walk over the translation unit, then post
 * for the closing lines. Modules and compositions open a namespace on entry and close it on
 * leaving, and an executor met on the way hands what it implements to a class emitter. One
 * Context, shared by reference, carries the stream, the export macro and the facets already
 * written.
 */
#include "ExecImplHeaderGenerator.hpp"

#include "CodeGenerationKit/Regex.hpp"

#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/CIDL/SemanticGraph/Composition.hpp"

#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"
#include "Norvane/CIDL/Traversal/Composition.hpp"
#include "Norvane/CIDL/Traversal/Elements.hpp"
#include "Norvane/CIDL/Traversal/Executor.hpp"

#include "ExecImplHeader/Executors.hpp"
#include "OutputFiles.hpp"

using namespace ExecImplHeader;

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
      // Each composition has its own namespace. Without this reset, a second composition using the
      // same facet interface would get no executor class for it.
      ctx.facets ().clear ();
      os << STRS[NAMESPACE_CIDL] << c.name () << "{";
    }

    virtual void
    post (SGC::Composition&)
    {
      os << "}";
    }
  };

  // Hands what an executor (of kind N, walked by X) implements to a class
  // emitter E built for the executor.
  template <typename X, typename N, typename E>
  struct ExecutorEmitter : X, EmitterBase
  {
    ExecutorEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    implements (N& e)
    {
      // The class emitter needs the executor e for its base class name, so it is built here for
      // each one. A plain X does the walk, since traversing e with this object would lead back
      // into this override.
      X executor;
      TRC::Implements implements;
      E emitter (ctx, e);

      implements.node_traverser (emitter);
      executor.edge_traverser (implements);

      executor.traverse (e);
    }
  };

  typedef ExecutorEmitter<TRC::ComponentExecutor,
                          SGC::ComponentExecutor,
                          ComponentExecImplEmitter>
  ComponentExecutorEmitter;

  typedef ExecutorEmitter<TRC::HomeExecutor,
                          SGC::HomeExecutor,
                          HomeExecImplEmitter>
  HomeExecutorEmitter;
}


std::string ExecImplHeaderEmitter::
guard () const
{
  // The option and default suffix given here must agree with those that name the header file.
  return Output::include_guard (cl_, Output::leaf (file_), "VANTO_",
                                "exec-hdr-file-suffix", "_exec.h");
}

void ExecImplHeaderEmitter::
pre (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
  std::string file (Output::leaf (file_));
  // Recomputed in post from the same inputs, so the closing comment names the same guard.
  std::string guard (this->guard ());

  os << StringLiterals::BANNER
     << "#ifndef " << guard << "\n"
        "#define " << guard << "\n"
        "\n"
        "#include /**/ \"kesto/pre.h\"\n"
        "\n"
        "#include \"" << Output::servant_header_file (cl_, file) << "\""
        "\n"
        "\n"
        "#if !defined (KESTO_LACKS_PRAGMA_ONCE)\n"
        "# pragma once\n"
        "#endif /* KESTO_LACKS_PRAGMA_ONCE */\n"
        "\n";

  std::string export_include (cl_.get_value ("exec-export-include", ""));

  if (export_include.empty ())
  {
    // The extension is optional in the pattern: hello.cidl and hello both give
    // hello_exec_export.h.
    export_include =
      regex::perl_s (file, "/(\\.(idl|cidl|cdl))?$/_exec_export.h/");
  }

  if (!export_include.empty ())
  {
    os << "#include \"" << export_include << "\"\n";
  }

  os << "#include \"lumo/LocalObject.h\"\n"
        "\n";
}

void ExecImplHeaderEmitter::
generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u)
{
  pre (u);

  // The emitters below keep references to this object, so it is declared before them and outlives
  // them.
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

  // The unit is given the edge to its principal region alone, so the walk starts from there.
  unit.edge_traverser (contains_principal);
  contains_principal.node_traverser (region);
  region.edge_traverser (contains_root);
  contains_root.node_traverser (root);
  root.edge_traverser (defines);

  defines.node_traverser (module);
  defines.node_traverser (composition);
  defines.node_traverser (component_executor);
  defines.node_traverser (home_executor);

  // Reusing the same Defines edge lets modules nest to any depth and lets compositions reach their
  // executors.
  module.edge_traverser (defines);
  composition.edge_traverser (defines);

  unit.traverse (u);

  post (u);
}

void ExecImplHeaderEmitter::
post (Norvane::IDL2::SemanticGraph::TranslationUnit&)
{
  std::string guard (this->guard ());

  os << "#include /**/ \"kesto/post.h\"\n"
        "\n"
        "#endif /* " << guard << " */\n"
        "\n";
}
