/*
 * Owns the composition and home executor actions and inherits the rest of the factory from the
 * IDL3 implementation. The accessors return references to members, so the factory must outlive the
 * parsers that use it.
 */
#ifndef NORVANE_CIDL_SEMANTIC_ACTION_IMPL_FACTORY_HPP
#define NORVANE_CIDL_SEMANTIC_ACTION_IMPL_FACTORY_HPP

#include "Norvane/IDL3/SemanticAction/Impl/Factory.hpp"
#include "Norvane/CIDL/SemanticAction/Factory.hpp"

#include "Norvane/CIDL/SemanticAction/Impl/Composition.hpp"
#include "Norvane/CIDL/SemanticAction/Impl/HomeExecutor.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // The factory of a compilation: one object serves the CIDL, IDL3
        // and IDL2 grammars, and the parsers of included files.
        class Factory : public virtual SemanticAction::Factory,
                        public virtual IDL3::SemanticAction::Impl::Factory
        {
        public:
          Factory (CompilerElements::Context& context,
                   Diagnostic::Stream& dout,
                   IDL2::SemanticGraph::TranslationUnit& tu);

          virtual
          ~Factory ();

          virtual SemanticAction::Composition&
          composition ();

          virtual SemanticAction::HomeExecutor&
          home_executor ();

        private:
          // Private, so that code outside the class cannot copy the factory and end up with a
          // second set of actions.
          Factory (Factory const&);
          Factory& operator= (Factory const&);

        private:
          // Both actions are built on the same ctx, so the scope entered for a composition is the
          // one its executors are defined in.
          Impl::Composition composition_action;
          Impl::HomeExecutor home_executor_action;
        };
      }
    }
  }
}

#endif
