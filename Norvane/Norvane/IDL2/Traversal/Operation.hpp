/*
 * Walks operations and their parameters. An operation is visited as return type, name, parameters
 * and raised exceptions between two hooks, a parameter as its type and name. Parts that are nodes
 * of their own are reached by sending their edge to the own edge dispatcher; the edge traversers
 * defined here then pass the node at the far end to their own node dispatcher. Control thus
 * alternates between node and edge traversers, and both kinds must be wired together before a
 * walk.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_OPERATION_HPP
#define NORVANE_IDL2_TRAVERSAL_OPERATION_HPP

#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      struct Returns : Edge<SemanticGraph::Returns>
      {
        virtual void
        traverse (SemanticGraph::Returns& e)
        {
          node_traverser ().traverse (e.type ());
        }
      };

      struct Receives : Edge<SemanticGraph::Receives>
      {
        virtual void
        traverse (SemanticGraph::Receives& e)
        {
          node_traverser ().traverse (e.parameter ());
        }
      };

      struct Raises : Edge<SemanticGraph::Raises>
      {
        virtual void
        traverse (SemanticGraph::Raises& e)
        {
          node_traverser ().traverse (e.exception ());
        }
      };


      // Instances over Operation and ValueTypeFactory here, and over the
      // home factory, home finder and event type factory of the component
      // level.
      template <typename T>
      class OperationTemplate : public Node<T>
      {
      public:
        virtual void
        traverse (T& o)
        {
          // This is the order of the IDL text, so a pass that prints from the hooks needs no
          // buffering.
          pre (o);
          returns (o);
          name (o);
          receives (o);
          raises (o);
          post (o);
        }

        virtual void
        pre (T&)
        {
        }

        virtual void
        returns (T& o, Dispatcher<SemanticGraph::Edge>& d)
        {
          // The conversion limits T to Operation and kinds derived from it, and gives them all the
          // same edge accessors.
          SemanticGraph::Operation& n (o);
          d.traverse (n.returns ());
        }

        virtual void
        returns (T& o)
        {
          returns (o, this->edge_traverser ());
        }

        virtual void
        name (T&)
        {
        }

        // Hands over the edges without any hook; an override of receives (o) can call this to walk
        // the parameters with other traversers.
        virtual void
        receives (T& o, Dispatcher<SemanticGraph::Edge>& d)
        {
          SemanticGraph::Operation& n (o);
          iterate_and_traverse (n.receives_begin (), n.receives_end (), d);
        }

        virtual void
        receives (T& o)
        {
          // Parameters a and b give receives_pre, a, comma, b, receives_post; a single one gives
          // no comma.
          SemanticGraph::Operation& n (o);
          walk_list (n.receives_begin (), n.receives_end (),
                     this->edge_traverser (),
                     [&] { receives_pre (o); },
                     [&] { comma (o); },
                     [&] { receives_post (o); },
                     [&] { receives_none (o); });
        }

        virtual void
        receives_pre (T&)
        {
        }

        virtual void
        receives_post (T&)
        {
        }

        // Runs in place of receives_pre and receives_post, so a pass that prints brackets in those
        // two must print both here.
        virtual void
        receives_none (T&)
        {
        }

        virtual void
        raises (T& o, Dispatcher<SemanticGraph::Edge>& d)
        {
          SemanticGraph::Operation& n (o);
          iterate_and_traverse (n.raises_begin (), n.raises_end (), d);
        }

        virtual void
        raises (T& o)
        {
          SemanticGraph::Operation& n (o);
          // The comma hook is the one receives uses too; an override that must tell the lists
          // apart has to note in raises_pre which one is open.
          walk_list (n.raises_begin (), n.raises_end (),
                     this->edge_traverser (),
                     [&] { raises_pre (o); },
                     [&] { comma (o); },
                     [&] { raises_post (o); },
                     [&] { raises_none (o); });
        }

        virtual void
        raises_pre (T&)
        {
        }

        virtual void
        raises_post (T&)
        {
        }

        // Takes the place of the whole clause when nothing is raised.
        virtual void
        raises_none (T&)
        {
        }

        virtual void
        post (T&)
        {
        }

        virtual void
        comma (T&)
        {
        }
      };


      // Instances over Parameter and its three directions.
      template <typename T>
      class ParameterTemplate : public Node<T>
      {
      public:
        virtual void
        traverse (T& p)
        {
          // The direction is not visited as a part: a pass that needs it registers for the
          // direction's own kind or prints it in pre.
          pre (p);
          belongs (p);
          name (p);
          post (p);
        }

        virtual void
        pre (T&)
        {
        }

        virtual void
        belongs (T& p, Dispatcher<SemanticGraph::Edge>& d)
        {
          // As with operations, T must be Parameter or derive from it.
          SemanticGraph::Parameter& n (p);
          d.traverse (n.belongs ());
        }

        virtual void
        belongs (T& p)
        {
          belongs (p, this->edge_traverser ());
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
