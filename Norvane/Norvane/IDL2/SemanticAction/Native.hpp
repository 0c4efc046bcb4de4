/*
 * Interface for reporting native declarations, which consist of a name alone and therefore need no
 * Scope calls.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_NATIVE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_NATIVE_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class Native
      {
      public:
        virtual void
        name (SimpleIdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        ~Native () {}
      };
    }
  }
}

#endif
