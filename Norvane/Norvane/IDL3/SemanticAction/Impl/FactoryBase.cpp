/*
 * Adds parameters and exceptions to the factory or finder under way by passing its node to the
 * name resolution. node starts out null and stays so until a name action creates a node, so calls
 * before that attach nothing.
 */
#include "Norvane/IDL3/SemanticAction/Impl/FactoryBase.hpp"

#include "Norvane/IDL2/SemanticAction/Impl/Resolution.hpp"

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

        FactoryBase::
        FactoryBase (Context& c, char const* kind)
            : Base (c), node (0), kind_ (kind)
        {
        }

        FactoryBase::
        ~FactoryBase ()
        {
        }

        void FactoryBase::
        add_parameter (IdentifierPtr const& type_id,
                       SimpleIdentifierPtr const& name_id)
        {
          Resolution (ctx).factory_parameter (node, type_id, name_id, kind_);
        }

        void FactoryBase::
        add_raises (IdentifierPtr const& id)
        {
          Resolution (ctx).factory_raises (node, id);
        }
      }
    }
  }
}
