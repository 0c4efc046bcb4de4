/*
 * Declares the traverser of unbounded sequences, whose one outgoing step leads to the element
 * type; the other steps are empty hooks.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_SEQUENCE_HPP
#define NORVANE_IDL2_TRAVERSAL_SEQUENCE_HPP

#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      struct UnboundedSequence : Node<SemanticGraph::UnboundedSequence>
      {
        virtual void
        traverse (SemanticGraph::UnboundedSequence& s);

        virtual void
        pre (SemanticGraph::UnboundedSequence&)
        {
        }

        // Lets a caller send the element type's edge to traversers other than those wired into
        // this object; traverse itself uses the overload without d.
        virtual void
        specialized (SemanticGraph::UnboundedSequence& s,
                     EdgeDispatcherBase& d);

        virtual void
        specialized (SemanticGraph::UnboundedSequence& s);

        virtual void
        name (SemanticGraph::UnboundedSequence&)
        {
        }

        virtual void
        post (SemanticGraph::UnboundedSequence&)
        {
        }
      };
    }
  }
}

#endif
