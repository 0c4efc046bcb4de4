/*
 * Walks an interface node in a fixed order: opening hook, name, base interfaces, scope contents,
 * closing hook. The base list and the contents both go to the own edge dispatcher, so the edge
 * traversers wired in there decide what is visited further. The hooks do nothing by default.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_INTERFACE_HPP
#define NORVANE_IDL2_TRAVERSAL_INTERFACE_HPP

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"

#include "Norvane/IDL2/Traversal/Scope.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      // Instances over Interface and UnconstrainedInterface.
      template <typename T>
      class InterfaceTemplate : public ScopeTemplate<T>
      {
      public:
        virtual void
        traverse (T& i)
        {
          pre (i);
          name (i);
          inherits (i);
          // Needs this->, since names is a member of a base that depends on T.
          this->names (i);
          post (i);
        }

        virtual void
        pre (T&)
        {
        }

        virtual void
        name (T&)
        {
        }

        // Bare walk to a dispatcher of the caller's choice: no list hook runs here, not even
        // inherits_none.
        virtual void
        inherits (T& i, Dispatcher<SemanticGraph::Edge>& d)
        {
          SemanticGraph::Interface& n (i);
          iterate_and_traverse (n.inherits_begin (), n.inherits_end (), d);
        }

        virtual void
        inherits (T& i)
        {
          // Bases A and B give inherits_pre, A, comma, B, inherits_post.
          SemanticGraph::Interface& n (i);
          walk_list (n.inherits_begin (), n.inherits_end (),
                     this->edge_traverser (),
                     [&] { inherits_pre (i); },
                     [&] { comma (i); },
                     [&] { inherits_post (i); },
                     [&] { inherits_none (i); });
        }

        virtual void
        inherits_pre (T&)
        {
        }

        virtual void
        inherits_post (T&)
        {
        }

        virtual void
        inherits_none (T&)
        {
        }

        virtual void
        post (T&)
        {
        }

        virtual void
        comma (T&)
        {
        }
      };
    }
  }
}

#endif
