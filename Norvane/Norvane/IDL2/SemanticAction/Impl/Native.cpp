/*
 * Turns a native declaration into a graph node in a single step. name creates the node and defines
 * it in the current scope; end only traces.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Native.hpp"

#include "Norvane/IDL2/SemanticGraph/Native.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        Native::
        Native (Context& c)
            : Base (c)
        {
        }

        Native::
        ~Native ()
        {
        }

        void Native::
        name (SimpleIdentifierPtr const& id)
        {
          trace ("native ", id);

          // A local reference is enough, since no later call needs the node. No lookup is made, so
          // a repeated name gets a second node.
          SemanticGraph::Native& n (
            ctx.translation_unit.new_node<SemanticGraph::Native> ());

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, n, SimpleName (id->lexeme ()));
        }

        void Native::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
