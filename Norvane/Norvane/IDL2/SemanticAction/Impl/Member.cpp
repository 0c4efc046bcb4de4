#include "Norvane/IDL2/SemanticAction/Impl/Member.hpp"

#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Member.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        Member::
        Member (Context& c)
            : Base (c), member_type (0)
        {
        }

        Member::
        ~Member ()
        {
        }

        void Member::
        type (IdentifierPtr const& id)
        {
          trace ("member ", id);

          member_type = 0;

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              Type& t (resolve<Type> (from, name, Flags::complete));

              // An exception is a type to the graph but cannot be the
              // type of a member.
              if (dynamic_cast<SemanticGraph::Exception*> (&t) != 0)
                throw WrongType (t.scoped_name ());

              check_member_type (t);

              member_type = &t;
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid member declaration" << std::endl;
              throw;
            }
          }
          catch (NotFound const&)
          {
            std::cerr << "no type with name '" << name
                      << "' visible from scope '" << from << "'"
                      << std::endl;
          }
          catch (WrongType const&)
          {
            std::cerr << "declaration with name '" << name
                      << "' visible from scope '" << from
                      << "' is not a type declaration" << std::endl;

            std::cerr << "using non-type as a member type is illegal"
                      << std::endl;
          }
          catch (NotComplete const& e)
          {
            std::cerr << "type '" << e.name () << "' is not complete"
                      << std::endl;
          }
        }

        void Member::
        name (SimpleIdentifierPtr const& id)
        {
          trace (" ", id);

          if (member_type == 0) return;

          SimpleName name (id->lexeme ());

          SemanticGraph::Member& m (
            ctx.translation_unit.new_node<SemanticGraph::Member> ());

          ctx.translation_unit.new_edge<Belongs> (m, *member_type);
          ctx.translation_unit.new_edge<Defines> (*ctx.scope, m, name);
        }

        void Member::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
