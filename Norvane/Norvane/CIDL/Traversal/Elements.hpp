/*
 * Takes a traversal from an executor across its Implements edge.
 */
#ifndef NORVANE_CIDL_TRAVERSAL_ELEMENTS_HPP
#define NORVANE_CIDL_TRAVERSAL_ELEMENTS_HPP

#include "Norvane/CIDL/SemanticGraph/Elements.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL3/Traversal/Elements.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace Traversal
    {
      // Hands on the implemented home or component.
      struct Implements : IDL2::Traversal::Edge<SemanticGraph::Implements>
      {
        // Goes to the right end only. Both ends must be set, since implementee () dereferences its
        // pointer.
        virtual void
        traverse (SemanticGraph::Implements& e)
        {
          node_traverser ().traverse (e.implementee ());
        }
      };
    }
  }
}

#endif
