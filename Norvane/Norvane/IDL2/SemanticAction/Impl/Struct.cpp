#include "Norvane/IDL2/SemanticAction/Impl/Struct.hpp"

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

        SemanticGraph::Struct& Struct::
        find_or_create (SimpleIdentifierPtr const& id)
        {
          SimpleName name (id->lexeme ());

          Nameable* n (lookup (ctx.translation_unit, *ctx.scope, name));

          if (n != 0) return dynamic_cast<SemanticGraph::Struct&> (*n);

          return ctx.translation_unit.new_node<SemanticGraph::Struct> ();
        }

        void Struct::
        begin_def (SimpleIdentifierPtr const& id)
        {
          trace ("struct def ", id);

          node = &find_or_create (id);

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, *node, SimpleName (id->lexeme ()));
        }

        void Struct::
        begin_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("struct fwd ", id);

          node = &find_or_create (id);

          ctx.translation_unit.new_edge<Mentions> (
            *ctx.scope, *node, SimpleName (id->lexeme ()));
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
