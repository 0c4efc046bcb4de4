/*
 * Adds a node to the semantic graph for each module opening and names it from the enclosing scope.
 * begin must run while that scope is still current, because the Defines edge starts at *ctx.scope;
 * open_scope and close_scope then bracket the module's contents, and end only traces.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Module.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        Module::
        Module (Context& c)
            : ScopeBase<SemanticGraph::Module> (c)
        {
        }

        Module::
        ~Module ()
        {
        }

        void Module::
        open_scope ()
        {
          enter_scope ();
        }

        void Module::
        close_scope ()
        {
          leave_scope ();
        }

        void Module::
        begin (SimpleIdentifierPtr const& id)
        {
          trace ("module ", id);

          // No lookup: a reopened module is a further node.
          node = &ctx.translation_unit.new_node<SemanticGraph::Module> ();

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, *node, SimpleName (id->lexeme ()));
        }

        void Module::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
