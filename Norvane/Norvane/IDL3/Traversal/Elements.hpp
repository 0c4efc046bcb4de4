#ifndef NORVANE_IDL3_TRAVERSAL_ELEMENTS_HPP
#define NORVANE_IDL3_TRAVERSAL_ELEMENTS_HPP

#include "Norvane/IDL3/SemanticGraph/Elements.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace Traversal
    {
      // Both a home's and a home executor's Manages edge: hands on the
      // managed node.
      struct Manages : IDL2::Traversal::Edge<SemanticGraph::Manages>
      {
        virtual void
        traverse (SemanticGraph::Manages& e)
        {
          node_traverser ().traverse (e.managee ());
        }
      };
    }
  }
}

#endif
