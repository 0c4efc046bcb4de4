/*
 * Records a typeid declaration: the name is resolved from the current scope, and a node holding
 * the target's full scoped name and the string literal is defined in that scope. An unknown name
 * is reported and adds nothing to the graph.
 */
#include "Norvane/IDL2/SemanticAction/Impl/TypeId.hpp"

#include "Norvane/IDL2/SemanticGraph/TypeId.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        TypeId::
        TypeId (Context& c)
            : ctx (c)
        {
        }

        void TypeId::
        begin (IdentifierPtr const& id, StringLiteralPtr const& s)
        {
          if (ctx.trace)
          {
            std::cerr << "typeid " << id.in () << " " << s.in ()
                      << std::endl;
          }

          Name name (id->lexeme ());
          SemanticGraph::StringLiteral literal (s->value ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            // The set is dereferenced without a test for empty, which relies on resolve throwing
            // NotFound for an unknown name.
            NameableSet found (resolve (ctx.translation_unit, from, name));

            // Every opening of a module bears the same scoped name, so any
            // member of the set would do.
            ScopedName declaration ((*found.begin ())->scoped_name ());

            // The node keeps the scoped name found, not the name as written, and no edge leads to
            // the declaration itself.
            SemanticGraph::TypeId& t (
              ctx.translation_unit.new_node<SemanticGraph::TypeId> (
                declaration, literal));

            // The edge bears the fixed name "typeid", so several such declarations in one scope
            // share it.
            ctx.translation_unit.new_edge<Defines> (*ctx.scope, t, "typeid");
          }
          catch (NotFound const&)
          {
            std::cerr << "error: invalid typeid declaration" << std::endl;

            std::cerr << "no declaration with name '" << name
                      << "' visible from scope '" << from << "'"
                      << std::endl;
          }
        }

        void TypeId::
        end ()
        {
          if (ctx.trace) std::cerr << "end" << std::endl;
        }
      }
    }
  }
}
