/*
 * Turns a finder declared in a home's body into a graph node of kind HomeFinder, whose result is
 * the component the home manages. The work is done in FactoryBase; this class supplies the node
 * kind and the word "finder" for its message.
 */
#include "Norvane/IDL3/SemanticAction/Impl/HomeFinder.hpp"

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

        HomeFinder::
        HomeFinder (Context& c)
            : FactoryBase (c, "finder")
        {
        }

        HomeFinder::
        ~HomeFinder ()
        {
        }

        void HomeFinder::
        name (SimpleIdentifierPtr const& id)
        {
          // Clears the previous finder's node first, so in a home that manages nothing, later
          // parameters do not reach that finder.
          create_in_home<SemanticGraph::HomeFinder> (id);
        }

        void HomeFinder::
        parameter (IdentifierPtr const& type_id,
                   SimpleIdentifierPtr const& name_id)
        {
          add_parameter (type_id, name_id);
        }

        void HomeFinder::
        raises (IdentifierPtr const& id)
        {
          add_raises (id);
        }
      }
    }
  }
}
