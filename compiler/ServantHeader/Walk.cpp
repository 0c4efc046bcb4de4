/*
 * Hands the definitions of a component and of its bases to one dispatcher.
 */
#include "ServantHeader/Walk.hpp"

namespace ServantHeader
{
  void
  walk_definitions (Norvane::IDL3::SemanticGraph::Component& c,
                    Norvane::IDL2::Traversal::NodeDispatcherBase& x)
  {
    Norvane::IDL3::Traversal::Component component;
    Norvane::IDL2::Traversal::Defines defines;
    Norvane::IDL2::Traversal::Inherits inherits;

    component.edge_traverser (defines);
    component.edge_traverser (inherits);
    // Leads each base back into the same traverser, so the walk climbs the whole inheritance
    // chain.
    inherits.node_traverser (component);
    defines.node_traverser (x);

    component.traverse (c);
  }
}
