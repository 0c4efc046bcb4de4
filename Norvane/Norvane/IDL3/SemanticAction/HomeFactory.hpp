/*
 * Callback interface for a factory declaration in a home: name comes first, then parameter and
 * raises once per item.
 */
#ifndef NORVANE_IDL3_SEMANTIC_ACTION_HOME_FACTORY_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_HOME_FACTORY_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      class HomeFactory
      {
      public:
        // Also the only sign that the previous factory is complete.
        virtual void
        name (IDL2::SimpleIdentifierPtr const& id) = 0;

        virtual void
        parameter (IDL2::IdentifierPtr const& type,
                   IDL2::SimpleIdentifierPtr const& name) = 0;

        virtual void
        raises (IDL2::IdentifierPtr const& id) = 0;

      protected:
        ~HomeFactory () {}
      };
    }
  }
}

#endif
