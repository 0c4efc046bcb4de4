/*
 * Interface for reporting a typeid declaration, where begin receives the declared name and its
 * repository id together.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_TYPE_ID_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_TYPE_ID_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class TypeId
      {
      public:
        virtual void
        begin (IdentifierPtr const& id,
               StringLiteralPtr const& s) = 0;

        virtual void
        end () = 0;

      protected:
        ~TypeId () {}
      };
    }
  }
}

#endif
