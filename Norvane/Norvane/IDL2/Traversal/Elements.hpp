#ifndef NORVANE_IDL2_TRAVERSAL_ELEMENTS_HPP
#define NORVANE_IDL2_TRAVERSAL_ELEMENTS_HPP

#include <typeinfo>

#include "Norvane/CompilerElements/Cast.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

#include "Norvane/IDL2/Traversal/Dispatcher.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      typedef Dispatcher<SemanticGraph::Node> NodeDispatcherBase;
      typedef Dispatcher<SemanticGraph::Edge> EdgeDispatcherBase;

      // Base of every node traverser: the virtual node dispatcher in which
      // all its registrations land, and the own edge dispatcher that
      // receives the edges of the nodes it walks.
      class NodeDispatcher : public virtual Dispatcher<SemanticGraph::Node>
      {
      public:
        virtual ~NodeDispatcher () {}

        void
        edge_traverser (Dispatcher<SemanticGraph::Edge>& d)
        {
          copy_registrations (d, edge_traverser_);
        }

        // The own edge dispatcher.
        Dispatcher<SemanticGraph::Edge>&
        edge_traverser ()
        {
          return edge_traverser_;
        }

      private:
        Dispatcher<SemanticGraph::Edge> edge_traverser_;
      };

      // Base of every edge traverser; the mirror image of NodeDispatcher.
      class EdgeDispatcher : public virtual Dispatcher<SemanticGraph::Edge>
      {
      public:
        virtual ~EdgeDispatcher () {}

        void
        node_traverser (Dispatcher<SemanticGraph::Node>& d)
        {
          copy_registrations (d, node_traverser_);
        }

        // The own node dispatcher.
        Dispatcher<SemanticGraph::Node>&
        node_traverser ()
        {
          return node_traverser_;
        }

      private:
        Dispatcher<SemanticGraph::Node> node_traverser_;
      };


      // Typed visit of one node kind K: registers itself for K on
      // construction and narrows each element it is handed to K.
      template <typename K>
      class Node : public Traverser<SemanticGraph::Node>,
                   public virtual NodeDispatcher
      {
      public:
        Node ()
        {
          if (!registrations_deferred ())
            map_canonical (canonical_kind<K> (), *this);
        }

        // The platform's dynamic cast, answered from memory after the
        // first element of each class (see cached_cast).
        virtual void
        trampoline (SemanticGraph::Node& n)
        {
          K* k (CompilerElements::cached_cast<K> (&n));
          if (k == 0) throw std::bad_cast ();
          traverse (*k);
        }

        virtual void
        traverse (K&) = 0;
      };

      // The first base of a node traverser with many adaptor bases: the
      // Node bases after it skip their registrations, and the traverser's
      // constructor makes them at once with register_deferred.
      class DeferredRegistrations : public virtual NodeDispatcher
      {
      protected:
        DeferredRegistrations ()
        {
          defer_registrations ();
        }

        virtual ~DeferredRegistrations () {}

        // The registrations of self's Node<K> bases, one for each K in
        // base order, as the bases would have made them.
        template <typename... K, typename D>
        void
        register_deferred (D& self)
        {
          static std::type_info const* const kinds[] = {
            canonical_kind<K> ()...};

          Traverser<SemanticGraph::Node>* const traversers[] = {
            static_cast<Node<K>*> (&self)...};

          static BatchMemo memo;

          map_batch (kinds, traversers, sizeof... (K), memo);
        }
      };

      // Typed visit of one edge kind K.
      template <typename K>
      class Edge : public Traverser<SemanticGraph::Edge>,
                   public virtual EdgeDispatcher
      {
      public:
        Edge ()
        {
          map_canonical (canonical_kind<K> (), *this);
        }

        virtual void
        trampoline (SemanticGraph::Edge& e)
        {
          K* k (CompilerElements::cached_cast<K> (&e));
          if (k == 0) throw std::bad_cast ();
          traverse (*k);
        }

        virtual void
        traverse (K&) = 0;
      };


      // Asks the processor for the memory at p ahead of its use.
      inline void
      prefetch (void const* p)
      {
#if defined (__GNUC__)
        __builtin_prefetch (p);
#else
        (void) p;
#endif
      }

      // Hands each edge of [b, e), as an edge, to d.
      template <typename I>
      inline void
      iterate_and_traverse (I b, I e, Dispatcher<SemanticGraph::Edge>& d)
      {
        for (; b != e; ++b)
          d.traverse (**b);
      }


      // The walk of a list step X(n): X_none alone for an empty list;
      // otherwise X_pre, each edge to d with comma between two edges, and
      // X_post. The hooks come in as calls back into the traverser, so
      // overrides take effect.
      template <typename I, typename Pre, typename Comma, typename Post,
                typename None>
      inline void
      walk_list (I b, I e, Dispatcher<SemanticGraph::Edge>& d,
                 Pre pre, Comma comma, Post post, None none)
      {
        if (b == e)
        {
          none ();
          return;
        }

        pre ();

        for (;;)
        {
          d.traverse (**b);

          if (++b == e)
            break;

          comma ();
        }

        post ();
      }


      // Edge traversers: each hands the node at the edge's right end to
      // its own node dispatcher.
      //
      struct Belongs : Edge<SemanticGraph::Belongs>
      {
        virtual void
        traverse (SemanticGraph::Belongs& e)
        {
          node_traverser ().traverse (e.type ());
        }
      };

      struct Defines : Edge<SemanticGraph::Defines>
      {
        virtual void
        traverse (SemanticGraph::Defines& e)
        {
          node_traverser ().traverse (e.named ());
        }
      };

      struct Mentions : Edge<SemanticGraph::Mentions>
      {
        virtual void
        traverse (SemanticGraph::Mentions& e)
        {
          node_traverser ().traverse (e.named ());
        }
      };

      struct Inherits : Edge<SemanticGraph::Inherits>
      {
        virtual void
        traverse (SemanticGraph::Inherits& e)
        {
          node_traverser ().traverse (e.inheritee ());
        }
      };

      struct Supports : Edge<SemanticGraph::Supports>
      {
        virtual void
        traverse (SemanticGraph::Supports& e)
        {
          node_traverser ().traverse (e.supportee ());
        }
      };


      // Named kinds that passes treat as a whole; the visit is theirs.
      //
      struct Nameable : Node<SemanticGraph::Nameable>
      {
        virtual void
        traverse (SemanticGraph::Nameable&) = 0;
      };

      struct Type : Node<SemanticGraph::Type>
      {
        virtual void
        traverse (SemanticGraph::Type&) = 0;
      };
    }
  }
}

#endif
