/*
 * Builds union nodes in the semantic graph. begin_def or begin_fwd supplies the node, type then
 * ties it to its discriminator, and member_type followed by member_name adds each case member. The
 * types found are kept in fields between calls, and a null member type makes member_name do
 * nothing. Name lookups run as callbacks inside Resolution, which also receives the texts for its
 * messages.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Union.hpp"

#include "Norvane/IDL2/SemanticGraph/Enum.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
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
          // Accepts a type if its node is, or derives from, one of the listed classes. A long or
          // an enum passes; a float, string or struct matches none of the casts and is refused.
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

          DeclarationTexts const discriminant_texts = {
            "union", "type", "a valid discriminant type", 0};

          DeclarationTexts const member_texts = {
            "union member",
            "type",
            "a type declaration",
            "using non-type as an member type is illegal"};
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

        void Union::
        begin_def (SimpleIdentifierPtr const& id)
        {
          trace ("union def ", id);
          define_node<SemanticGraph::Union> (ctx, id, node);
        }

        void Union::
        begin_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("union fwd ", id);
          mention_node<SemanticGraph::Union> (ctx, id, node);
        }

        void Union::
        type (IdentifierPtr const& id)
        {
          trace ("type ", id);

          // Drops the discriminator of an earlier union before the new name is resolved.
          discriminant_type = 0;

          Resolution (ctx).declaration (
            id, discriminant_texts,
            [&] (ScopedName const& from, Name const& name)
            {
              Type& t (resolve<Type> (from, name, Flags::none));

              discriminant_type = &t;

              // Throwing here skips the edge below, so a type of the wrong kind is never attached
              // to the union.
              if (!discriminant (t)) throw WrongType (t.scoped_name ());

              // Without a union node there is nothing to attach, but the type has still been
              // checked.
              if (node != 0)
                ctx.translation_unit.new_edge<Specialized> (*node, t);
            });
        }

        void Union::
        member_type (IdentifierPtr const& id)
        {
          trace ("type ", id);

          // Cleared first, so that after a failed lookup member_name does not use the previous
          // member's type.
          member_type_ = 0;

          Resolution (ctx).declaration (
            id, member_texts,
            [&] (ScopedName const& from, Name const& name)
            {
              // Flags::complete is requested for members, while the discriminator above is
              // resolved with Flags::none.
              Type& t (resolve<Type> (from, name, Flags::complete));

              // Not the union itself, nor a struct or union around it.
              check_member_type (t);

              // Stored only once both the lookup and the check have passed.
              member_type_ = &t;
            });
        }

        void Union::
        member_name (SimpleIdentifierPtr const& id)
        {
          trace ("name ", id);

          if (member_type_ == 0) return;

          // The type stays set afterwards, so a further name without a new member_type call would
          // get the same type.
          define_instance<UnionMember> (ctx, id, *member_type_);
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
