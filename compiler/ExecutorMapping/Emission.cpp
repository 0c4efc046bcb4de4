/*
 * Builds the graph of traversers that writes the mapping, then runs it once over the translation
 * unit. Node traversers stand for declarations, and edge traversers say where the walk goes next
 * from each of them. The walk goes from unit to region to root scope, through modules into
 * interfaces, components, homes and compositions, and from those to members and types. The
 * emitters share ctx and os, so text lands in the order in which the walk reaches them.
 */
#include "ExecutorMapping/Emission.hpp"

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"

#include "ExecutorMapping/ComponentExecutors.hpp"
#include "ExecutorMapping/CompositionExecutors.hpp"
#include "ExecutorMapping/HomeExecutors.hpp"
#include "ExecutorMapping/Layout.hpp"
#include "ExecutorMapping/Names.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace Traversal = Norvane::IDL2::Traversal;

namespace ExecutorMapping
{
  void
  emit (Context& ctx, CommandLine const& cl, std::ostream& os)
  {
    // The principal region and, behind its include lines, the regions it
    // includes; only collected declarations give text.
    Traversal::TranslationUnit unit;
    Traversal::ContainsPrincipal contains_principal;
    Traversal::TranslationRegion principal_region;
    Traversal::TranslationRegion included_region;
    // Attached to the principal region alone, so the include lines of included files are not
    // repeated in the output.
    IncludesEmitter includes_emitter (ctx, os);
    Traversal::QuoteIncludes quote_includes;
    Traversal::BracketIncludes bracket_includes;
    Traversal::ContainsRoot contains_root;
    Traversal::ScopeTemplate<SG::Root> root;
    Traversal::Defines defines;
    Traversal::Mentions mentions;

    unit.edge_traverser (contains_principal);
    contains_principal.node_traverser (principal_region);

    principal_region.edge_traverser (includes_emitter);
    principal_region.edge_traverser (quote_includes);
    principal_region.edge_traverser (bracket_includes);
    principal_region.edge_traverser (contains_root);

    included_region.edge_traverser (quote_includes);
    included_region.edge_traverser (bracket_includes);
    included_region.edge_traverser (contains_root);

    // The included region is its own target, which makes the walk follow includes of includes to
    // any depth.
    quote_includes.node_traverser (included_region);
    bracket_includes.node_traverser (included_region);

    contains_root.node_traverser (root);
    root.edge_traverser (defines);
    root.edge_traverser (mentions);

    // What a scope defines or forward-declares.
    ModuleEmitter module (ctx, os);
    CompositionEmitter composition (ctx, os);
    InterfaceEmitter interface (ctx, os);
    MonolithEmitter monolith (ctx, os);
    ContextEmitter context (ctx, os, cl);
    HomeImplicitEmitter home_implicit (ctx, os);
    HomeExplicitEmitter home_explicit (ctx, os);
    HomeMainEmitter home_main (ctx, os);
    InterfaceFwdEmitter interface_fwd (ctx, os);

    // One node can have several emitters: a component goes to monolith and context, a home to
    // three. IDL needs a base declared before it is named, so home_main is attached after its two
    // parts.
    defines.node_traverser (module);
    defines.node_traverser (composition);
    defines.node_traverser (interface);
    defines.node_traverser (monolith);
    defines.node_traverser (context);
    defines.node_traverser (home_implicit);
    defines.node_traverser (home_explicit);
    defines.node_traverser (home_main);

    mentions.node_traverser (interface_fwd);

    // Modules reuse the edges of the root, so nested modules are handled like the top level.
    module.edge_traverser (defines);
    module.edge_traverser (mentions);

    // The executors of a composition.
    Traversal::Defines composition_defines;
    ComponentContextEmitter component_context (ctx, os);
    ComponentExecutorEmitter component_executor (ctx, os);
    HomeExecutorEmitter home_executor (ctx, os);

    composition.edge_traverser (composition_defines);
    // A component executor is taken by two emitters, one for the typedef and one for the
    // interface.
    composition_defines.node_traverser (component_context);
    composition_defines.node_traverser (component_executor);
    composition_defines.node_traverser (home_executor);

    // Supported interfaces, context members and explicit home members.
    Traversal::Supports supports;
    // Separate from defines, so that receptacles and event sources are written only inside a
    // context interface.
    Traversal::Defines context_defines;
    ContextPortEmitter context_port (ctx, os);
    Traversal::Defines home_defines;
    ExplicitPortEmitter explicit_port (ctx, os);

    // The context emitter gets no such edge: supported interfaces belong to the executor.
    monolith.edge_traverser (supports);

    context.edge_traverser (context_defines);
    context_defines.node_traverser (context_port);

    home_explicit.edge_traverser (supports);
    home_explicit.edge_traverser (home_defines);
    home_defines.node_traverser (explicit_port);

    // Types, exceptions and parameters.
    TypeNameEmitter type_name (ctx, os);
    Traversal::Belongs belongs;
    Traversal::Raises raises;
    Traversal::Receives receives;
    ParameterEmitter parameter (ctx, os);

    supports.node_traverser (type_name);

    context_port.edge_traverser (belongs);

    explicit_port.edge_traverser (belongs);
    explicit_port.edge_traverser (raises);
    explicit_port.edge_traverser (receives);

    belongs.node_traverser (type_name);
    raises.node_traverser (type_name);
    receives.node_traverser (parameter);
    parameter.edge_traverser (belongs);

    // The walk follows the links made above, so all wiring has to be finished before this call.
    unit.traverse (ctx.tu);
  }
}
