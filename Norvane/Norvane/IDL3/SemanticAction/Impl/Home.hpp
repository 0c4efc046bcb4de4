#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_HOME_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_HOME_HPP

#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/IDL3/SemanticAction/Home.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Declarations of one home in one scope share a node. The base must
        // be a defined home that does not lead back to this one; the
        // managed component must be defined. A home whose manages clause
        // failed has no Manages edge.
        class Home
            : public SemanticAction::Home,
              public IDL2::SemanticAction::Impl::ScopeBase<
                SemanticGraph::Home>
        {
        public:
          explicit
          Home (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          open_scope ();

          virtual void
          close_scope ();

          virtual void
          begin (IDL2::SimpleIdentifierPtr const& id);

          virtual void
          inherits (IDL2::IdentifierPtr const& id);

          virtual void
          supports (IDL2::IdentifierPtr const& id);

          virtual void
          manages (IDL2::IdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Home ();

        private:
          // The node was defined before the declaration under way (see
          // Component).
          bool redefined;
        };
      }
    }
  }
}

#endif
