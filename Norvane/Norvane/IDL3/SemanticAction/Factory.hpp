/*
 * Abstract source of the handlers that receive what the parser recognises, one accessor per kind
 * of declaration. The parser takes such a factory in its constructor, and an implementation
 * supplies the concrete handlers.
 */
#ifndef NORVANE_IDL3_SEMANTIC_ACTION_FACTORY_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_FACTORY_HPP

#include "Norvane/IDL2/SemanticAction/Factory.hpp"
#include "Norvane/IDL3/SemanticAction/Component.hpp"
#include "Norvane/IDL3/SemanticAction/Provides.hpp"
#include "Norvane/IDL3/SemanticAction/Uses.hpp"
#include "Norvane/IDL3/SemanticAction/Publishes.hpp"
#include "Norvane/IDL3/SemanticAction/Emits.hpp"
#include "Norvane/IDL3/SemanticAction/Consumes.hpp"
#include "Norvane/IDL3/SemanticAction/EventType.hpp"
#include "Norvane/IDL3/SemanticAction/EventTypeFactory.hpp"
#include "Norvane/IDL3/SemanticAction/Home.hpp"
#include "Norvane/IDL3/SemanticAction/HomeFactory.hpp"
#include "Norvane/IDL3/SemanticAction/HomeFinder.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      // Extends the factory of the level below, which a single object
      // serves at every level.
      class Factory : public virtual IDL2::SemanticAction::Factory
      {
      public:
        // Public, so a factory can be deleted through this type, unlike an EventType or Home
        // handler.
        virtual
        ~Factory () {}

        // This and the accessors below return references, so an implementation must have a handler
        // to give and cannot answer with null.
        virtual Component&
        component () = 0;

        virtual Provides&
        provides () = 0;

        virtual Uses&
        uses () = 0;

        virtual Publishes&
        publishes () = 0;

        virtual Emits&
        emits () = 0;

        virtual Consumes&
        consumes () = 0;

        virtual EventType&
        event_type () = 0;

        // Handles the factory declarations inside an event type body; it does not create EventType
        // handlers.
        virtual EventTypeFactory&
        event_type_factory () = 0;

        virtual Home&
        home () = 0;

        virtual HomeFactory&
        home_factory () = 0;

        virtual HomeFinder&
        home_finder () = 0;
      };
    }
  }
}

#endif
