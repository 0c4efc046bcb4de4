/*
 * Adds factory operations to the value type whose scope is current. name creates the factory node,
 * and parameter and raises then extend that node through Resolution, so name has to run first.
 */
#include "Norvane/IDL2/SemanticAction/Impl/ValueTypeFactory.hpp"

#include "Norvane/IDL2/SemanticAction/Impl/Resolution.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        ValueTypeFactory::
        ValueTypeFactory (Context& c)
            : Base (c), node (0)
        {
        }

        ValueTypeFactory::
        ~ValueTypeFactory ()
        {
        }

        void ValueTypeFactory::
        name (SimpleIdentifierPtr const& id)
        {
          trace (" ", id);

          // Cleared before the cast below, so if that throws, later calls do not extend the
          // previous factory.
          node = 0;

          // A reference cast throws std::bad_cast when the current scope is not a value type.
          SemanticGraph::ValueType& result (
            dynamic_cast<SemanticGraph::ValueType&> (*ctx.scope));

          SimpleName name (id->lexeme ());

          node = &ctx.translation_unit.new_node<
            SemanticGraph::ValueTypeFactory> ();

          // The enclosing value type is both the factory's result and the scope that defines its
          // name.
          ctx.translation_unit.new_edge<Returns> (*node, result);
          ctx.translation_unit.new_edge<Defines> (*ctx.scope, *node, name);
        }

        void ValueTypeFactory::
        parameter (IdentifierPtr const& type_id,
                   SimpleIdentifierPtr const& name_id)
        {
          Resolution (ctx).factory_parameter (
            node, type_id, name_id, "factory");
        }

        void ValueTypeFactory::
        raises (IdentifierPtr const& id)
        {
          Resolution (ctx).factory_raises (node, id);
        }
      }
    }
  }
}
