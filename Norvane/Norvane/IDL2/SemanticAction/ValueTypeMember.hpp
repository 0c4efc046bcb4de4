/*
 * Receives a value type's data member in pieces through pure virtual calls, its access being told
 * by which begin call is made.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_VALUE_TYPE_MEMBER_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_VALUE_TYPE_MEMBER_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class ValueTypeMember
      {
      public:
        virtual void
        begin_private () = 0;

        virtual void
        begin_public () = 0;

        virtual void
        type (IdentifierPtr const& id) = 0;

        virtual void
        name (SimpleIdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        // Not virtual, hence protected: deletion through this interface does not compile for
        // outside code.
        ~ValueTypeMember () {}
      };
    }
  }
}

#endif
