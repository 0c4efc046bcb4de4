/*
 * Visits a component in a fixed order: opening hook, name, base, supported interfaces, contents,
 * closing hook. The base and the supported interfaces each have two overloads. The one that takes
 * a dispatcher only sends it the edges, while the other uses the traverser's own edge dispatcher
 * and adds the hooks.
 */
#include "Norvane/IDL3/Traversal/Component.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace Traversal
    {
      void Component::
      traverse (SemanticGraph::Component& c)
      {
        pre (c);
        name (c);
        inherits (c);
        supports (c);
        names (c);
        post (c);
      }

      void Component::
      inherits (SemanticGraph::Component& c, EdgeDispatcherBase& d)
      {
        if (IDL2::SemanticGraph::Inherits* e = c.inherits ())
          d.traverse (*e);
      }

      // One base at most, so no comma.
      void Component::
      inherits (SemanticGraph::Component& c)
      {
        // Either the pre and post pair runs around the base or the none hook runs alone, never
        // both.
        if (IDL2::SemanticGraph::Inherits* e = c.inherits ())
        {
          inherits_pre (c);
          edge_traverser ().traverse (*e);
          inherits_post (c);
        }
        else
          inherits_none (c);
      }

      void Component::
      supports (SemanticGraph::Component& c, EdgeDispatcherBase& d)
      {
        IDL2::Traversal::iterate_and_traverse (
          c.supports_begin (), c.supports_end (), d);
      }

      void Component::
      supports (SemanticGraph::Component& c)
      {
        // The lambdas call virtual hooks on this object, so overrides in a derived traverser take
        // effect.
        IDL2::Traversal::walk_list (c.supports_begin (), c.supports_end (),
                                    edge_traverser (),
                                    [&] { supports_pre (c); },
                                    [&] { comma (c); },
                                    [&] { supports_post (c); },
                                    [&] { supports_none (c); });
      }
    }
  }
}
