/*
 * Declares the traversers of a union and of its members. The two are separate objects: the union's
 * scope walk sends edges to its own edge dispatcher, and a member is visited only if the
 * traversers wired in there lead to it.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_UNION_HPP
#define NORVANE_IDL2_TRAVERSAL_UNION_HPP

#include "Norvane/IDL2/SemanticGraph/Union.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      struct UnionMember : Node<SemanticGraph::UnionMember>
      {
        virtual void
        traverse (SemanticGraph::UnionMember& m);

        virtual void
        pre (SemanticGraph::UnionMember&)
        {
        }

        // Sends the edge to the member's type to d, leaving the own edge dispatcher out of it.
        virtual void
        belongs (SemanticGraph::UnionMember& m, EdgeDispatcherBase& d);

        virtual void
        belongs (SemanticGraph::UnionMember& m);

        virtual void
        name (SemanticGraph::UnionMember&)
        {
        }

        virtual void
        post (SemanticGraph::UnionMember&)
        {
        }
      };

      // Walks the union's members; its discriminator type is not handed
      // on.
      struct Union : ScopeTemplate<SemanticGraph::Union>
      {
        virtual void
        traverse (SemanticGraph::Union& u);

        virtual void
        pre (SemanticGraph::Union&)
        {
        }

        virtual void
        name (SemanticGraph::Union&)
        {
        }

        // Runs after names_post, as the last step of the visit.
        virtual void
        post (SemanticGraph::Union&)
        {
        }
      };
    }
  }
}

#endif
