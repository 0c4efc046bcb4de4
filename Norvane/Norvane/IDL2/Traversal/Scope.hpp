#ifndef NORVANE_IDL2_TRAVERSAL_SCOPE_HPP
#define NORVANE_IDL2_TRAVERSAL_SCOPE_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      // Walks the Names edges of a scope of kind T in source order. The
      // instance over the root scope is the traverser of file scopes.
      template <typename T>
      class ScopeTemplate : public Node<T>
      {
      public:
        virtual void
        traverse (T& s)
        {
          names (s);
        }

        virtual void
        names (T& s)
        {
          names_pre (s);
          names (s, this->edge_traverser ());
          names_post (s);
        }

        virtual void
        names (T& s, Dispatcher<SemanticGraph::Edge>& d)
        {
          SemanticGraph::Scope& scope (s);

          // Every pass walks every scope, and the edges and the nodes at
          // their ends lie wherever the front end made them: each is asked
          // for a little ahead of its turn.
          SemanticGraph::Scope::NamesIterator const
            b (scope.names_begin ()), e (scope.names_end ());

          // The record pointers that dispatch reads lie in the virtual
          // base of each element, away from its start: they are reached
          // once the start has come in.
          typedef Utility::Introspection::Object Object;

          for (SemanticGraph::Scope::NamesIterator i (b); i != e; ++i)
          {
            if (e - i > 4) prefetch (*(i + 4));

            if (e - i > 2)
            {
              SemanticGraph::Names const* n (*(i + 2));
              prefetch (static_cast<Object const*> (n));
              prefetch (&n->named ());
            }

            if (e - i > 1)
              prefetch (static_cast<Object const*> (&(*(i + 1))->named ()));

            d.traverse (**i);
          }
        }

        virtual void
        names_pre (T&)
        {
        }

        virtual void
        names_post (T&)
        {
        }
      };
    }
  }
}

#endif
