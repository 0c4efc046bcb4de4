/*
 * Adds state members to the value type in scope. begin_private or begin_public sets the access,
 * type resolves the member's type, and name creates the member from both. Access and type remain
 * set between calls, so one type can serve several names.
 */
#include "Norvane/IDL2/SemanticAction/Impl/ValueTypeMember.hpp"

#include "Norvane/IDL2/SemanticGraph/ValueTypeMember.hpp"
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
            "valuetype member",
            "type",
            "a type declaration",
            "using non-type as a valuetype member type is illegal"};
        }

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

          // Cleared first, so an exception during the lookup cannot leave the previous member's
          // type in place.
          member_type = 0;

          member_type = Resolution (ctx).declared<Type> (
            id, member_texts, Flags::complete);
        }

        void ValueTypeMember::
        name (SimpleIdentifierPtr const& id)
        {
          trace (" name: ", id);

          // Without a resolved type no member is created.
          if (member_type == 0) return;

          // Access is expressed by the class of the created instance, not by an attribute on it,
          // so each access needs its own template argument.
          if (access == Access::private_)
            define_instance<ValueTypePrivateMember> (ctx, id, *member_type);
          else
            define_instance<ValueTypePublicMember> (ctx, id, *member_type);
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
