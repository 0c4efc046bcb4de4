/*
 * Turns a provides declaration into a Provider port: type looks the interface up and leaves it in
 * port_type, and name then defines the port from it.
 */
#include "Norvane/IDL3/SemanticAction/Impl/Provides.hpp"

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
            "provides",
            "interface",
            0,
            "using non-interface type in provides declaration is illegal"};
        }

        Provides::
        Provides (Context& c)
            : Base (c), port_type (0)
        {
        }

        Provides::
        ~Provides ()
        {
        }

        void Provides::
        type (IdentifierPtr const& id)
        {
          // port_type is nulled before the lookup, so a lookup that fails leaves nothing of the
          // previous declaration for name to use.
          resolve_port_type (ctx, id, "provides ", texts, port_type);
        }

        void Provides::
        name (SimpleIdentifierPtr const& id)
        {
          define_port<Provider> (ctx, id, port_type);
        }
      }
    }
  }
}
