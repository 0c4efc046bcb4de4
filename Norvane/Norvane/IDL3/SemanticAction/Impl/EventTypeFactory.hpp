/*
 * Declares the action that builds factory declarations inside event types, joining the abstract
 * action interface with the node handling in FactoryBase. name starts a declaration, and parameter
 * and raises add to the one started last.
 */
#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_EVENT_TYPE_FACTORY_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_EVENT_TYPE_FACTORY_HPP

#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticAction/EventTypeFactory.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/FactoryBase.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // A factory in an event type's body; it returns that event type.
        class EventTypeFactory : public SemanticAction::EventTypeFactory,
                                 public FactoryBase
        {
        public:
          explicit
          EventTypeFactory (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          name (IDL2::SimpleIdentifierPtr const& id);

          // Adds one in parameter per call; while name has left no node, the call only traces.
          virtual void
          parameter (IDL2::IdentifierPtr const& type_id,
                     IDL2::SimpleIdentifierPtr const& name_id);

          virtual void
          raises (IDL2::IdentifierPtr const& id);

          virtual
          ~EventTypeFactory ();
        };
      }
    }
  }
}

#endif
