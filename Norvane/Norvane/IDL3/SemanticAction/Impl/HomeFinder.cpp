#include "Norvane/IDL3/SemanticAction/Impl/HomeFinder.hpp"

#include "Norvane/IDL3/SemanticGraph/Component.hpp"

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
          trace (" ", id);

          node = 0;

          SemanticGraph::Home& h (
            dynamic_cast<SemanticGraph::Home&> (*ctx.scope));

          // The home's manages clause failed and was reported; there is no
          // result, so the declaration is left out.
          if (h.manages () == 0) return;

          SemanticGraph::Component& c (
            dynamic_cast<SemanticGraph::Component&> (
              h.manages ()->managee ()));

          create<SemanticGraph::HomeFinder> (c, id);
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
