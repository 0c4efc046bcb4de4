#ifndef PENDRIC_SERVANT_HEADER_WALK_HPP
#define PENDRIC_SERVANT_HEADER_WALK_HPP

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"

namespace ServantHeader
{
  // Hands the definitions of c to x, those of its base components first,
  // base-most first, each component's in declaration order.
  void
  walk_definitions (Norvane::IDL3::SemanticGraph::Component& c,
                    Norvane::IDL2::Traversal::NodeDispatcherBase& x);
}

#endif
