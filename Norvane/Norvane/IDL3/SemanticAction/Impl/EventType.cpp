/*
 * Enters abstract and concrete event types, defined or only forward-declared, into the semantic
 * graph. Each begin action leaves the declaration's node in node and its history in redefined, and
 * inherits and supports then work on that node, so a begin action has to come first. One object
 * serves one declaration after another, so both members hold the previous declaration's values
 * until the next begin action replaces them.
 */
#include "Norvane/IDL3/SemanticAction/Impl/EventType.hpp"

#include "Norvane/IDL2/SemanticAction/Impl/Resolution.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;
        using namespace IDL2::SemanticAction::Impl;

        using IDL2::IdentifierPtr;
        using IDL2::SimpleIdentifierPtr;

        EventType::
        EventType (Context& c)
            : ScopeBase<SemanticGraph::EventType> (c), redefined (false)
        {
        }

        EventType::
        ~EventType ()
        {
        }

        void EventType::
        open_scope ()
        {
          enter_scope ();
        }

        void EventType::
        close_scope ()
        {
          leave_scope ();
        }

        // Another kind of declaration, the other abstractness or a plain
        // value type under the name: std::bad_cast. No base follows a
        // forward declaration; should one ever, the full walk is the safe
        // side.

        void EventType::
        begin_abstract_def (SimpleIdentifierPtr const& id)
        {
          trace ("abstract eventtype def ", id);
          define_node<AbstractEventType> (ctx, id, node, redefined);
        }

        void EventType::
        begin_abstract_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("abstract eventtype fwd ", id);
          mention_node<AbstractEventType> (ctx, id, node);
          // mention_node is not given the flag, so it is set here; otherwise it would keep
          // whatever the last definition left.
          redefined = true;
        }

        void EventType::
        begin_concrete_def (SimpleIdentifierPtr const& id)
        {
          trace ("concrete eventtype def ", id);
          define_node<ConcreteEventType> (ctx, id, node, redefined);
        }

        void EventType::
        begin_concrete_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("concrete eventtype fwd ", id);
          mention_node<ConcreteEventType> (ctx, id, node);
          redefined = true;
        }

        // Any value type qualifies as a base, event types included.
        void EventType::
        inherits (IdentifierPtr const& id)
        {
          trace ("inherits ", id);

          // The template argument is the same for both kinds of event type; which kind is
          // inheriting has to come from node, not from the argument.
          Resolution (ctx).value_type_base<AbstractEventType> (
            node, redefined, id, "eventtype");
        }

        void EventType::
        supports (IdentifierPtr const& id)
        {
          trace ("supports ", id);

          Resolution (ctx).supports (node, id);
        }

        void EventType::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
