#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_COMPONENT_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_COMPONENT_HPP

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticAction/Component.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Declarations of one component in one scope share a node. The base
        // must be a defined component that does not lead back to this one;
        // supported interfaces must be defined and named once.
        class Component
            : public SemanticAction::Component,
              public IDL2::SemanticAction::Impl::ScopeBase<
                SemanticGraph::Component>
        {
        public:
          explicit
          Component (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          open_scope ();

          virtual void
          close_scope ();

          virtual void
          begin_def (IDL2::SimpleIdentifierPtr const& id);

          virtual void
          begin_fwd (IDL2::SimpleIdentifierPtr const& id);

          virtual void
          inherits (IDL2::IdentifierPtr const& id);

          virtual void
          supports (IDL2::IdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Component ();

        private:
          // The node was defined before the definition under way. Only
          // then can another component have it as a base, so only then can
          // a base lead back to it.
          bool redefined;
        };
      }
    }
  }
}

#endif
