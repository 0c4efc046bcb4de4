/*
 * Visits the element type of an unbounded sequence between the opening hook and the name, by way
 * of the sequence's Specialized edge.
 */
#include "Norvane/IDL2/Traversal/Sequence.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      void UnboundedSequence::
      traverse (SemanticGraph::UnboundedSequence& s)
      {
        pre (s);
        specialized (s);
        name (s);
        post (s);
      }

      void UnboundedSequence::
      specialized (SemanticGraph::UnboundedSequence& s, EdgeDispatcherBase& d)
      {
        d.traverse (s.specialized ());
      }

      void UnboundedSequence::
      specialized (SemanticGraph::UnboundedSequence& s)
      {
        // The own dispatcher is only the default; the overload taking d does the work.
        specialized (s, edge_traverser ());
      }
    }
  }
}
