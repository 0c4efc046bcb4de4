/*
 * Walks executor nodes in a fixed order: pre, name, implements, then manages for a home executor,
 * and post. Each link has two overloads: one wraps the step in its own pre and post hooks and uses
 * the traverser's own edge dispatcher, and the other sends the edge to a dispatcher given by the
 * caller. The same steps are written out for each executor type, so that the node keeps its exact
 * type throughout.
 */
#include "Norvane/CIDL/Traversal/Executor.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace Traversal
    {
      // An executor whose implements or manages clause failed never reaches
      // a pass; a missing link hands nothing on.

      // Executor
      //
      void Executor::
      traverse (SemanticGraph::Executor& e)
      {
        pre (e);
        name (e);
        implements (e);
        post (e);
      }

      // With an explicit dispatcher the implements_pre and implements_post hooks are not called.
      void Executor::
      implements (SemanticGraph::Executor& e, EdgeDispatcherBase& d)
      {
        if (SemanticGraph::Implements* i = e.implements ())
          d.traverse (*i);
      }

      void Executor::
      implements (SemanticGraph::Executor& e)
      {
        // Both hooks run even when the link is null; only the dispatch between them is skipped.
        implements_pre (e);
        implements (e, edge_traverser ());
        implements_post (e);
      }


      // ComponentExecutor
      //
      void ComponentExecutor::
      traverse (SemanticGraph::ComponentExecutor& e)
      {
        // Does not go through Executor::traverse, so the implements overloads that take a
        // ComponentExecutor are the ones used.
        pre (e);
        name (e);
        implements (e);
        post (e);
      }

      void ComponentExecutor::
      implements (SemanticGraph::ComponentExecutor& e, EdgeDispatcherBase& d)
      {
        if (SemanticGraph::Implements* i = e.implements ())
          d.traverse (*i);
      }

      void ComponentExecutor::
      implements (SemanticGraph::ComponentExecutor& e)
      {
        implements_pre (e);
        implements (e, edge_traverser ());
        implements_post (e);
      }


      // HomeExecutor
      //
      void HomeExecutor::
      traverse (SemanticGraph::HomeExecutor& e)
      {
        pre (e);
        name (e);
        implements (e);
        // Comes after implements, so the home is visited before the component executor.
        manages (e);
        post (e);
      }

      void HomeExecutor::
      implements (SemanticGraph::HomeExecutor& e, EdgeDispatcherBase& d)
      {
        if (SemanticGraph::Implements* i = e.implements ())
          d.traverse (*i);
      }

      void HomeExecutor::
      implements (SemanticGraph::HomeExecutor& e)
      {
        implements_pre (e);
        implements (e, edge_traverser ());
        implements_post (e);
      }

      void HomeExecutor::
      manages (SemanticGraph::HomeExecutor& e, EdgeDispatcherBase& d)
      {
        // Null if no Manages edge was attached; the dispatcher is then left alone.
        if (IDL3::SemanticGraph::Manages* m = e.manages ())
          d.traverse (*m);
      }

      void HomeExecutor::
      manages (SemanticGraph::HomeExecutor& e)
      {
        manages_pre (e);
        manages (e, edge_traverser ());
        manages_post (e);
      }
    }
  }
}
