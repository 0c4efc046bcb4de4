/*
 * Traversers for components and for their ports, built as empty hooks around calls that follow
 * graph edges. A pass derives from one of them, overrides the hooks it needs and leaves the order
 * of the walk to traverse. The port templates differ in where the port's type is visited: alone,
 * as an operation's result, as its parameter, or as the type of a data member. In each case the
 * type is reached through the port's Belongs edge and the node's edge traverser.
 */
#ifndef NORVANE_IDL3_TRAVERSAL_COMPONENT_HPP
#define NORVANE_IDL3_TRAVERSAL_COMPONENT_HPP

#include "Norvane/IDL3/SemanticGraph/Component.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace Traversal
    {
      typedef IDL2::Traversal::EdgeDispatcherBase EdgeDispatcherBase;

      // A derived class that overrides one overload of inherits or supports hides the other,
      // unless it adds a using declaration for the name.
      struct Component
        : IDL2::Traversal::ScopeTemplate<SemanticGraph::Component>
      {
        virtual void
        traverse (SemanticGraph::Component& c);

        virtual void
        pre (SemanticGraph::Component&)
        {
        }

        virtual void
        name (SemanticGraph::Component&)
        {
        }

        // Follows the base edge with a dispatcher of the caller's choice and runs no hooks; does
        // nothing when there is no base.
        virtual void
        inherits (SemanticGraph::Component& c, EdgeDispatcherBase& d);

        virtual void
        inherits (SemanticGraph::Component& c);

        virtual void
        inherits_pre (SemanticGraph::Component&)
        {
        }

        virtual void
        inherits_post (SemanticGraph::Component&)
        {
        }

        // Runs in place of inherits_pre and inherits_post when the component has no base.
        virtual void
        inherits_none (SemanticGraph::Component&)
        {
        }

        virtual void
        supports (SemanticGraph::Component& c, EdgeDispatcherBase& d);

        // Goes through the traverser's own edge dispatcher and supplies the four hooks for the
        // list, comma included.
        virtual void
        supports (SemanticGraph::Component& c);

        virtual void
        supports_pre (SemanticGraph::Component&)
        {
        }

        virtual void
        supports_post (SemanticGraph::Component&)
        {
        }

        virtual void
        supports_none (SemanticGraph::Component&)
        {
        }

        virtual void
        post (SemanticGraph::Component&)
        {
        }

        virtual void
        comma (SemanticGraph::Component&)
        {
        }
      };


      // Ports.
      //
      // A port as a mere reference to its type: the Belongs edge, no hooks.
      // Instances over User and Provider.
      template <typename T>
      class PortTemplate : public IDL2::Traversal::Node<T>
      {
      public:
        virtual void
        traverse (T& p)
        {
          this->edge_traverser ().traverse (p.belongs ());
        }
      };

      // A port seen as an operation. Visits no edge itself; the get and set
      // forms put the port's type in the result or the parameter position.
      template <typename T>
      class PortAccessorTemplate : public IDL2::Traversal::Node<T>
      {
      public:
        // Follows the order of an operation's signature. With no overrides in a pass, a get port
        // gives pre, the type, name, receives_pre, receives_post, raises_pre, raises_post, post; a
        // set port has the type between the two receives hooks instead.
        virtual void
        traverse (T& p)
        {
          pre (p);
          returns (p);
          name (p);
          receives (p);
          raises (p);
          post (p);
        }

        virtual void
        pre (T&)
        {
        }

        // Lets a pass visit the port's type with its own dispatcher, even in a form whose
        // one-argument returns does nothing.
        virtual void
        returns (T& p, EdgeDispatcherBase& d)
        {
          d.traverse (p.belongs ());
        }

        // Empty here, so a port with no result visits nothing in this position; PortGetTemplate
        // replaces it.
        virtual void
        returns (T&)
        {
        }

        virtual void
        name (T&)
        {
        }

        virtual void
        receives (T& p, EdgeDispatcherBase& d)
        {
          d.traverse (p.belongs ());
        }

        // The hooks run even with no parameter, so a pass that prints the parentheses in them
        // still gets an empty pair.
        virtual void
        receives (T& p)
        {
          receives_pre (p);
          receives_post (p);
        }

        virtual void
        receives_pre (T&)
        {
        }

        virtual void
        receives_post (T&)
        {
        }

        // A port raises nothing.
        virtual void
        raises (T&, EdgeDispatcherBase&)
        {
        }

        virtual void
        raises (T& p)
        {
          raises_pre (p);
          raises_post (p);
        }

        virtual void
        raises_pre (T&)
        {
        }

        virtual void
        raises_post (T&)
        {
        }

        virtual void
        post (T&)
        {
        }
      };

      // Instances over SingleUser, MultiUser and Provider.
      template <typename T>
      class PortGetTemplate : public PortAccessorTemplate<T>
      {
      public:
        virtual void
        returns (T& p)
        {
          // Finds the two-argument form only through the using declaration below, because the
          // override here hides the inherited overloads.
          this->returns (p, this->edge_traverser ());
        }

        using PortAccessorTemplate<T>::returns;
      };

      // Instances over Emitter, Consumer and Publisher.
      template <typename T>
      class PortSetTemplate : public PortAccessorTemplate<T>
      {
      public:
        // Puts the port's type between the two hooks that the base form calls back to back.
        virtual void
        receives (T& p)
        {
          this->receives_pre (p);
          this->receives (p, this->edge_traverser ());
          this->receives_post (p);
        }

        using PortAccessorTemplate<T>::receives;
      };

      // A port seen as a typed data member: the type, then the name.
      template <typename T>
      class PortDataTemplate : public IDL2::Traversal::Node<T>
      {
      public:
        virtual void
        traverse (T& p)
        {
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
        belongs (T& p, EdgeDispatcherBase& d)
        {
          d.traverse (p.belongs ());
        }

        // Has no hooks of its own; pre and name already stand on either side of it in traverse.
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
