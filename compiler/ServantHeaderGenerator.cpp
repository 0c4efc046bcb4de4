/*
 * Writes the servant header from a translation unit. generate calls pre for the guard and the
 * fixed includes, wires a network of traversers and emitters, runs it over the unit, and calls
 * post to close the guard. The emitters write as the walk reaches their nodes, so the order of the
 * input and of the wiring decides the order of the text.
 */
#include "ServantHeaderGenerator.hpp"

#include "CodeGenerationKit/Regex.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"
#include "Norvane/CIDL/Traversal/Elements.hpp"
#include "Norvane/CIDL/Traversal/Executor.hpp"

#include "Literals.hpp"
#include "OutputFiles.hpp"

#include "ServantHeader/Common.hpp"
#include "ServantHeader/ComponentContext.hpp"
#include "ServantHeader/ComponentServant.hpp"
#include "ServantHeader/Frame.hpp"
#include "ServantHeader/HomeServant.hpp"

using std::endl;

namespace SG = Norvane::IDL2::SemanticGraph;
namespace TR = Norvane::IDL2::Traversal;

namespace
{
  // Ends its own line only; callers add the blank line after a group.
  void
  include (std::ostream& os, std::string const& file)
  {
    os << "#include \"" << file << "\"\n";
  }
}

// Computed from the options and file name on each call, so pre and post get the same name without
// storing it.
std::string ServantHeaderEmitter::
guard () const
{
  return Output::include_guard (cl_, Output::leaf (file_),
                                "VANTO_GLUE_SESSION_",
                                "svnt-hdr-file-suffix", "_svnt.h");
}

void ServantHeaderEmitter::
pre (SG::TranslationUnit&)
{
  os << StringLiterals::BANNER;

  std::string g (guard ());

  os << "#ifndef " << g << '\n'
     << "#define " << g << '\n'
     << '\n';

  // Paired with kesto/post.h, which post includes just before the guard closes.
  os << "#include /**/ \"kesto/pre.h\"\n\n";

  std::string export_include (cl_.get_value ("svnt-export-include", ""));

  // Without the option neither the include nor its blank line is written.
  if (!export_include.empty ())
  {
    include (os, export_include);
    os << '\n';
  }

  // The stub header of the mapping file as it is actually named.
  include (os,
           regex::perl_s (Output::mapping_file (cl_, Output::leaf (file_)),
                          "/(\\.idl)?$/C.h/"));
  os << '\n';

  os << "#if !defined (KESTO_LACKS_PRAGMA_ONCE)\n"
        "# pragma once\n"
        "#endif /* KESTO_LACKS_PRAGMA_ONCE */\n\n";

  // Picks three of the five headers below; the servant and map manager headers are included either
  // way. HomeEmitter derives its base class name from the same test, so the header chosen here
  // must declare that class.
  bool upgradeable (cl_.get_value ("custom-container", "") == "upgradeable");

  include (os, upgradeable ? "vanto/Swapping_Container.h"
                           : "vanto/Container_Base.h");
  include (os, upgradeable ? "vanto/Upgradeable_Context_Impl_T.h"
                           : "vanto/Context_Impl_T.h");
  include (os, "vanto/Servant_Impl_T.h");
  include (os, upgradeable ? "vanto/Swapping_Servant_Home_Impl_T.h"
                           : "vanto/Home_Servant_Impl_T.h");
  include (os, "kesto/Active_Map_Manager_T.h");
  os << '\n';
}

void ServantHeaderEmitter::
generate (SG::TranslationUnit& u)
{
  pre (u);

  // One context serves every emitter, so the facet set that the composition emitter clears is the
  // one the facet emitter consults.
  ServantHeader::Context ctx (os, export_macro_);

  TR::TranslationUnit unit;
  TR::ContainsPrincipal principal_contains;
  TR::TranslationRegion principal_region;
  TR::TranslationRegion included_region;
  TR::ContainsRoot root_contains;
  TR::QuoteIncludes quote_includes;
  TR::BracketIncludes bracket_includes;
  ServantHeader::IncludesEmitter includes_emitter (ctx);
  TR::ScopeTemplate<SG::Root> root;
  TR::Defines defines;
  ServantHeader::ModuleEmitter module (ctx);
  ServantHeader::CompositionEmitter composition (ctx);
  TR::Defines composition_defines;
  Norvane::CIDL::Traversal::ComponentExecutor component_executor;
  Norvane::CIDL::Traversal::HomeExecutor home_executor;
  Norvane::CIDL::Traversal::Implements implements;
  ServantHeader::ContextEmitter context_emitter (ctx, cl_);
  ServantHeader::ServantEmitter servant_emitter (ctx);
  ServantHeader::HomeEmitter home_emitter (ctx, cl_);

  unit.edge_traverser (principal_contains);
  principal_contains.node_traverser (principal_region);

  // An included file gets its include line, and nothing of it is written.
  principal_region.edge_traverser (includes_emitter);
  // These edges go on into the included file, while includes_emitter, on the same region, writes
  // the include line.
  principal_region.edge_traverser (quote_includes);
  principal_region.edge_traverser (bracket_includes);
  principal_region.edge_traverser (root_contains);

  // Includes inside an included file are followed but get no line, because includes_emitter hangs
  // on the principal region alone. With no root_contains edge here, their definitions are never
  // reached.
  included_region.edge_traverser (quote_includes);
  included_region.edge_traverser (bracket_includes);

  root_contains.node_traverser (root);
  quote_includes.node_traverser (included_region);
  bracket_includes.node_traverser (included_region);

  root.edge_traverser (defines);
  defines.node_traverser (module);
  defines.node_traverser (composition);
  composition.edge_traverser (composition_defines);
  // Sharing the root's edge lets modules nest and lets a composition stand inside a module or at
  // file scope.
  module.edge_traverser (defines);

  composition_defines.node_traverser (component_executor);
  composition_defines.node_traverser (home_executor);
  // Both executors share one Implements edge; the kind of node at its end selects the emitters, so
  // a component and a home each reach their own.
  component_executor.edge_traverser (implements);
  home_executor.edge_traverser (implements);

  // The context class, then the servant class of a component; the home's
  // servant class when the home executor comes.
  implements.node_traverser (context_emitter);
  implements.node_traverser (servant_emitter);
  implements.node_traverser (home_emitter);

  // Every edge must be wired by now, as this call writes all the text between pre and post.
  unit.traverse (u);

  post (u);
}

void ServantHeaderEmitter::
post (SG::TranslationUnit&)
{
  // Also for standard input: an unclosed guard would break the header.
  os << "#include /**/ \"kesto/post.h\"\n\n"
        "#endif /* " << guard () << " */\n\n";
}
