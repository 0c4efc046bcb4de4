/*
 * Receives a value type declaration piece by piece through pure virtual calls. Separate begin
 * calls tell abstract from concrete and a definition from a forward declaration, and inherited and
 * supported types arrive one name per call.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_VALUE_TYPE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_VALUE_TYPE_HPP

#include "Norvane/IDL2/SemanticAction/Scope.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class ValueType : public Scope
      {
      public:
        virtual void
        begin_abstract_def (SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_abstract_fwd (SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_concrete_def (SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_concrete_fwd (SimpleIdentifierPtr const& id) = 0;

        virtual void
        inherits (IdentifierPtr const& id) = 0;

        virtual void
        supports (IdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        // Protected, so outside code cannot delete an implementation through a ValueType pointer.
        ~ValueType () {}
      };
    }
  }
}

#endif
