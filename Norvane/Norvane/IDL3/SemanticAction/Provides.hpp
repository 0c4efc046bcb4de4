/*
 * Declares the callbacks for one provides declaration: type, then name.
 */
#ifndef NORVANE_IDL3_SEMANTIC_ACTION_PROVIDES_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_PROVIDES_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      class Provides
      {
      public:
        virtual void
        type (IDL2::IdentifierPtr const& id) = 0;

        virtual void
        name (IDL2::SimpleIdentifierPtr const& id) = 0;

      protected:
        // Protected, so outside code cannot delete an object through a pointer to this interface.
        ~Provides () {}
      };
    }
  }
}

#endif
