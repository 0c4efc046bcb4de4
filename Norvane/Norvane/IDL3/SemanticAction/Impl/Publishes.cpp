/*
 * Turns a publishes declaration into a Publisher port in two steps that share port_type: type
 * stores the event type found, or null, and name defines the port from it.
 */
#include "Norvane/IDL3/SemanticAction/Impl/Publishes.hpp"

#include "Norvane/IDL3/SemanticAction/Impl/Port.hpp"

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

        namespace
        {
          DeclarationTexts const texts = {
            "publishes",
            "eventtype",
            "an eventtype declaration",
            "using non-eventtype in publishes declaration is illegal"};
        }

        Publishes::
        Publishes (Context& c)
            : Base (c), port_type (0)
        {
        }

        Publishes::
        ~Publishes ()
        {
        }

        void Publishes::
        type (IdentifierPtr const& id)
        {
          resolve_port_type (ctx, id, "publishes ", texts, port_type);
        }

        void Publishes::
        name (SimpleIdentifierPtr const& id)
        {
          // port_type stays set afterwards, so each name needs its own call to type first. With a
          // null type the trace line is still finished, but no port is defined.
          define_port<Publisher> (ctx, id, port_type);
        }
      }
    }
  }
}
