/*
 * Declares the traverser of members, which reaches the member's type through its Belongs edge and
 * offers empty hooks around it.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_MEMBER_HPP
#define NORVANE_IDL2_TRAVERSAL_MEMBER_HPP

#include "Norvane/IDL2/SemanticGraph/Member.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      struct Member : Node<SemanticGraph::Member>
      {
        virtual void
        traverse (SemanticGraph::Member& m);

        virtual void
        pre (SemanticGraph::Member&)
        {
        }

        // Sends the edge to d; a derived class that overrides one belongs overload hides the other
        // from unqualified calls.
        virtual void
        belongs (SemanticGraph::Member& m, EdgeDispatcherBase& d);

        virtual void
        belongs (SemanticGraph::Member& m);

        virtual void
        name (SemanticGraph::Member&)
        {
        }

        virtual void
        post (SemanticGraph::Member&)
        {
        }
      };
    }
  }
}

#endif
