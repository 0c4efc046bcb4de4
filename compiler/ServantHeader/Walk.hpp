#ifndef PENDRIC_SERVANT_HEADER_WALK_HPP
#define PENDRIC_SERVANT_HEADER_WALK_HPP

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

namespace ServantHeader
{
  // Hands the definitions of n, a component or a home through its
  // traverser T, to each of xs: those of its bases first, base-most first,
  // each one's in declaration order.
  template <typename T, typename N, typename... X>
  void
  walk_definitions_through (N& n, X&... xs)
  {
    T walker;
    Norvane::IDL2::Traversal::Defines defines;
    Norvane::IDL2::Traversal::Inherits inherits;

    walker.edge_traverser (defines);
    walker.edge_traverser (inherits);
    inherits.node_traverser (walker);
    (defines.node_traverser (xs), ...);

    walker.traverse (n);
  }

  template <typename... X>
  void
  walk_definitions (Norvane::IDL3::SemanticGraph::Component& c, X&... xs)
  {
    walk_definitions_through<Norvane::IDL3::Traversal::Component> (c, xs...);
  }

  template <typename... X>
  void
  walk_definitions (Norvane::IDL3::SemanticGraph::Home& h, X&... xs)
  {
    walk_definitions_through<Norvane::IDL3::Traversal::Home> (h, xs...);
  }
}

#endif
