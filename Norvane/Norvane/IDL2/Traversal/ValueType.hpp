/*
 * Walks a value type as name, base value types, supported interfaces and scope contents, between
 * an opening and a closing hook. The three lists share one edge dispatcher, so the class of an
 * edge, not the step it came from, picks the edge traverser.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_VALUE_TYPE_HPP
#define NORVANE_IDL2_TRAVERSAL_VALUE_TYPE_HPP

#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"

#include "Norvane/IDL2/Traversal/Scope.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      template <typename T>
      class ValueTypeTemplate : public ScopeTemplate<T>
      {
      public:
        virtual void
        traverse (T& v)
        {
          pre (v);
          name (v);
          inherits (v);
          supports (v);
          this->names (v);
          post (v);
        }

        virtual void
        pre (T&)
        {
        }

        virtual void
        name (T&)
        {
        }

        // Walks the bases with d and skips the list hooks, unlike the overload below.
        virtual void
        inherits (T& v, Dispatcher<SemanticGraph::Edge>& d)
        {
          SemanticGraph::ValueType& n (v);
          iterate_and_traverse (n.inherits_begin (), n.inherits_end (), d);
        }

        virtual void
        inherits (T& v)
        {
          // The reference to ValueType makes the same walk serve kinds derived from it.
          SemanticGraph::ValueType& n (v);
          walk_list (n.inherits_begin (), n.inherits_end (),
                     this->edge_traverser (),
                     [&] { inherits_pre (v); },
                     [&] { comma (v); },
                     [&] { inherits_post (v); },
                     [&] { inherits_none (v); });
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
        supports (T& v, Dispatcher<SemanticGraph::Edge>& d)
        {
          SemanticGraph::ValueType& n (v);
          iterate_and_traverse (n.supports_begin (), n.supports_end (), d);
        }

        virtual void
        supports (T& v)
        {
          SemanticGraph::ValueType& n (v);
          walk_list (n.supports_begin (), n.supports_end (),
                     this->edge_traverser (),
                     [&] { supports_pre (v); },
                     [&] { comma (v); },
                     [&] { supports_post (v); },
                     [&] { supports_none (v); });
        }

        virtual void
        supports_pre (T&)
        {
        }

        virtual void
        supports_post (T&)
        {
        }

        virtual void
        supports_none (T&)
        {
        }

        virtual void
        post (T&)
        {
        }

        // Separates the entries of both the inherits and the supports list, never those of the
        // scope contents, which have no separator.
        virtual void
        comma (T&)
        {
        }
      };
    }
  }
}

#endif
