/*
 * Turns the attribute callbacks into graph nodes and raises edges. A begin call sets the mode,
 * type resolves the type, and each name call combines the two into a new node. The raises calls
 * then attach exceptions to the node made last. The steps hand their results on through the
 * private members, so they must run in that order.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Attribute.hpp"

#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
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
          DeclarationTexts const attribute_texts = {
            "attribute",
            "type",
            "a type declaration",
            "using non-type as an attribute type is illegal"};
        }

        Attribute::
        Attribute (Context& c)
            : Base (c),
              read_only (false),
              attribute_type (0),
              attribute_node (0)
        {
        }

        Attribute::
        ~Attribute ()
        {
        }

        void Attribute::
        begin_ro ()
        {
          trace ("readonly attribute");
          read_only = true;
        }

        void Attribute::
        begin_rw ()
        {
          trace ("readwrite attribute");
          read_only = false;
        }

        void Attribute::
        type (IdentifierPtr const& id)
        {
          trace ("", id);

          // Cleared first because a lookup that throws skips the assignment below, which would
          // leave the previous attribute's type in place.
          attribute_type = 0;

          attribute_type = Resolution (ctx).declared<Type> (
            id, attribute_texts, Flags::complete);
        }

        void Attribute::
        name (SimpleIdentifierPtr const& id)
        {
          trace ("", id);

          // No node is made without a type, and attribute_node keeps its older value; the raises
          // methods therefore test attribute_type too, or they would add edges to an earlier
          // attribute.
          if (attribute_type == 0) return;

          if (read_only)
          {
            attribute_node =
              &define_instance<ReadAttribute> (ctx, id, *attribute_type);
          }
          else
          {
            attribute_node =
              &define_instance<ReadWriteAttribute> (ctx, id, *attribute_type);
          }
        }

        SemanticGraph::Exception* Attribute::
        raised (IdentifierPtr const& id)
        {
          return Resolution (ctx).declared<SemanticGraph::Exception> (
            id, Resolution::raises);
        }

        void Attribute::
        get_raises (IdentifierPtr const& id)
        {
          trace ("get-raise ", id);

          // Resolved ahead of the guard, so a bad exception name is still reported when the
          // attribute itself was dropped.
          SemanticGraph::Exception* e (raised (id));

          // Without a type the declaration made no attribute.
          if (e == 0 || attribute_type == 0 || attribute_node == 0) return;

          ctx.translation_unit.new_edge<GetRaises> (
            dynamic_cast<ReadAttribute&> (*attribute_node), *e);
        }

        void Attribute::
        set_raises (IdentifierPtr const& id)
        {
          trace ("set-raise ", id);

          SemanticGraph::Exception* e (raised (id));

          if (e == 0 || attribute_type == 0 || attribute_node == 0) return;

          // The edge needs the write side of the node; the reference cast throws std::bad_cast if
          // the node is not a WriteAttribute.
          ctx.translation_unit.new_edge<SetRaises> (
            dynamic_cast<WriteAttribute&> (*attribute_node), *e);
        }

        void Attribute::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
