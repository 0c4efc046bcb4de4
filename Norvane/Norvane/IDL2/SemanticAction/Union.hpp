/*
 * Interface for reporting unions, with the discriminator and the case members passed in separate
 * calls.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_UNION_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_UNION_HPP

#include "Norvane/IDL2/SemanticAction/Scope.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class Union : public Scope
      {
      public:
        virtual void
        begin_def (SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_fwd (SimpleIdentifierPtr const& id) = 0;

        virtual void
        type (IdentifierPtr const& id) = 0;

        // Must precede member_name, which carries only the name and relies on the type given here.
        virtual void
        member_type (IdentifierPtr const& id) = 0;

        virtual void
        member_name (SimpleIdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        ~Union () {}
      };
    }
  }
}

#endif
