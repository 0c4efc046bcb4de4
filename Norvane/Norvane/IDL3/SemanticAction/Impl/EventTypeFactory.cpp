/*
 * Turns a factory declared in an event type's body into a graph node with that event type as its
 * result. name makes the node, and parameter and raises attach to it through FactoryBase, so name
 * has to come first.
 */
#include "Norvane/IDL3/SemanticAction/Impl/EventTypeFactory.hpp"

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

        EventTypeFactory::
        EventTypeFactory (Context& c)
            : FactoryBase (c, "factory")
        {
        }

        EventTypeFactory::
        ~EventTypeFactory ()
        {
        }

        void EventTypeFactory::
        name (SimpleIdentifierPtr const& id)
        {
          trace (" ", id);

          // Cleared before the cast, which throws std::bad_cast if the scope is not an event type:
          // later parameters then cannot land on the previous factory.
          node = 0;

          SemanticGraph::EventType& e (
            dynamic_cast<SemanticGraph::EventType&> (*ctx.scope));

          create<SemanticGraph::EventTypeFactory> (e, id);
        }

        void EventTypeFactory::
        parameter (IdentifierPtr const& type_id,
                   SimpleIdentifierPtr const& name_id)
        {
          add_parameter (type_id, name_id);
        }

        void EventTypeFactory::
        raises (IdentifierPtr const& id)
        {
          add_raises (id);
        }
      }
    }
  }
}
