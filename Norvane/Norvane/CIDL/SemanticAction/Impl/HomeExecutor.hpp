#ifndef NORVANE_CIDL_SEMANTIC_ACTION_IMPL_HOME_EXECUTOR_HPP
#define NORVANE_CIDL_SEMANTIC_ACTION_IMPL_HOME_EXECUTOR_HPP

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/CIDL/SemanticGraph/Executor.hpp"
#include "Norvane/CIDL/SemanticAction/HomeExecutor.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // The home executor of a composition, which implements a home, and
        // the component executor it manages, which implements the
        // component that home manages. Both are defined in the composition
        // once the home resolved to one that manages a component.
        class HomeExecutor : public SemanticAction::HomeExecutor,
                             public IDL2::SemanticAction::Impl::Base
        {
        public:
          explicit
          HomeExecutor (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          begin (IDL2::SimpleIdentifierPtr const& id);

          virtual void
          implements (IDL2::IdentifierPtr const& id);

          virtual void
          manages (IDL2::SimpleIdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~HomeExecutor ();

        private:
          IDL2::SimpleIdentifierPtr executor_name;
          SemanticGraph::HomeExecutor* executor_node;
          SemanticGraph::Component* managed_component;
        };
      }
    }
  }
}

#endif
