/*
 * Declares the traversers for IDL attributes and for the edges that lead from them to the
 * exceptions they raise. An attribute traverser splits a visit into virtual steps: those that take
 * an edge dispatcher deal with the attribute's edges, while the others have empty bodies, so a
 * derived traverser overrides just the points where it has something to do. The edge traversers
 * pass control on to the exception node through node_traverser (). The three attribute traversers
 * are independent of one another, so overriding a step in one changes nothing in the others.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_ATTRIBUTE_HPP
#define NORVANE_IDL2_TRAVERSAL_ATTRIBUTE_HPP

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Exception.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      struct GetRaises : Edge<SemanticGraph::GetRaises>
      {
        virtual void
        traverse (SemanticGraph::GetRaises& e)
        {
          // The edge does nothing itself but go on to its exception: an override that drops this
          // call ends the walk here.
          node_traverser ().traverse (e.exception ());
        }
      };

      // A type apart from GetRaises, so a traverser can treat the setter's exceptions differently
      // from the getter's.
      struct SetRaises : Edge<SemanticGraph::SetRaises>
      {
        virtual void
        traverse (SemanticGraph::SetRaises& e)
        {
          node_traverser ().traverse (e.exception ());
        }
      };


      struct Attribute : Node<SemanticGraph::Attribute>
      {
        virtual void
        traverse (SemanticGraph::Attribute& a);

        virtual void
        pre (SemanticGraph::Attribute&)
        {
        }

        // The caller picks the edge dispatcher here. Overriding just one of the two overloads
        // hides the other from unqualified calls in the derived class, unless a using declaration
        // brings it back.
        virtual void
        belongs (SemanticGraph::Attribute& a, EdgeDispatcherBase& d);

        virtual void
        belongs (SemanticGraph::Attribute& a);

        virtual void
        name (SemanticGraph::Attribute&)
        {
        }

        virtual void
        post (SemanticGraph::Attribute&)
        {
        }
      };


      struct ReadAttribute : Node<SemanticGraph::ReadAttribute>
      {
        virtual void
        traverse (SemanticGraph::ReadAttribute& a);

        virtual void
        pre (SemanticGraph::ReadAttribute&)
        {
        }

        virtual void
        belongs (SemanticGraph::ReadAttribute& a, EdgeDispatcherBase& d);

        virtual void
        belongs (SemanticGraph::ReadAttribute& a);

        virtual void
        name (SemanticGraph::ReadAttribute&)
        {
        }

        virtual void
        get_raises (SemanticGraph::ReadAttribute& a, EdgeDispatcherBase& d);

        virtual void
        get_raises (SemanticGraph::ReadAttribute& a);

        virtual void
        get_raises_pre (SemanticGraph::ReadAttribute&)
        {
        }

        virtual void
        get_raises_post (SemanticGraph::ReadAttribute&)
        {
        }

        virtual void
        get_raises_none (SemanticGraph::ReadAttribute&)
        {
        }

        virtual void
        post (SemanticGraph::ReadAttribute&)
        {
        }

        virtual void
        comma (SemanticGraph::ReadAttribute&)
        {
        }
      };


      // Not derived from ReadAttribute: a traverser that walks both kinds
      // of attribute derives from both.
      struct ReadWriteAttribute : Node<SemanticGraph::ReadWriteAttribute>
      {
        // In a class derived from both ReadAttribute and this one, the step names come from two
        // bases, so an unqualified call is ambiguous unless the class declares or imports that
        // name itself.
        virtual void
        traverse (SemanticGraph::ReadWriteAttribute& a);

        virtual void
        pre (SemanticGraph::ReadWriteAttribute&)
        {
        }

        virtual void
        belongs (SemanticGraph::ReadWriteAttribute& a, EdgeDispatcherBase& d);

        virtual void
        belongs (SemanticGraph::ReadWriteAttribute& a);

        virtual void
        name (SemanticGraph::ReadWriteAttribute&)
        {
        }

        virtual void
        get_raises (SemanticGraph::ReadWriteAttribute& a,
                    EdgeDispatcherBase& d);

        virtual void
        get_raises (SemanticGraph::ReadWriteAttribute& a);

        virtual void
        get_raises_pre (SemanticGraph::ReadWriteAttribute&)
        {
        }

        virtual void
        get_raises_post (SemanticGraph::ReadWriteAttribute&)
        {
        }

        virtual void
        get_raises_none (SemanticGraph::ReadWriteAttribute&)
        {
        }

        // Separate from the get_raises steps: overriding those leaves the set_raises ones at their
        // defaults.
        virtual void
        set_raises (SemanticGraph::ReadWriteAttribute& a,
                    EdgeDispatcherBase& d);

        virtual void
        set_raises (SemanticGraph::ReadWriteAttribute& a);

        virtual void
        set_raises_pre (SemanticGraph::ReadWriteAttribute&)
        {
        }

        virtual void
        set_raises_post (SemanticGraph::ReadWriteAttribute&)
        {
        }

        virtual void
        set_raises_none (SemanticGraph::ReadWriteAttribute&)
        {
        }

        virtual void
        post (SemanticGraph::ReadWriteAttribute&)
        {
        }

        // Receives the attribute alone, so an override can't tell from its argument whether a
        // getter's or a setter's list is being walked.
        virtual void
        comma (SemanticGraph::ReadWriteAttribute&)
        {
        }
      };
    }
  }
}

#endif
