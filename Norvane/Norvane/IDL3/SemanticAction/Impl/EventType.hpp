#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_EVENT_TYPE_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_EVENT_TYPE_HPP

#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticAction/EventType.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Abstract and concrete event types under the value-type rules: an
        // abstract one inherits only abstract value types, a concrete one
        // at most one concrete value type, named first. Bases must be
        // defined, named once, and must not lead back to the event type.
        class EventType
            : public SemanticAction::EventType,
              public IDL2::SemanticAction::Impl::ScopeBase<
                SemanticGraph::EventType>
        {
        public:
          explicit
          EventType (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          open_scope ();

          virtual void
          close_scope ();

          virtual void
          begin_abstract_def (IDL2::SimpleIdentifierPtr const& id);

          virtual void
          begin_abstract_fwd (IDL2::SimpleIdentifierPtr const& id);

          virtual void
          begin_concrete_def (IDL2::SimpleIdentifierPtr const& id);

          virtual void
          begin_concrete_fwd (IDL2::SimpleIdentifierPtr const& id);

          virtual void
          inherits (IDL2::IdentifierPtr const& id);

          virtual void
          supports (IDL2::IdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~EventType ();

        private:
          // The node was defined before the definition under way (see
          // Component).
          bool redefined;
        };
      }
    }
  }
}

#endif
