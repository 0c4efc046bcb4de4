/*
 * Visits a member's type before its name, the order of an IDL declaration.
 */
#include "Norvane/IDL2/Traversal/Member.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      void Member::
      traverse (SemanticGraph::Member& m)
      {
        pre (m);
        belongs (m);
        name (m);
        post (m);
      }

      void Member::
      belongs (SemanticGraph::Member& m, EdgeDispatcherBase& d)
      {
        d.traverse (m.belongs ());
      }

      void Member::
      belongs (SemanticGraph::Member& m)
      {
        // Ends in the virtual two-argument overload, so overriding that one also changes what
        // traverse does.
        belongs (m, edge_traverser ());
      }
    }
  }
}
