/*
 * Traverser for event types, which visits the opening hook, the name, the bases, the supported
 * interfaces, the contents and the closing hook in that order. Bases and supported interfaces are
 * read from the value type part of the node, while the hooks still receive the event type itself.
 * Each list can be walked with the traverser's own edge dispatcher and the hooks, or with a
 * dispatcher from the caller and no hooks.
 */
#ifndef NORVANE_IDL3_TRAVERSAL_EVENT_TYPE_HPP
#define NORVANE_IDL3_TRAVERSAL_EVENT_TYPE_HPP

#include "Norvane/IDL3/SemanticGraph/EventType.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL2/Traversal/Scope.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace Traversal
    {
      // Walks an event type like a value type, through its value type part.
      // One instance, over EventType.
      template <typename T>
      class EventTypeTemplate : public IDL2::Traversal::ScopeTemplate<T>
      {
      public:
        virtual void
        traverse (T& e)
        {
          pre (e);
          name (e);
          inherits (e);
          supports (e);
          // The base class depends on T, so unqualified lookup would not find this inherited
          // member; this-> is required.
          this->names (e);
          post (e);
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
        inherits (T& e, IDL2::Traversal::EdgeDispatcherBase& d)
        {
          // An implicit conversion, so T must derive from ValueType or convert to a reference to
          // it.
          IDL2::SemanticGraph::ValueType& v (e);
          IDL2::Traversal::iterate_and_traverse (
            v.inherits_begin (), v.inherits_end (), d);
        }

        // The bases form a list here, unlike the single base of a component or home, hence the
        // comma hook.
        virtual void
        inherits (T& e)
        {
          IDL2::SemanticGraph::ValueType& v (e);
          IDL2::Traversal::walk_list (v.inherits_begin (), v.inherits_end (),
                                      this->edge_traverser (),
                                      [&] { inherits_pre (e); },
                                      [&] { comma (e); },
                                      [&] { inherits_post (e); },
                                      [&] { inherits_none (e); });
        }

        virtual void
        inherits_pre (T&)
        {
        }

        virtual void
        inherits_post (T&)
        {
        }

        // Stands for an empty list, so that a pass can still write something where the bases would
        // be.
        virtual void
        inherits_none (T&)
        {
        }

        virtual void
        supports (T& e, IDL2::Traversal::EdgeDispatcherBase& d)
        {
          IDL2::SemanticGraph::ValueType& v (e);
          IDL2::Traversal::iterate_and_traverse (
            v.supports_begin (), v.supports_end (), d);
        }

        virtual void
        supports (T& e)
        {
          IDL2::SemanticGraph::ValueType& v (e);
          IDL2::Traversal::walk_list (v.supports_begin (), v.supports_end (),
                                      this->edge_traverser (),
                                      [&] { supports_pre (e); },
                                      [&] { comma (e); },
                                      [&] { supports_post (e); },
                                      [&] { supports_none (e); });
        }

        virtual void
        supports_pre (T&)
        {
        }

        virtual void
        supports_post (T&)
        {
        }

        virtual void
        supports_none (T&)
        {
        }

        virtual void
        post (T&)
        {
        }

        // Shared by both lists; an override that must tell them apart has to note which pre hook
        // ran last.
        virtual void
        comma (T&)
        {
        }
      };
    }
  }
}

#endif
