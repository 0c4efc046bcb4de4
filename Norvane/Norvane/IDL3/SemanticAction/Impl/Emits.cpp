/*
 * Handles an emits declaration in two steps, resolving the event type in type and defining an
 * Emitter port in name, with port_type as the link between them.
 */
#include "Norvane/IDL3/SemanticAction/Impl/Emits.hpp"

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
          // Only the wording is particular to emits; the resolving is shared through Port.hpp.
          DeclarationTexts const texts = {
            "emits",
            "eventtype",
            "an eventtype declaration",
            "using non-eventtype in emits declaration is illegal"};
        }

        Emits::
        Emits (Context& c)
            : Base (c), port_type (0)
        {
        }

        Emits::
        ~Emits ()
        {
        }

        void Emits::
        type (IdentifierPtr const& id)
        {
          resolve_port_type (ctx, id, "emits ", texts, port_type);
        }

        void Emits::
        name (SimpleIdentifierPtr const& id)
        {
          // Relies on the preceding type call for port_type.
          define_port<Emitter> (ctx, id, port_type);
        }
      }
    }
  }
}
