/*
 * Declares the action for value type state members, whose access and type are remembered until
 * name needs them.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_VALUE_TYPE_MEMBER_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_VALUE_TYPE_MEMBER_HPP

#include "Norvane/IDL2/SemanticAction/ValueTypeMember.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Public and private state members of a value type or event type.
        class ValueTypeMember : public SemanticAction::ValueTypeMember,
                                public Base
        {
        public:
          explicit
          ValueTypeMember (Context& c);

          virtual void
          begin_private ();

          virtual void
          begin_public ();

          virtual void
          type (IdentifierPtr const& id);

          virtual void
          name (SimpleIdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~ValueTypeMember ();

        private:
          // The struct gives the enumerators a scope of their own, as in Access::private_. The
          // underscores are needed because public and private are keywords.
          struct Access
          {
            enum Value
            {
              public_,
              private_
            };
          };

          // Starts as public_ and changes only when one of the begin methods runs.
          Access::Value access;
          // Null before the first type call and after a failed one; name checks for this.
          SemanticGraph::Type* member_type;
        };
      }
    }
  }
}

#endif
