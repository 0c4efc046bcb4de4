#ifndef NORVANE_CIDL_SEMANTIC_ACTION_FACTORY_HPP
#define NORVANE_CIDL_SEMANTIC_ACTION_FACTORY_HPP

#include "Norvane/IDL3/SemanticAction/Factory.hpp"
#include "Norvane/CIDL/SemanticAction/Composition.hpp"
#include "Norvane/CIDL/SemanticAction/HomeExecutor.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticAction
    {
      // Extends the factory of the level below, which a single object
      // serves at every level.
      class Factory : public virtual IDL3::SemanticAction::Factory
      {
      public:
        virtual
        ~Factory () {}

        virtual Composition&
        composition () = 0;

        virtual HomeExecutor&
        home_executor () = 0;
      };
    }
  }
}

#endif
