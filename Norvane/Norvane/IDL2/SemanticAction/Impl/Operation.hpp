/*
 * Declares the action that assembles an operation piece by piece. Its two pointers hold the
 * operation under way between calls, and one_way_operation reads the kind back from the node, so
 * no separate flag has to be kept in step.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_OPERATION_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_OPERATION_HPP

#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL2/SemanticAction/Operation.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // An operation of whatever scope is current. A oneway operation
        // returns void, takes only in parameters and raises nothing.
        class Operation : public SemanticAction::Operation, public Base
        {
        public:
          explicit
          Operation (Context& c);

          virtual void
          one_way ();

          virtual void
          two_way ();

          virtual void
          type (IdentifierPtr const& id);

          virtual void
          name (SimpleIdentifierPtr const& id);

          virtual void
          parameter (Direction::Value direction,
                     IdentifierPtr const& type_id,
                     SimpleIdentifierPtr const& name_id);

          virtual void
          raises (IdentifierPtr const& id);

          virtual
          ~Operation ();

        private:
          bool
          one_way_operation () const;

        private:
          // Null until type succeeds, and null again after a type that was rejected; name then
          // omits the Returns edge.
          SemanticGraph::Type* return_type;
          // Set by one_way or two_way and kept until the next of these calls replaces it.
          SemanticGraph::Operation* operation_node;
        };
      }
    }
  }
}

#endif
