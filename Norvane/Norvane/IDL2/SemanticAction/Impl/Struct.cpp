/*
 * Gives a struct its node and opens its scope. For "struct S; struct S { ... };" begin_fwd creates
 * the node with a Mentions edge, and begin_def finds that node and adds a Defines edge.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Struct.hpp"

#include "Norvane/IDL2/SemanticAction/Impl/Resolution.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        Struct::
        Struct (Context& c)
            : ScopeBase<SemanticGraph::Struct> (c)
        {
        }

        Struct::
        ~Struct ()
        {
        }

        void Struct::
        open_scope ()
        {
          enter_scope ();
        }

        void Struct::
        close_scope ()
        {
          leave_scope ();
        }

        void Struct::
        begin_def (SimpleIdentifierPtr const& id)
        {
          trace ("struct def ", id);
          // This overload drops the defined_before result, which matters only to constructs that
          // can have bases.
          define_node<SemanticGraph::Struct> (ctx, id, node);
        }

        void Struct::
        begin_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("struct fwd ", id);
          mention_node<SemanticGraph::Struct> (ctx, id, node);
        }

        void Struct::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
