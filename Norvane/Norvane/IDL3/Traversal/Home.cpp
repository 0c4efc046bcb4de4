/*
 * Visits a home in a fixed order: opening hook, name, base home, supported interfaces, managed
 * component, contents, closing hook. Each of the three relations has an overload that only sends
 * edges to a given dispatcher and another that uses the traverser's own dispatcher with hooks
 * around it.
 */
#include "Norvane/IDL3/Traversal/Home.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace Traversal
    {
      void Home::
      traverse (SemanticGraph::Home& h)
      {
        pre (h);
        name (h);
        inherits (h);
        supports (h);
        manages (h);
        names (h);
        post (h);
      }

      void Home::
      inherits (SemanticGraph::Home& h, EdgeDispatcherBase& d)
      {
        if (IDL2::SemanticGraph::Inherits* e = h.inherits ())
          d.traverse (*e);
      }

      // One base at most, so no comma.
      void Home::
      inherits (SemanticGraph::Home& h)
      {
        // Tests the edge before any hook, so inherits_pre never runs for a home without a base.
        if (IDL2::SemanticGraph::Inherits* e = h.inherits ())
        {
          inherits_pre (h);
          edge_traverser ().traverse (*e);
          inherits_post (h);
        }
        else
          inherits_none (h);
      }

      void Home::
      supports (SemanticGraph::Home& h, EdgeDispatcherBase& d)
      {
        IDL2::Traversal::iterate_and_traverse (
          h.supports_begin (), h.supports_end (), d);
      }

      void Home::
      supports (SemanticGraph::Home& h)
      {
        // The hooks receive the home, not the edge being visited.
        IDL2::Traversal::walk_list (h.supports_begin (), h.supports_end (),
                                    edge_traverser (),
                                    [&] { supports_pre (h); },
                                    [&] { comma (h); },
                                    [&] { supports_post (h); },
                                    [&] { supports_none (h); });
      }

      // A home whose manages clause failed never reaches a pass; should one
      // get here, there is nothing to hand on.
      void Home::
      manages (SemanticGraph::Home& h, EdgeDispatcherBase& d)
      {
        if (SemanticGraph::Manages* e = h.manages ())
          d.traverse (*e);
      }

      void Home::
      manages (SemanticGraph::Home& h)
      {
        // There is no none hook for this relation: both hooks run even when the edge is null, and
        // only the visit between them is left out.
        manages_pre (h);
        manages (h, edge_traverser ());
        manages_post (h);
      }
    }
  }
}
