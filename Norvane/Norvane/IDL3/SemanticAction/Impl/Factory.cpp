/*
 * Builds the full set of IDL3 actions and hands them out by reference, one accessor for each
 * construct. The actions are members that live as long as the factory, and an accessor returns the
 * same object at each call, so state such as the node under way carries over from one action call
 * to the next. The context must already hold "file-path" when the factory is built, since the
 * include action reads it in its constructor. That constructor also receives the factory itself,
 * not yet complete, and only stores the reference.
 */
#include "Norvane/IDL3/SemanticAction/Impl/Factory.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // The virtual base is built by the most derived factory; this
        // initializer serves an IDL3 factory that stands alone.
        Factory::
        Factory (CompilerElements::Context& context,
                 Diagnostic::Stream& dout,
                 IDL2::SemanticGraph::TranslationUnit& tu)
            : IDL2::SemanticAction::Impl::Factory (context, dout, tu),
              component_action (ctx),
              consumes_action (ctx),
              emits_action (ctx),
              event_type_action (ctx),
              event_type_factory_action (ctx),
              home_action (ctx),
              home_factory_action (ctx),
              home_finder_action (ctx),
              include_action (ctx, context, dout, *this),
              provides_action (ctx),
              publishes_action (ctx),
              uses_action (ctx)
        {
        }

        Factory::
        ~Factory ()
        {
        }

        IDL2::SemanticAction::Include& Factory::
        include ()
        {
          // Overrides the IDL2 accessor, so code that asks through the IDL2 interface also gets
          // the action that compiles included files.
          return include_action;
        }

        SemanticAction::Component& Factory::
        component ()
        {
          return component_action;
        }

        SemanticAction::Provides& Factory::
        provides ()
        {
          return provides_action;
        }

        SemanticAction::Uses& Factory::
        uses ()
        {
          return uses_action;
        }

        SemanticAction::Publishes& Factory::
        publishes ()
        {
          return publishes_action;
        }

        SemanticAction::Emits& Factory::
        emits ()
        {
          return emits_action;
        }

        SemanticAction::Consumes& Factory::
        consumes ()
        {
          return consumes_action;
        }

        SemanticAction::EventType& Factory::
        event_type ()
        {
          return event_type_action;
        }

        SemanticAction::EventTypeFactory& Factory::
        event_type_factory ()
        {
          return event_type_factory_action;
        }

        SemanticAction::Home& Factory::
        home ()
        {
          return home_action;
        }

        SemanticAction::HomeFactory& Factory::
        home_factory ()
        {
          return home_factory_action;
        }

        SemanticAction::HomeFinder& Factory::
        home_finder ()
        {
          return home_finder_action;
        }
      }
    }
  }
}
