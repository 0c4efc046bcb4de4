/*
 * Sets the interface through which the parser reports a composition: begin with name and category,
 * the inherited scope calls around the body, then end.
 */
#ifndef NORVANE_CIDL_SEMANTIC_ACTION_COMPOSITION_HPP
#define NORVANE_CIDL_SEMANTIC_ACTION_COMPOSITION_HPP

#include "Norvane/IDL2/SemanticAction/Scope.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticAction
    {
      class Composition : public IDL2::SemanticAction::Scope
      {
      public:
        struct Category
        {
          enum Value
          {
            entity,
            process,
            service,
            session
          };
        };

        virtual void
        begin (IDL2::SimpleIdentifierPtr const& id,
               Category::Value category) = 0;

        virtual void
        end () = 0;

      protected:
        // Protected, so an action cannot be deleted through this interface.
        ~Composition () {}
      };
    }
  }
}

#endif
