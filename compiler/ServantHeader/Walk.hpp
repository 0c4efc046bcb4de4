#ifndef PENDRIC_SERVANT_HEADER_WALK_HPP
#define PENDRIC_SERVANT_HEADER_WALK_HPP

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

namespace ServantHeader
{
  // Hands the definitions of c to x, those of its base components first,
  // base-most first, each component's in declaration order.
  void
  walk_definitions (Norvane::IDL3::SemanticGraph::Component& c,
                    Norvane::IDL2::Traversal::NodeDispatcherBase& x);

  // The same for a home and its bases, each definition handed to xs.
  template <typename... X>
  void
  walk_definitions (Norvane::IDL3::SemanticGraph::Home& h, X&... xs)
  {
    Norvane::IDL3::Traversal::Home home;
    Norvane::IDL2::Traversal::Defines defines;
    Norvane::IDL2::Traversal::Inherits inherits;

    home.edge_traverser (defines);
    home.edge_traverser (inherits);
    inherits.node_traverser (home);
    (defines.node_traverser (xs), ...);

    home.traverse (h);
  }
}

#endif
