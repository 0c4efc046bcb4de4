/*
 * Builds the members of a struct or exception in two steps. The type callback resolves and checks
 * the type and remembers it; each name callback then defines one member of that type in the graph.
 * For "long a, b;" one type call followed by two name calls gives two members sharing the same
 * type node.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Member.hpp"

#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Member.hpp"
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

        namespace
        {
          DeclarationTexts const member_texts = {
            "member",
            "type",
            "a type declaration",
            "using non-type as a member type is illegal"};
        }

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

          // Cleared before the lookup, so that when this type is rejected the names after it do
          // not pick up the type of the previous declaration.
          member_type = 0;

          Resolution (ctx).declaration (
            id, member_texts,
            [&] (ScopedName const& from, Name const& name)
            {
              Type& t (resolve<Type> (from, name, Flags::complete));

              // An exception is a type to the graph but cannot be the
              // type of a member.
              if (dynamic_cast<SemanticGraph::Exception*> (&t) != 0)
                throw WrongType (t.scoped_name ());

              check_member_type (t);

              // Set last, once every check has passed.
              member_type = &t;
            });
        }

        void Member::
        name (SimpleIdentifierPtr const& id)
        {
          trace (" ", id);

          // Null here means that no usable type was found, so the name is traced but no member is
          // defined.
          if (member_type == 0) return;

          define_instance<SemanticGraph::Member> (ctx, id, *member_type);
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
