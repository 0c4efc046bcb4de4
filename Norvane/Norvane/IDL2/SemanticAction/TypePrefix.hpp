/*
 * Interface for reporting a typeprefix declaration, where begin receives both the scope's name and
 * the prefix text.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_TYPE_PREFIX_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_TYPE_PREFIX_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class TypePrefix
      {
      public:
        virtual void
        begin (IdentifierPtr const& id,
               StringLiteralPtr const& s) = 0;

        virtual void
        end () = 0;

      protected:
        ~TypePrefix () {}
      };
    }
  }
}

#endif
