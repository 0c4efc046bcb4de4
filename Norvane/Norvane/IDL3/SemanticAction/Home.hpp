/*
 * Callback interface for a home, which gets begin, inherits, supports and manages before the Scope
 * calls around the body, then end.
 */
#ifndef NORVANE_IDL3_SEMANTIC_ACTION_HOME_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_HOME_HPP

#include "Norvane/IDL2/SemanticAction/Scope.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      class Home : public IDL2::SemanticAction::Scope
      {
      public:
        virtual void
        begin (IDL2::SimpleIdentifierPtr const& id) = 0;

        virtual void
        inherits (IDL2::IdentifierPtr const& id) = 0;

        virtual void
        supports (IDL2::IdentifierPtr const& id) = 0;

        // Called once per complete home, since the grammar requires the clause.
        virtual void
        manages (IDL2::IdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        ~Home () {}
      };
    }
  }
}

#endif
