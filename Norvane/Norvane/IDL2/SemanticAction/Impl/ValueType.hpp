#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_VALUE_TYPE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_VALUE_TYPE_HPP

#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL2/SemanticAction/ValueType.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Abstract and concrete value types. Declarations of one value type
        // in one scope share a node. An abstract value type inherits only
        // abstract ones; a concrete one at most one concrete base, named
        // first. No base may lead back to the value type.
        class ValueType : public SemanticAction::ValueType,
                          public ScopeBase<SemanticGraph::ValueType>
        {
        public:
          explicit
          ValueType (Context& c);

          virtual void
          open_scope ();

          virtual void
          close_scope ();

          virtual void
          begin_abstract_def (SimpleIdentifierPtr const& id);

          virtual void
          begin_abstract_fwd (SimpleIdentifierPtr const& id);

          virtual void
          begin_concrete_def (SimpleIdentifierPtr const& id);

          virtual void
          begin_concrete_fwd (SimpleIdentifierPtr const& id);

          virtual void
          inherits (IdentifierPtr const& id);

          virtual void
          supports (IdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~ValueType ();

        private:
          // The node was defined before the definition under way. Only
          // then can another declaration have it as a base, so only then
          // can a base lead back to it.
          bool redefined;
        };
      }
    }
  }
}

#endif
