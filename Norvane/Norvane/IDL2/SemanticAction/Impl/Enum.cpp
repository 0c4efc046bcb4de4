/*
 * Turns an enum declaration into graph nodes. The enum node is created in begin and defined in the
 * current scope under its identifier, then each enumerator gets a node tied to it by a Belongs
 * edge. The enum node is remembered between calls, so begin has to come before the enumerators.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Enum.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        Enum::
        Enum (Context& c)
            : Base (c), enum_node (0)
        {
        }

        Enum::
        ~Enum ()
        {
        }

        void Enum::
        begin (SimpleIdentifierPtr const& id)
        {
          trace ("enum ", id);

          enum_node = 0;

          SimpleName name (id->lexeme ());

          enum_node = &ctx.translation_unit.new_node<SemanticGraph::Enum> ();

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, *enum_node, name);
        }

        void Enum::
        enumerator (SimpleIdentifierPtr const& id)
        {
          trace ("enumerator ", id);

          SimpleName name (id->lexeme ());

          // Before the first begin there is no enum to belong to, so the call ends here without
          // adding a node.
          if (enum_node == 0) return;

          Enumerator& e (ctx.translation_unit.new_node<Enumerator> ());
          ctx.translation_unit.new_edge<Belongs> (e, *enum_node);
        }

        void Enum::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
