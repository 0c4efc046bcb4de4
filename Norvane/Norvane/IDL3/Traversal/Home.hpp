/*
 * Traverser for homes: a set of empty virtual hooks around the steps that follow the home's edges.
 * A pass overrides the hooks for the text or data it produces and registers edge traversers for
 * the nodes it wants to reach.
 */
#ifndef NORVANE_IDL3_TRAVERSAL_HOME_HPP
#define NORVANE_IDL3_TRAVERSAL_HOME_HPP

#include "Norvane/IDL3/SemanticGraph/Home.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"

#include "Norvane/IDL3/Traversal/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace Traversal
    {
      // Repeats the typedef in the component traversal header; C++ allows this as long as both
      // name the same type, so the two headers can be included together.
      typedef IDL2::Traversal::EdgeDispatcherBase EdgeDispatcherBase;

      struct Home : IDL2::Traversal::ScopeTemplate<SemanticGraph::Home>
      {
        virtual void
        traverse (SemanticGraph::Home& h);

        virtual void
        pre (SemanticGraph::Home&)
        {
        }

        virtual void
        name (SemanticGraph::Home&)
        {
        }

        virtual void
        inherits (SemanticGraph::Home& h, EdgeDispatcherBase& d);

        virtual void
        inherits (SemanticGraph::Home& h);

        virtual void
        inherits_pre (SemanticGraph::Home&)
        {
        }

        virtual void
        inherits_post (SemanticGraph::Home&)
        {
        }

        virtual void
        inherits_none (SemanticGraph::Home&)
        {
        }

        // The caller's dispatcher replaces the traverser's own for this call, and no hooks run.
        virtual void
        supports (SemanticGraph::Home& h, EdgeDispatcherBase& d);

        virtual void
        supports (SemanticGraph::Home& h);

        virtual void
        supports_pre (SemanticGraph::Home&)
        {
        }

        virtual void
        supports_post (SemanticGraph::Home&)
        {
        }

        virtual void
        supports_none (SemanticGraph::Home&)
        {
        }

        // Overriding only one manages overload in a derived class hides the other there, unless a
        // using declaration restores it.
        virtual void
        manages (SemanticGraph::Home& h, EdgeDispatcherBase& d);

        virtual void
        manages (SemanticGraph::Home& h);

        virtual void
        manages_pre (SemanticGraph::Home&)
        {
        }

        virtual void
        manages_post (SemanticGraph::Home&)
        {
        }

        virtual void
        post (SemanticGraph::Home&)
        {
        }

        virtual void
        comma (SemanticGraph::Home&)
        {
        }
      };
    }
  }
}

#endif
