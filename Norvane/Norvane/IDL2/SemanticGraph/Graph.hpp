#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_GRAPH_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_GRAPH_HPP

#include <memory>
#include <deque>
#include <string>
#include <type_traits>

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      namespace GraphDetail
      {
        template <typename A>
        struct IsText
        {
          typedef typename std::decay<A>::type D;

          static bool const value =
            std::is_same<D, std::string>::value ||
            std::is_same<D, char const*>::value ||
            std::is_same<D, char*>::value;
        };

        template <typename A>
        struct IsLiteral
        {
          typedef typename std::decay<A>::type D;

          static bool const value =
            std::is_same<D, char const*>::value ||
            std::is_same<D, char*>::value;
        };

        // The argument an edge of kind T is built from: text becomes a
        // SimpleName for the naming kinds (refusing a colon), a literal
        // becomes a standard string otherwise.
        template <typename T, typename A>
        decltype (auto)
        edge_argument (A const& a)
        {
          if constexpr (IsText<A>::value &&
                        std::is_constructible<T, SimpleName const&>::value)
            return SimpleName (a);
          else if constexpr (IsLiteral<A>::value)
            return std::string (a);
          else
            return (a);
        }
      }

      // Owns every node and edge it creates and destroys them all at its
      // end, edges first. Nothing is ever removed before that, and each
      // element is recorded once, when it is made, so plain sequences hold
      // them: no walk reads them, and their order shows nowhere.
      template <typename N, typename E>
      class Graph
      {
      public:
        Graph ()
        {
        }

        ~Graph ()
        {
          for (typename EdgeSet::iterator i (edges_.begin ());
               i != edges_.end ();
               ++i)
          {
            delete *i;
          }

          for (typename NodeSet::iterator i (nodes_.begin ());
               i != nodes_.end ();
               ++i)
          {
            delete *i;
          }
        }

        template <typename T>
        T&
        new_node ()
        {
          std::unique_ptr<T> n (new T);
          nodes_.push_back (n.get ());
          return *n.release ();
        }

        template <typename T, typename A0>
        T&
        new_node (A0 const& a0)
        {
          std::unique_ptr<T> n (new T (a0));
          nodes_.push_back (n.get ());
          return *n.release ();
        }

        template <typename T, typename A0, typename A1>
        T&
        new_node (A0 const& a0, A1 const& a1)
        {
          std::unique_ptr<T> n (new T (a0, a1));
          nodes_.push_back (n.get ());
          return *n.release ();
        }

        template <typename T, typename L, typename R>
        T&
        new_edge (L& l, R& r)
        {
          std::unique_ptr<T> e (new T);
          return connect (e, l, r);
        }

        template <typename T, typename L, typename R, typename A0>
        T&
        new_edge (L& l, R& r, A0 const& a0)
        {
          // Converted before anything is allocated, so that a refused name
          // leaves the graph as it was.
          auto&& arg (GraphDetail::edge_argument<T> (a0));

          std::unique_ptr<T> e (new T (arg));
          return connect (e, l, r);
        }

      private:
        template <typename T, typename L, typename R>
        T&
        connect (std::unique_ptr<T>& p, L& l, R& r)
        {
          p->set_left (l);
          p->set_right (r);

          // From here on the ends may refer to the edge: never delete it.
          T& e (*p.release ());

          l.add_edge_left (e);
          r.add_edge_right (e);

          edges_.push_back (&e);

          return e;
        }

      private:
        Graph (Graph const&);
        Graph& operator= (Graph const&);

      private:
        // Blocks rather than one array, so that growing never copies the
        // whole record nor holds it twice.
        typedef std::deque<N*> NodeSet;
        typedef std::deque<E*> EdgeSet;

        NodeSet nodes_;
        EdgeSet edges_;
      };
    }
  }
}

#endif
