/*
 * Declares the factory through which the parser reaches the semantic actions for IDL3. The IDL2
 * factory comes in as a virtual base and is built before the members, so its ctx is ready when
 * they are constructed with it. By way of that one context the actions share the current scope,
 * the current region and the translation unit: the scope that the include action sets is the one
 * that the next event type or home is declared in.
 */
#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_FACTORY_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_FACTORY_HPP

#include "Norvane/IDL2/SemanticAction/Impl/Factory.hpp"
#include "Norvane/IDL3/SemanticAction/Factory.hpp"

#include "Norvane/IDL3/SemanticAction/Impl/Component.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/Consumes.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/Emits.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/EventType.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/EventTypeFactory.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/Home.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/HomeFactory.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/HomeFinder.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/Include.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/Provides.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/Publishes.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/Uses.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Adds one action object per IDL3 construct to the IDL2 factory,
        // all on its context, and replaces its include action with the one
        // that compiles included files (through this same factory, so that
        // they go through the same action objects).
        class Factory : public virtual SemanticAction::Factory,
                        public virtual IDL2::SemanticAction::Impl::Factory
        {
        public:
          Factory (CompilerElements::Context& context,
                   Diagnostic::Stream& dout,
                   IDL2::SemanticGraph::TranslationUnit& tu);

          virtual
          ~Factory ();

          virtual IDL2::SemanticAction::Include&
          include ();

          virtual SemanticAction::Component&
          component ();

          virtual SemanticAction::Provides&
          provides ();

          virtual SemanticAction::Uses&
          uses ();

          virtual SemanticAction::Publishes&
          publishes ();

          virtual SemanticAction::Emits&
          emits ();

          virtual SemanticAction::Consumes&
          consumes ();

          virtual SemanticAction::EventType&
          event_type ();

          virtual SemanticAction::EventTypeFactory&
          event_type_factory ();

          virtual SemanticAction::Home&
          home ();

          virtual SemanticAction::HomeFactory&
          home_factory ();

          virtual SemanticAction::HomeFinder&
          home_finder ();

        private:
          // include_action keeps a reference to the factory it was built with, so a copy would go
          // on parsing included files through the original's actions.
          Factory (Factory const&);
          Factory& operator= (Factory const&);

        private:
          // Construction follows the order of these members, not that of the initializer list in
          // the constructor.
          Impl::Component component_action;
          Impl::Consumes consumes_action;
          Impl::Emits emits_action;
          Impl::EventType event_type_action;
          Impl::EventTypeFactory event_type_factory_action;
          Impl::Home home_action;
          Impl::HomeFactory home_factory_action;
          Impl::HomeFinder home_finder_action;
          // Takes the factory itself, but its constructor calls nothing on it, which matters
          // because the three members below do not exist yet at that point.
          Impl::Include include_action;
          Impl::Provides provides_action;
          Impl::Publishes publishes_action;
          Impl::Uses uses_action;
        };
      }
    }
  }
}

#endif
