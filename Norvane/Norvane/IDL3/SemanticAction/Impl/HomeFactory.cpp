/*
 * Turns a factory declared in a home's body into a graph node of kind HomeFactory. The three
 * operations forward to FactoryBase, where name replaces the node and parameter and raises add to
 * it, so name comes first for each factory.
 */
#include "Norvane/IDL3/SemanticAction/Impl/HomeFactory.hpp"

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

        HomeFactory::
        HomeFactory (Context& c)
            : FactoryBase (c, "factory")
        {
        }

        HomeFactory::
        ~HomeFactory ()
        {
        }

        void HomeFactory::
        name (SimpleIdentifierPtr const& id)
        {
          // The current scope must be a home; otherwise the cast inside throws std::bad_cast.
          create_in_home<SemanticGraph::HomeFactory> (id);
        }

        void HomeFactory::
        parameter (IdentifierPtr const& type_id,
                   SimpleIdentifierPtr const& name_id)
        {
          add_parameter (type_id, name_id);
        }

        void HomeFactory::
        raises (IdentifierPtr const& id)
        {
          add_raises (id);
        }
      }
    }
  }
}
