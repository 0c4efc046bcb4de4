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
          iterate_and_traverse (scope.names_begin (), scope.names_end (), d);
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
