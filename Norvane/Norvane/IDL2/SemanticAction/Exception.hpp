/*
 * Abstract callbacks for an exception declaration, adding a named begin and an end to the
 * operations it inherits from Scope.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_EXCEPTION_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_EXCEPTION_HPP

#include "Norvane/IDL2/SemanticAction/Scope.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class Exception : public Scope
      {
      public:
        virtual void
        begin (SimpleIdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        ~Exception () {}
      };
    }
  }
}

#endif
