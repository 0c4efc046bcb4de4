/*
 * Declares the executor nodes of a composition. Executor holds the link to what is implemented, a
 * home for HomeExecutor and a component for ComponentExecutor, and HomeExecutor adds the link to
 * the component executor it manages. Links are stored as pointers to edges, not to the nodes
 * beyond them.
 */
#ifndef NORVANE_CIDL_SEMANTIC_GRAPH_EXECUTOR_HPP
#define NORVANE_CIDL_SEMANTIC_GRAPH_EXECUTOR_HPP

#include "Norvane/CIDL/SemanticGraph/Elements.hpp"
#include "Norvane/IDL3/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticGraph
    {
      // A type, not a scope: nothing is Defined inside an executor.
      class Executor : public virtual Type
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual bool
        complete () const;

        virtual
        ~Executor ();

        // Null until the Implements edge is attached.
        Implements*
        implements () const
        {
          return implements_;
        }

        void
        add_edge_left (Implements& e);

      protected:
        Executor ();

      private:
        // Set by add_edge_left and not deleted by the destructor.
        Implements* implements_;
      };


      class HomeExecutor : public virtual Executor
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        HomeExecutor ();

        virtual
        ~HomeExecutor ();

        // The edge to the component executor; null until attached.
        Manages*
        manages () const
        {
          return manages_;
        }

        using Executor::add_edge_left;

        // An overload declared here hides those of the base, so the using line above is needed to
        // keep Implements edges attachable.
        void
        add_edge_left (Manages& e);

      private:
        Manages* manages_;
      };


      class ComponentExecutor : public virtual Executor
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ComponentExecutor ();

        virtual
        ~ComponentExecutor ();

        using Executor::add_edge_right;

        // Hides the inherited overloads in the same way, hence the using line above.
        void
        add_edge_right (Manages& e);
      };
    }
  }
}

#endif
