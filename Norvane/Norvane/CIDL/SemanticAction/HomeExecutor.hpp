/*
 * Sets the interface through which the parser reports a home executor, called in the order begin,
 * implements, manages, end.
 */
#ifndef NORVANE_CIDL_SEMANTIC_ACTION_HOME_EXECUTOR_HPP
#define NORVANE_CIDL_SEMANTIC_ACTION_HOME_EXECUTOR_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticAction
    {
      class HomeExecutor
      {
      public:
        virtual void
        begin (IDL2::SimpleIdentifierPtr const& id) = 0;

        virtual void
        implements (IDL2::IdentifierPtr const& id) = 0;

        virtual void
        manages (IDL2::SimpleIdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        // Protected and not virtual: an action cannot be deleted through this interface.
        ~HomeExecutor () {}
      };
    }
  }
}

#endif
