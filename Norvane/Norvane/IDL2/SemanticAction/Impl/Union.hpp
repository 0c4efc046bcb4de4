/*
 * Declares the action that builds a union from a sequence of parser calls. The shared scope
 * handling and the union node come from ScopeBase, while the two type pointers here carry results
 * from one call to the next.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_UNION_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_UNION_HPP

#include "Norvane/IDL2/SemanticGraph/Union.hpp"
#include "Norvane/IDL2/SemanticAction/Union.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // A union with its discriminator (an integer, character, boolean or
        // enum type) and its case members; case labels are not kept.
        class Union : public SemanticAction::Union,
                      public ScopeBase<SemanticGraph::Union>
        {
        public:
          explicit
          Union (Context& c);

          virtual void
          open_scope ();

          virtual void
          close_scope ();

          virtual void
          begin_def (SimpleIdentifierPtr const& id);

          virtual void
          begin_fwd (SimpleIdentifierPtr const& id);

          virtual void
          type (IdentifierPtr const& id);

          virtual void
          member_type (IdentifierPtr const& id);

          virtual void
          member_name (SimpleIdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Union ();

        private:
          // Set as soon as the name resolves, before its kind is checked, so a non-null value does
          // not mean the type was accepted.
          SemanticGraph::Type* discriminant_type;
          // Null when the latest member type failed. The trailing underscore keeps it apart from
          // the method member_type.
          SemanticGraph::Type* member_type_;
        };
      }
    }
  }
}

#endif
