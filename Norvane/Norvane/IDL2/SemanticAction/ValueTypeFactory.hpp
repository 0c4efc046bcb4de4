/*
 * Receives one factory of a value type in pieces through pure virtual calls; parameters come as
 * pairs of type and name.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_VALUE_TYPE_FACTORY_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_VALUE_TYPE_FACTORY_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class ValueTypeFactory
      {
      public:
        virtual void
        name (SimpleIdentifierPtr const& id) = 0;

        virtual void
        parameter (IdentifierPtr const& type,
                   SimpleIdentifierPtr const& name) = 0;

        virtual void
        raises (IdentifierPtr const& id) = 0;

      protected:
        // Protected and not virtual: a holder of this interface cannot delete the implementation
        // through it.
        ~ValueTypeFactory () {}
      };
    }
  }
}

#endif
