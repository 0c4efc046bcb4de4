#include "Norvane/IDL2/SemanticAction/Impl/ValueTypeMember.hpp"

#include "Norvane/IDL2/SemanticGraph/ValueTypeMember.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        ValueTypeMember::
        ValueTypeMember (Context& c)
            : Base (c), access (Access::public_), member_type (0)
        {
        }

        ValueTypeMember::
        ~ValueTypeMember ()
        {
        }

        void ValueTypeMember::
        begin_private ()
        {
          trace ("private valuetype member");
          access = Access::private_;
        }

        void ValueTypeMember::
        begin_public ()
        {
          trace ("public valuetype member");
          access = Access::public_;
        }

        void ValueTypeMember::
        type (IdentifierPtr const& id)
        {
          trace (" type: ", id);

          member_type = 0;

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              member_type = &resolve<Type> (from, name, Flags::complete);
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid valuetype member declaration"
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

            std::cerr << "using non-type as a valuetype member type is "
                      << "illegal" << std::endl;
          }
          catch (NotComplete const& e)
          {
            std::cerr << "type '" << e.name () << "' is not complete"
                      << std::endl;
          }
        }

        void ValueTypeMember::
        name (SimpleIdentifierPtr const& id)
        {
          trace (" name: ", id);

          if (member_type == 0) return;

          SimpleName name (id->lexeme ());

          SemanticGraph::ValueTypeMember* m (0);

          if (access == Access::private_)
          {
            m = &ctx.translation_unit.new_node<ValueTypePrivateMember> ();
          }
          else
          {
            m = &ctx.translation_unit.new_node<ValueTypePublicMember> ();
          }

          ctx.translation_unit.new_edge<Belongs> (*m, *member_type);
          ctx.translation_unit.new_edge<Defines> (*ctx.scope, *m, name);
        }

        void ValueTypeMember::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
