/*
 * Visits a composition in a fixed order: pre, name, its contents, then post, with hooks that do
 * nothing until a subclass overrides them.
 */
#ifndef NORVANE_CIDL_TRAVERSAL_COMPOSITION_HPP
#define NORVANE_CIDL_TRAVERSAL_COMPOSITION_HPP

#include "Norvane/CIDL/SemanticGraph/Composition.hpp"

#include "Norvane/IDL2/Traversal/Scope.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace Traversal
    {
      // One instance, over Composition; it receives all four categories.
      template <typename T>
      class CompositionTemplate : public IDL2::Traversal::ScopeTemplate<T>
      {
      public:
        virtual void
        traverse (T& c)
        {
          pre (c);
          name (c);
          // The this-> is required: the base depends on T, so a bare names would not be looked up
          // there.
          this->names (c);
          post (c);
        }

        virtual void
        pre (T&)
        {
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
