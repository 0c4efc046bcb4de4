/*
 * Builds the two executors of a composition from the parser's calls. The state travels in members:
 * begin keeps the name and creates the home executor node, implements finds the home and remembers
 * the component it manages, and manages creates the component executor and links everything up. If
 * implements finds no component, manages adds nothing, so neither executor is defined in the
 * composition.
 */
#include "Norvane/CIDL/SemanticAction/Impl/HomeExecutor.hpp"

#include "Norvane/IDL2/SemanticAction/Impl/Resolution.hpp"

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

        namespace
        {
          ClauseTexts const implementation = {
            "implements",
            "home",
            "attempt to implement forward-declared home ",
            "implementation of forward-declared home is illegal",
            0};
        }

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

          // Cleared first, because this object serves one home executor after another: if the
          // clause fails, manages must not pick up the component of an earlier one.
          managed_component = 0;

          Resolution (ctx).clause (
            id, implementation,
            [&] (ScopedName const& from, Name const& name)
            {
              SemanticGraph::Home& h (
                resolve<SemanticGraph::Home> (from, name, Flags::defined));

              // A home whose manages clause failed (already reported) has
              // no component to implement: as if the home had not
              // resolved.
              if (h.manages () == 0) return;

              // The cast is to a reference, so a managee that is not a Component would throw
              // std::bad_cast rather than give null.
              managed_component = &dynamic_cast<SemanticGraph::Component&> (
                h.manages ()->managee ());

              ctx.translation_unit.new_edge<Implements> (*executor_node, h);
            });
        }

        void HomeExecutor::
        manages (SimpleIdentifierPtr const& id)
        {
          trace ("manages ", id);

          // The home did not yield a component. The node made in begin then stays without a name
          // and without edges.
          if (managed_component == 0) return;

          // For a home executor HE that implements home H, where H manages component C, "manages
          // CE" adds four edges: CE implements C, the composition defines CE, the composition
          // defines HE, and HE manages CE. The edge from HE to H was added by implements.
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
          // The other two members need no reset here: begin replaces executor_node, and implements
          // clears managed_component.
          executor_name = IDL2::SimpleIdentifierPtr ();

          trace ("end");
        }
      }
    }
  }
}
