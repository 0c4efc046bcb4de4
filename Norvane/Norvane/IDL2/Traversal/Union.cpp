/*
 * Walks unions and their members: a union by name and contents, a member by type and name.
 */
#include "Norvane/IDL2/Traversal/Union.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      void UnionMember::
      traverse (SemanticGraph::UnionMember& m)
      {
        pre (m);
        belongs (m);
        name (m);
        post (m);
      }

      void UnionMember::
      belongs (SemanticGraph::UnionMember& m, EdgeDispatcherBase& d)
      {
        d.traverse (m.belongs ());
      }

      void UnionMember::
      belongs (SemanticGraph::UnionMember& m)
      {
        belongs (m, edge_traverser ());
      }


      void Union::
      traverse (SemanticGraph::Union& u)
      {
        pre (u);
        name (u);
        // The members come out of this scope walk as Names edges, so UnionMember is reached
        // through a Defines-like edge traverser.
        names (u);
        post (u);
      }
    }
  }
}
