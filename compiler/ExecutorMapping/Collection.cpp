/*
 * Collects the homes, components, interfaces and compositions of a translation unit for which
 * executor mappings are needed. A walk of the unit's scopes finds the starting points, and
 * collectors record each node in the shared Context and lead on to bases and facet interfaces. A
 * node whose mapping is already declared is passed over together with whatever would be reached
 * through it. The traversers must be wired before the walk starts, and the results are added to
 * what the Context already holds.
 */
#include "ExecutorMapping/Collection.hpp"

#include <string>

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/CIDL/SemanticGraph/Executor.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"
#include "Norvane/CIDL/Traversal/Composition.hpp"
#include "Norvane/CIDL/Traversal/Elements.hpp"
#include "Norvane/CIDL/Traversal/Executor.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace Traversal = Norvane::IDL2::Traversal;
namespace IDL3SG = Norvane::IDL3::SemanticGraph;
namespace IDL3Traversal = Norvane::IDL3::Traversal;
namespace CIDLSG = Norvane::CIDL::SemanticGraph;
namespace CIDLTraversal = Norvane::CIDL::Traversal;

namespace ExecutorMapping
{
  namespace
  {
    // Whether the unit declares "CCM_" n tail in the scope of n, in any
    // region and in any form (a forward declaration, a typedef or a module
    // count too): an included, earlier generated mapping then has it.
    bool
    declared (Context& ctx, SG::Nameable& n, char const* tail)
    {
      SG::ScopedName const name (n.scoped_name ());

      // For a component Foo in module M and the tail "_Context" this looks for M::CCM_Foo_Context.
      SG::ScopedName const executor (
        name.scope_name (), SG::Name ("CCM_" + name.simple_name () + tail));

      return !ctx.tu.lookup (executor).empty ();
    }


    struct HomeCollector : IDL3Traversal::Home
    {
      explicit
      HomeCollector (Context& c)
          : ctx (c)
      {
      }

      virtual void
      traverse (IDL3SG::Home& h)
      {
        // One of the three names is enough to skip the home. The return also ends the walk here,
        // so its base homes are not collected through it.
        if (declared (ctx, h, "") ||
            declared (ctx, h, "Explicit") ||
            declared (ctx, h, "Implicit"))
          return;

        // The walk goes on to the bases only at the first insertion, so a base shared by several
        // homes is expanded once.
        if (ctx.homes.insert (&h).second) IDL3Traversal::Home::traverse (h);
      }

    private:
      Context& ctx;
    };


    struct ComponentCollector : IDL3Traversal::Component
    {
      explicit
      ComponentCollector (Context& c)
          : ctx (c)
      {
      }

      virtual void
      traverse (IDL3SG::Component& c)
      {
        // A skipped component leads neither to its base nor to its facet interfaces; those are
        // collected only if another path reaches them.
        if (declared (ctx, c, "_Context") || declared (ctx, c, "")) return;

        if (ctx.components.insert (&c).second)
          IDL3Traversal::Component::traverse (c);
      }

    private:
      Context& ctx;
    };


    struct InterfaceCollector
      : Traversal::InterfaceTemplate<SG::UnconstrainedInterface>
    {
      explicit
      InterfaceCollector (Context& c)
          : ctx (c)
      {
      }

      virtual void
      traverse (SG::UnconstrainedInterface& i)
      {
        if (declared (ctx, i, "")) return;

        // The walk ends at the interface: its own bases are not followed. Inserting a key that is
        // already present leaves the existing entry and its flag as they are.
        ctx.interfaces.insert (std::make_pair (&i, true));
      }

    private:
      Context& ctx;
    };


    struct CompositionCollector
      : CIDLTraversal::CompositionTemplate<CIDLSG::Composition>
    {
      explicit
      CompositionCollector (Context& c)
          : ctx (c)
      {
      }

      virtual void
      traverse (CIDLSG::Composition& x)
      {
        // An included region can be reached by more than one path; the insertion test keeps its
        // compositions from being expanded again.
        if (ctx.compositions.insert (&x).second)
          CIDLTraversal::CompositionTemplate<CIDLSG::Composition>::traverse (x);
      }

    private:
      Context& ctx;
    };


    // What a collected component leads to: its base component and the
    // interfaces of its facets; what a collected home leads to: its base.
    struct Reach
    {
      Reach (Context& ctx)
          : home (ctx), component (ctx), interface (ctx)
      {
        // The Inherits edge leads back to the same collector, so a whole chain of base homes is
        // followed, with the same tests at each step. The managed component is not reached from
        // here, since no Manages edge is wired.
        home.edge_traverser (home_inherits);
        home_inherits.node_traverser (home);

        component.edge_traverser (component_defines);
        component.edge_traverser (component_inherits);
        // Of the declarations in a component only provides ports are followed, each to the
        // interface it belongs to. Other ports add nothing.
        component_defines.node_traverser (provider);
        provider.edge_traverser (provider_belongs);
        provider_belongs.node_traverser (interface);
        component_inherits.node_traverser (component);
      }

      HomeCollector home;
      Traversal::Inherits home_inherits;

      ComponentCollector component;
      Traversal::Defines component_defines;
      IDL3Traversal::PortTemplate<IDL3SG::Provider> provider;
      Traversal::Belongs provider_belongs;
      Traversal::Inherits component_inherits;

      InterfaceCollector interface;
    };


    // The walk of the unit down to every module of the regions taken.
    struct Scopes
    {
      // Callers hang their own node traversers on defines, which serves the root and, through
      // module, nested modules of any depth.
      explicit
      Scopes (bool included_regions)
      {
        unit.edge_traverser (contains_principal);
        contains_principal.node_traverser (region);

        region.edge_traverser (contains_root);

        if (included_regions)
        {
          // Regions lead to included regions and these back to the same traverser, so indirect
          // includes are walked too.
          region.edge_traverser (includes);
          includes.node_traverser (region);
        }

        contains_root.node_traverser (root);
        root.edge_traverser (defines);
        defines.node_traverser (module);
        module.edge_traverser (defines);
      }

      Traversal::TranslationUnit unit;
      Traversal::ContainsPrincipal contains_principal;
      Traversal::TranslationRegion region;
      Traversal::ContainsRoot contains_root;
      Traversal::Includes includes;
      Traversal::ScopeTemplate<SG::Root> root;
      Traversal::Defines defines;
      Traversal::Module module;
    };
  }

  // With force_all the homes, components and interfaces declared in the principal region are the
  // starting points, whether or not a composition uses them. Otherwise the walk starts from what
  // the executors of compositions implement, and interfaces are collected only as facets of those
  // components or their bases. In both cases the collectors in reach decide what is skipped.
  void
  collect (Context& ctx, bool force_all)
  {
    Reach reach (ctx);

    if (force_all)
    {
      // Included regions are left out as starting points, but a base or facet interface declared
      // in one is still collected when a node of the principal region leads to it.
      Scopes scopes (false);

      scopes.defines.node_traverser (reach.home);
      scopes.defines.node_traverser (reach.component);
      scopes.defines.node_traverser (reach.interface);

      scopes.unit.traverse (ctx.tu);
    }
    else
    {
      Scopes scopes (true);

      CompositionCollector composition (ctx);
      Traversal::Defines composition_defines;
      CIDLTraversal::ComponentExecutor component_executor;
      CIDLTraversal::HomeExecutor home_executor;
      // Separate Implements edges keep the two paths apart: component executors lead to the
      // component collector and home executors to the home collector.
      CIDLTraversal::Implements component_implements;
      CIDLTraversal::Implements home_implements;

      scopes.defines.node_traverser (composition);

      composition.edge_traverser (composition_defines);
      composition_defines.node_traverser (component_executor);
      composition_defines.node_traverser (home_executor);

      component_executor.edge_traverser (component_implements);
      component_implements.node_traverser (reach.component);

      home_executor.edge_traverser (home_implements);
      home_implements.node_traverser (reach.home);

      scopes.unit.traverse (ctx.tu);
    }
  }
}
