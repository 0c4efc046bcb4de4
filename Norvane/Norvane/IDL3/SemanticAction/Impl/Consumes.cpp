/*
 * Handles a consumes declaration in two steps: type resolves the event type and name then defines
 * a Consumer port with it, port_type carrying the result between the calls.
 */
#include "Norvane/IDL3/SemanticAction/Impl/Consumes.hpp"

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
            "consumes",
            "eventtype",
            "an eventtype declaration",
            "using non-eventtype in consumes declaration is illegal"};
        }

        // Zero stands for no resolved type.
        Consumes::
        Consumes (Context& c)
            : Base (c), port_type (0)
        {
        }

        Consumes::
        ~Consumes ()
        {
        }

        void Consumes::
        type (IdentifierPtr const& id)
        {
          resolve_port_type (ctx, id, "consumes ", texts, port_type);
        }

        void Consumes::
        name (SimpleIdentifierPtr const& id)
        {
          // Uses what the latest type call left, so type has to run first.
          define_port<Consumer> (ctx, id, port_type);
        }
      }
    }
  }
}
