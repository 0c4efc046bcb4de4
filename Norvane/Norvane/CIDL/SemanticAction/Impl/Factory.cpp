#include "Norvane/CIDL/SemanticAction/Impl/Factory.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Both factory parts are virtual bases, built here in order: the
        // IDL2 part (context, built-in types, principal region), then the
        // IDL3 part.
        Factory::
        Factory (CompilerElements::Context& context,
                 Diagnostic::Stream& dout,
                 IDL2::SemanticGraph::TranslationUnit& tu)
            : IDL2::SemanticAction::Impl::Factory (context, dout, tu),
              IDL3::SemanticAction::Impl::Factory (context, dout, tu),
              composition_action (ctx),
              home_executor_action (ctx)
        {
        }

        Factory::
        ~Factory ()
        {
        }

        SemanticAction::Composition& Factory::
        composition ()
        {
          return composition_action;
        }

        SemanticAction::HomeExecutor& Factory::
        home_executor ()
        {
          return home_executor_action;
        }
      }
    }
  }
}
