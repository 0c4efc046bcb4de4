/*
 * Interface for reporting structs, either defined or only declared forward; the body is bracketed
 * by the calls inherited from Scope.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_STRUCT_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_STRUCT_HPP

#include "Norvane/IDL2/SemanticAction/Scope.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class Struct : public Scope
      {
      public:
        virtual void
        begin_def (SimpleIdentifierPtr const& id) = 0;

        virtual void
        begin_fwd (SimpleIdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        ~Struct () {}
      };
    }
  }
}

#endif
