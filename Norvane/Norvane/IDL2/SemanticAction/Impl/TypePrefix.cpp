/*
 * Turns a typeprefix declaration into a graph node. begin looks up the named scope from the
 * current one, creates a node that pairs the scope's full name with the prefix text, and links
 * that node to the current scope. A name that cannot be used is reported on std::cerr and adds
 * nothing to the graph.
 */
#include "Norvane/IDL2/SemanticAction/Impl/TypePrefix.hpp"

#include <typeinfo>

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

        TypePrefix::
        TypePrefix (Context& c)
            : ctx (c)
        {
        }

        void TypePrefix::
        begin (IdentifierPtr const& id, StringLiteralPtr const& s)
        {
          if (ctx.trace)
          {
            std::cerr << "typeprefix " << id.in () << " " << s.in ()
                      << std::endl;
          }

          Name name (id->lexeme ());
          SemanticGraph::StringLiteral literal (s->value ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            // The first element is dereferenced directly, so this relies on resolve throwing
            // NotFound for an unknown name.
            NameableSet found (resolve (ctx.translation_unit, from, name));

            // Only a scope holds declarations that a prefix could apply to.
            Scope& scope (dynamic_cast<Scope&> (**found.begin ()));

            // The resolved scope's own name is stored, not the spelling used in the declaration,
            // which may be relative to the current scope.
            SemanticGraph::TypePrefix& t (
              ctx.translation_unit.new_node<SemanticGraph::TypePrefix> (
                scope.scoped_name (), literal));

            ctx.translation_unit.new_edge<Defines> (
              *ctx.scope, t, "typeprefix");
          }
          catch (NotFound const&)
          {
            std::cerr << "error: invalid typeprefix declaration" << std::endl;

            std::cerr << "no declaration with name '" << name
                      << "' visible from scope '" << from << "'"
                      << std::endl;
          }
          catch (std::bad_cast const&)
          {
            // The name was found, but the reference cast failed because its declaration is not a
            // scope.
            std::cerr << "error: invalid typeprefix declaration" << std::endl;

            std::cerr << "no suitable declaration with name '" << name
                      << "' visible from scope '" << from << "'"
                      << std::endl;
          }
        }

        void TypePrefix::
        end ()
        {
          if (ctx.trace) std::cerr << "end" << std::endl;
        }
      }
    }
  }
}
