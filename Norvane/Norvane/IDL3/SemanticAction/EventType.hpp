/*
 * Callback interface through which the grammar reports an event type: one begin call, then
 * inherits and supports per name, the Scope calls around the body of a definition, and end.
 */
#ifndef NORVANE_IDL3_SEMANTIC_ACTION_EVENT_TYPE_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_EVENT_TYPE_HPP

#include "Norvane/IDL2/SemanticAction/Scope.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      class EventType : public IDL2::SemanticAction::Scope
      {
      public:
        virtual void
        begin_abstract_def (IDL2::SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_abstract_fwd (IDL2::SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_concrete_def (IDL2::SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_concrete_fwd (IDL2::SimpleIdentifierPtr const& id) = 0;

        virtual void
        inherits (IDL2::IdentifierPtr const& id) = 0;

        virtual void
        supports (IDL2::IdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        // Protected, so code that holds only this interface cannot delete the handler.
        ~EventType () {}
      };
    }
  }
}

#endif
