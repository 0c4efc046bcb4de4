/*
 * Walks a value type's member as opening hook, type, name and closing hook, with the type reached
 * through the member's Belongs edge.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_VALUE_TYPE_MEMBER_HPP
#define NORVANE_IDL2_TRAVERSAL_VALUE_TYPE_MEMBER_HPP

#include "Norvane/IDL2/SemanticGraph/ValueTypeMember.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      // One instance, over ValueTypePrivateMember.
      template <typename T>
      class ValueTypeMemberTemplate : public Node<T>
      {
      public:
        virtual void
        traverse (T& m)
        {
          pre (m);
          belongs (m);
          name (m);
          post (m);
        }

        virtual void
        pre (T&)
        {
        }

        virtual void
        belongs (T& m, Dispatcher<SemanticGraph::Edge>& d)
        {
          // Calls belongs on T itself, with no conversion to a common base, so T has to offer that
          // accessor.
          d.traverse (m.belongs ());
        }

        virtual void
        belongs (T& m)
        {
          // Passes on to the overload above, which can be overridden alone.
          belongs (m, this->edge_traverser ());
        }

        virtual void
        name (T&)
        {
        }

        virtual void
        post (T&)
        {
        }
      };
    }
  }
}

#endif
