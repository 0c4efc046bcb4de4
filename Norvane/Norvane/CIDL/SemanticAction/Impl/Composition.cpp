/*
 * Turns a parsed composition header into a graph node and makes that node the scope for the body.
 * The grammar calls begin first, which creates the node and names it, then open_scope and
 * close_scope around the home executor, and end last, which only traces.
 */
#include "Norvane/CIDL/SemanticAction/Impl/Composition.hpp"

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

        using IDL2::SimpleIdentifierPtr;

        Composition::
        Composition (Context& c)
            : ScopeBase<SemanticGraph::Composition> (c)
        {
        }

        Composition::
        ~Composition ()
        {
        }

        void Composition::
        open_scope ()
        {
          enter_scope ();
        }

        void Composition::
        close_scope ()
        {
          leave_scope ();
        }

        void Composition::
        begin (SimpleIdentifierPtr const& id, Category::Value category)
        {
          trace ("composition ", id);

          // The category is not stored on the node, so the node type picked here is its only
          // record; the default branch takes session.
          switch (category)
          {
          case Category::entity:
            {
              node = &ctx.translation_unit.new_node<EntityComposition> ();
              break;
            }
          case Category::process:
            {
              node = &ctx.translation_unit.new_node<ProcessComposition> ();
              break;
            }
          case Category::service:
            {
              node = &ctx.translation_unit.new_node<ServiceComposition> ();
              break;
            }
          default:
            {
              node = &ctx.translation_unit.new_node<SessionComposition> ();
              break;
            }
          }

          // The scope has not been entered yet, so ctx.scope is still the one around the
          // composition, and the name is defined there.
          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, *node, SimpleName (id->lexeme ()));
        }

        void Composition::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
