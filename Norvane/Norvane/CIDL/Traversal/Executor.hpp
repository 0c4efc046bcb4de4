/*
 * Gives code that walks the semantic graph a base to derive from for executor nodes, built on the
 * IDL2 Node template with one graph type per traverser. Every step is a virtual member that
 * receives the node by non-const reference, so an override may change the node. Steps with an
 * empty body do nothing until overridden, so a derived traverser supplies only those it needs. The
 * edge steps come as a pair of overloads, one of which takes the edge dispatcher from the caller.
 */
#ifndef NORVANE_CIDL_TRAVERSAL_EXECUTOR_HPP
#define NORVANE_CIDL_TRAVERSAL_EXECUTOR_HPP

#include "Norvane/CIDL/SemanticGraph/Executor.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

#include "Norvane/CIDL/Traversal/Elements.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace Traversal
    {
      // Lets the signatures below name the dispatcher type without the IDL2 qualification; it is
      // the same type, so overrides may spell it either way.
      typedef IDL2::Traversal::EdgeDispatcherBase EdgeDispatcherBase;

      // The three executor traversers are independent of each other, each
      // over its own kind.
      //
      struct Executor : IDL2::Traversal::Node<SemanticGraph::Executor>
      {
        virtual void
        traverse (SemanticGraph::Executor& e);

        virtual void
        pre (SemanticGraph::Executor&)
        {
        }

        virtual void
        name (SemanticGraph::Executor&)
        {
        }

        // Overriding just one of the two overloads in a derived class hides the other from calls
        // made through that class, unless a using-declaration brings it back.
        virtual void
        implements (SemanticGraph::Executor& e, EdgeDispatcherBase& d);

        virtual void
        implements (SemanticGraph::Executor& e);

        virtual void
        implements_pre (SemanticGraph::Executor&)
        {
        }

        virtual void
        implements_post (SemanticGraph::Executor&)
        {
        }

        virtual void
        post (SemanticGraph::Executor&)
        {
        }
      };

      struct ComponentExecutor
        : IDL2::Traversal::Node<SemanticGraph::ComponentExecutor>
      {
        virtual void
        traverse (SemanticGraph::ComponentExecutor& e);

        virtual void
        pre (SemanticGraph::ComponentExecutor&)
        {
        }

        virtual void
        name (SemanticGraph::ComponentExecutor&)
        {
        }

        virtual void
        implements (SemanticGraph::ComponentExecutor& e,
                    EdgeDispatcherBase& d);

        virtual void
        implements (SemanticGraph::ComponentExecutor& e);

        virtual void
        implements_pre (SemanticGraph::ComponentExecutor&)
        {
        }

        virtual void
        implements_post (SemanticGraph::ComponentExecutor&)
        {
        }

        virtual void
        post (SemanticGraph::ComponentExecutor&)
        {
        }
      };

      struct HomeExecutor : IDL2::Traversal::Node<SemanticGraph::HomeExecutor>
      {
        virtual void
        traverse (SemanticGraph::HomeExecutor& e);

        virtual void
        pre (SemanticGraph::HomeExecutor&)
        {
        }

        virtual void
        name (SemanticGraph::HomeExecutor&)
        {
        }

        virtual void
        implements (SemanticGraph::HomeExecutor& e, EdgeDispatcherBase& d);

        virtual void
        implements (SemanticGraph::HomeExecutor& e);

        virtual void
        implements_pre (SemanticGraph::HomeExecutor&)
        {
        }

        virtual void
        implements_post (SemanticGraph::HomeExecutor&)
        {
        }

        // Only the home traverser has this second edge step, with its own pre and post hooks, so
        // work tied to the managed side stays apart from the implements hooks.
        virtual void
        manages (SemanticGraph::HomeExecutor& e, EdgeDispatcherBase& d);

        virtual void
        manages (SemanticGraph::HomeExecutor& e);

        virtual void
        manages_pre (SemanticGraph::HomeExecutor&)
        {
        }

        virtual void
        manages_post (SemanticGraph::HomeExecutor&)
        {
        }

        virtual void
        post (SemanticGraph::HomeExecutor&)
        {
        }
      };
    }
  }
}

#endif
