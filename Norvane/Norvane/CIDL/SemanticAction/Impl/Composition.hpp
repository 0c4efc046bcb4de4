#ifndef NORVANE_CIDL_SEMANTIC_ACTION_IMPL_COMPOSITION_HPP
#define NORVANE_CIDL_SEMANTIC_ACTION_IMPL_COMPOSITION_HPP

#include "Norvane/CIDL/SemanticGraph/Composition.hpp"
#include "Norvane/CIDL/SemanticAction/Composition.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Every composition is a node of its own, of the kind its category
        // names; its body's executors are defined in it.
        class Composition
            : public SemanticAction::Composition,
              public IDL2::SemanticAction::Impl::ScopeBase<
                SemanticGraph::Composition>
        {
        public:
          explicit
          Composition (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          open_scope ();

          virtual void
          close_scope ();

          virtual void
          begin (IDL2::SimpleIdentifierPtr const& id,
                 Category::Value category);

          virtual void
          end ();

          virtual
          ~Composition ();
        };
      }
    }
  }
}

#endif
