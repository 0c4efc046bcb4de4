/*
 * Interface for reporting interface declarations, with a definition and a forward call for each of
 * the abstract, local and unconstrained kinds. Opening and closing the body comes from Scope.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_INTERFACE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_INTERFACE_HPP

#include "Norvane/IDL2/SemanticAction/Scope.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class Interface : public Scope
      {
      public:
        virtual void
        begin_abstract_def (SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_abstract_fwd (SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_local_def (SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_local_fwd (SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_unconstrained_def (SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_unconstrained_fwd (SimpleIdentifierPtr const& id) = 0;

        // Takes a single base, so a list of bases needs one call for each name.
        virtual void
        inherits (IdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        ~Interface () {}
      };
    }
  }
}

#endif
