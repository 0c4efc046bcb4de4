#include "Norvane/IDL2/SemanticAction/Impl/Union.hpp"

#include "Norvane/IDL2/SemanticGraph/Enum.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        namespace
        {
          bool
          discriminant (Type& t)
          {
            return
              dynamic_cast<SemanticGraph::Enum*> (&t) != 0 ||
              dynamic_cast<Boolean*> (&t) != 0 ||
              dynamic_cast<Char*> (&t) != 0 ||
              dynamic_cast<Wchar*> (&t) != 0 ||
              dynamic_cast<Short*> (&t) != 0 ||
              dynamic_cast<UnsignedShort*> (&t) != 0 ||
              dynamic_cast<Long*> (&t) != 0 ||
              dynamic_cast<UnsignedLong*> (&t) != 0 ||
              dynamic_cast<LongLong*> (&t) != 0 ||
              dynamic_cast<UnsignedLongLong*> (&t) != 0;
          }
        }

        Union::
        Union (Context& c)
            : ScopeBase<SemanticGraph::Union> (c),
              discriminant_type (0),
              member_type_ (0)
        {
        }

        Union::
        ~Union ()
        {
        }

        void Union::
        open_scope ()
        {
          enter_scope ();
        }

        void Union::
        close_scope ()
        {
          leave_scope ();
        }

        SemanticGraph::Union& Union::
        find_or_create (SimpleIdentifierPtr const& id)
        {
          SimpleName name (id->lexeme ());

          Nameable* n (lookup (ctx.translation_unit, *ctx.scope, name));

          if (n != 0) return dynamic_cast<SemanticGraph::Union&> (*n);

          return ctx.translation_unit.new_node<SemanticGraph::Union> ();
        }

        void Union::
        begin_def (SimpleIdentifierPtr const& id)
        {
          trace ("union def ", id);

          node = &find_or_create (id);

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, *node, SimpleName (id->lexeme ()));
        }

        void Union::
        begin_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("union fwd ", id);

          node = &find_or_create (id);

          ctx.translation_unit.new_edge<Mentions> (
            *ctx.scope, *node, SimpleName (id->lexeme ()));
        }

        void Union::
        type (IdentifierPtr const& id)
        {
          trace ("type ", id);

          discriminant_type = 0;

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              Type& t (resolve<Type> (from, name, Flags::none));

              discriminant_type = &t;

              if (!discriminant (t)) throw WrongType (t.scoped_name ());

              if (node != 0)
                ctx.translation_unit.new_edge<Specialized> (*node, t);
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid union declaration" << std::endl;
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
                      << "' is not a valid discriminant type" << std::endl;
          }
        }

        void Union::
        member_type (IdentifierPtr const& id)
        {
          trace ("type ", id);

          member_type_ = 0;

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              Type& t (resolve<Type> (from, name, Flags::complete));

              // Not the union itself, nor a struct or union around it.
              check_member_type (t);

              member_type_ = &t;
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid union member declaration"
                        << std::endl;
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

            std::cerr << "using non-type as an member type is illegal"
                      << std::endl;
          }
          catch (NotComplete const& e)
          {
            std::cerr << "type '" << e.name () << "' is not complete"
                      << std::endl;
          }
        }

        void Union::
        member_name (SimpleIdentifierPtr const& id)
        {
          trace ("name ", id);

          if (member_type_ == 0) return;

          SimpleName name (id->lexeme ());

          UnionMember& m (ctx.translation_unit.new_node<UnionMember> ());

          ctx.translation_unit.new_edge<Belongs> (m, *member_type_);
          ctx.translation_unit.new_edge<Defines> (*ctx.scope, m, name);
        }

        void Union::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
