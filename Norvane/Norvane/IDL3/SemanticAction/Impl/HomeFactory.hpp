#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_HOME_FACTORY_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_HOME_FACTORY_HPP

#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/IDL3/SemanticAction/HomeFactory.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/FactoryBase.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // A factory in a home's body; it returns the component the home
        // manages. In a home that manages nothing (its manages clause
        // failed) no node is made and the operations that follow only
        // trace.
        class HomeFactory : public SemanticAction::HomeFactory,
                            public FactoryBase
        {
        public:
          explicit
          HomeFactory (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          name (IDL2::SimpleIdentifierPtr const& id);

          virtual void
          parameter (IDL2::IdentifierPtr const& type_id,
                     IDL2::SimpleIdentifierPtr const& name_id);

          virtual void
          raises (IDL2::IdentifierPtr const& id);

          virtual
          ~HomeFactory ();
        };
      }
    }
  }
}

#endif
