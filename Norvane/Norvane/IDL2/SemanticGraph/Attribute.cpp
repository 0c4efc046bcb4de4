/*
 * Builds the type records of the attribute kinds and of the edges to their exceptions, and records
 * those edges on the attributes. A record lists its direct bases, so base records are made before
 * the records that use them. Constructors set the record of their own class, the most derived one
 * last, so a finished element carries the record of its full class. Edges for reading and for
 * writing collect in separate lists, in order of attachment.
 */
#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      using Utility::Introspection::Access;
      using Utility::Introspection::TypeInfo;

      namespace
      {
        TypeInfo
        attribute_init_ ()
        {
          TypeInfo ti (typeid (Attribute));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        // Stands above read_attribute_ and write_attribute_, which take this object as their base.
        // Objects in one source file are initialised from top to bottom, so moving it below them
        // would hand them a record not yet built.
        TypeInfo attribute_ (attribute_init_ ());

        TypeInfo
        get_raises_init_ ()
        {
          TypeInfo ti (typeid (GetRaises));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo get_raises_ (get_raises_init_ ());

        TypeInfo
        read_attribute_init_ ()
        {
          TypeInfo ti (typeid (ReadAttribute));
          ti.add_base (Access::PUBLIC, true, attribute_);
          return ti;
        }

        TypeInfo read_attribute_ (read_attribute_init_ ());

        TypeInfo
        set_raises_init_ ()
        {
          TypeInfo ti (typeid (SetRaises));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo set_raises_ (set_raises_init_ ());

        TypeInfo
        write_attribute_init_ ()
        {
          TypeInfo ti (typeid (WriteAttribute));
          ti.add_base (Access::PUBLIC, true, attribute_);
          return ti;
        }

        TypeInfo write_attribute_ (write_attribute_init_ ());

        TypeInfo
        read_write_attribute_init_ ()
        {
          TypeInfo ti (typeid (ReadWriteAttribute));
          ti.add_base (Access::PUBLIC, true, read_attribute_);
          ti.add_base (Access::PUBLIC, true, write_attribute_);
          return ti;
        }

        // Has to follow both read_attribute_ and write_attribute_ for the same reason.
        TypeInfo read_write_attribute_ (read_write_attribute_init_ ());
      }


      // Attribute
      //
      TypeInfo const& Attribute::
      static_type_info ()
      {
        return attribute_;
      }

      Attribute::
      Attribute ()
      {
        type_info (static_type_info ());
      }

      Attribute::
      ~Attribute ()
      {
      }


      // GetRaises
      //
      TypeInfo const& GetRaises::
      static_type_info ()
      {
        return get_raises_;
      }

      // Both ends start as null, so set_left () and set_right () must run before attribute () or
      // exception () is used. The attribute_ set here is the member pointer, not the record of
      // that name above.
      GetRaises::
      GetRaises ()
          : attribute_ (0), exception_ (0)
      {
        type_info (static_type_info ());
      }

      GetRaises::
      ~GetRaises ()
      {
      }


      // ReadAttribute
      //
      TypeInfo const& ReadAttribute::
      static_type_info ()
      {
        return read_attribute_;
      }

      ReadAttribute::
      ReadAttribute ()
      {
        type_info (static_type_info ());
      }

      ReadAttribute::
      ~ReadAttribute ()
      {
      }

      void ReadAttribute::
      add_edge_left (GetRaises& e)
      {
        // Inside this class get_raises_ is the member list, which hides the record of the same
        // name. The edge's address is stored, so the edge has to outlive this attribute's use of
        // it.
        get_raises_.push_back (&e);
      }


      // SetRaises
      //
      TypeInfo const& SetRaises::
      static_type_info ()
      {
        return set_raises_;
      }

      SetRaises::
      SetRaises ()
          : attribute_ (0), exception_ (0)
      {
        type_info (static_type_info ());
      }

      SetRaises::
      ~SetRaises ()
      {
      }


      // WriteAttribute
      //
      TypeInfo const& WriteAttribute::
      static_type_info ()
      {
        return write_attribute_;
      }

      WriteAttribute::
      WriteAttribute ()
      {
        type_info (static_type_info ());
      }

      WriteAttribute::
      ~WriteAttribute ()
      {
      }

      void WriteAttribute::
      add_edge_left (SetRaises& e)
      {
        set_raises_.push_back (&e);
      }


      // ReadWriteAttribute
      //
      TypeInfo const& ReadWriteAttribute::
      static_type_info ()
      {
        return read_write_attribute_;
      }

      ReadWriteAttribute::
      ReadWriteAttribute ()
      {
        // Virtual bases are constructed once and first: Attribute, then ReadAttribute, then
        // WriteAttribute, each setting its own record. This call comes last and replaces theirs.
        type_info (static_type_info ());
      }

      ReadWriteAttribute::
      ~ReadWriteAttribute ()
      {
      }
    }
  }
}
