#include "Norvane/CIDL/SemanticAction/Impl/HomeExecutor.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;
        using namespace IDL2::SemanticAction::Impl;

        using IDL2::IdentifierPtr;
        using IDL2::SimpleIdentifierPtr;

        HomeExecutor::
        HomeExecutor (Context& c)
            : Base (c), executor_node (0), managed_component (0)
        {
        }

        HomeExecutor::
        ~HomeExecutor ()
        {
        }

        void HomeExecutor::
        begin (SimpleIdentifierPtr const& id)
        {
          trace ("home executor ", id);

          executor_name = id;

          // Named by manages, once the component executor exists.
          executor_node =
            &ctx.translation_unit.new_node<SemanticGraph::HomeExecutor> ();
        }

        void HomeExecutor::
        implements (IdentifierPtr const& id)
        {
          trace ("implements ", id);

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          managed_component = 0;

          try
          {
            try
            {
              SemanticGraph::Home& h (
                resolve<SemanticGraph::Home> (from, name, Flags::defined));

              // A home whose manages clause failed (already reported) has
              // no component to implement: as if the home had not
              // resolved.
              if (h.manages () == 0) return;

              managed_component = &dynamic_cast<SemanticGraph::Component&> (
                h.manages ()->managee ());

              ctx.translation_unit.new_edge<Implements> (*executor_node, h);
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid implements specification"
                        << std::endl;
              throw;
            }
          }
          catch (NotFound const&)
          {
            std::cerr << "no home with name '" << name
                      << "' visible from scope '" << from << "'"
                      << std::endl;
          }
          catch (WrongType const&)
          {
            std::cerr << "incompatible type in implements specification"
                      << std::endl;
          }
          catch (NotDefined const& e)
          {
            std::cerr << "attempt to implement forward-declared home "
                      << e.name () << std::endl;

            std::cerr << "implementation of forward-declared home is "
                      << "illegal" << std::endl;
          }
        }

        void HomeExecutor::
        manages (SimpleIdentifierPtr const& id)
        {
          trace ("manages ", id);

          if (managed_component == 0) return;

          ComponentExecutor& ce (
            ctx.translation_unit.new_node<ComponentExecutor> ());

          ctx.translation_unit.new_edge<Implements> (ce, *managed_component);

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, ce, SimpleName (id->lexeme ()));

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, *executor_node,
            SimpleName (executor_name->lexeme ()));

          ctx.translation_unit.new_edge<Manages> (*executor_node, ce);
        }

        void HomeExecutor::
        end ()
        {
          executor_name = IDL2::SimpleIdentifierPtr ();

          trace ("end");
        }
      }
    }
  }
}
