/*
 * Adds an exception to the graph: begin creates its node and lets the current scope define it,
 * while opening and closing the body are passed on to the inherited scope handling.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Exception.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        Exception::
        Exception (Context& c)
            : ScopeBase<SemanticGraph::Exception> (c)
        {
        }

        Exception::
        ~Exception ()
        {
        }

        void Exception::
        open_scope ()
        {
          enter_scope ();
        }

        void Exception::
        close_scope ()
        {
          leave_scope ();
        }

        void Exception::
        begin (SimpleIdentifierPtr const& id)
        {
          trace ("exception ", id);

          // Created without looking the name up first, unlike the interface action, which goes
          // through define_node. The pointer is kept after end, until the next begin replaces it.
          node = &ctx.translation_unit.new_node<SemanticGraph::Exception> ();

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, *node, SimpleName (id->lexeme ()));
        }

        void Exception::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
