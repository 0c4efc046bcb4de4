/*
 * Builds the type records for value type members and tells public members from private ones. The
 * common record lists Nameable and Instance as bases, and the records of the two kinds build on
 * it. The access of a member follows from its class through a virtual method, so code that holds a
 * ValueTypeMember reference gets it without a cast.
 */
#include "Norvane/IDL2/SemanticGraph/ValueTypeMember.hpp"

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
        value_type_member_init_ ()
        {
          TypeInfo ti (typeid (ValueTypeMember));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        // Read by the two helpers below while they build their records, so it has to be
        // initialized before them.
        TypeInfo value_type_member_ (value_type_member_init_ ());

        TypeInfo
        value_type_public_member_init_ ()
        {
          TypeInfo ti (typeid (ValueTypePublicMember));
          ti.add_base (Access::PUBLIC, true, value_type_member_);
          return ti;
        }

        TypeInfo value_type_public_member_ (value_type_public_member_init_ ());

        TypeInfo
        value_type_private_member_init_ ()
        {
          TypeInfo ti (typeid (ValueTypePrivateMember));
          ti.add_base (Access::PUBLIC, true, value_type_member_);
          return ti;
        }

        TypeInfo value_type_private_member_ (
          value_type_private_member_init_ ());
      }


      // ValueTypeMember
      //
      TypeInfo const& ValueTypeMember::
      static_type_info ()
      {
        return value_type_member_;
      }

      ValueTypeMember::
      ValueTypeMember ()
      {
        // Runs before the constructor body of either kind. The object is not yet a public or
        // private member at this point, and access is still pure virtual, so it must not be called
        // from here.
        type_info (static_type_info ());
      }

      ValueTypeMember::
      ~ValueTypeMember ()
      {
      }


      // ValueTypePublicMember
      //
      TypeInfo const& ValueTypePublicMember::
      static_type_info ()
      {
        return value_type_public_member_;
      }

      ValueTypePublicMember::
      ValueTypePublicMember ()
      {
        type_info (static_type_info ());
      }

      ValueTypePublicMember::
      ~ValueTypePublicMember ()
      {
      }

      int ValueTypePublicMember::
      access () const
      {
        // Fixed by the class and kept in no field, so the access of a member can't change after it
        // is created.
        return 0;
      }


      // ValueTypePrivateMember
      //
      TypeInfo const& ValueTypePrivateMember::
      static_type_info ()
      {
        return value_type_private_member_;
      }

      ValueTypePrivateMember::
      ValueTypePrivateMember ()
      {
        type_info (static_type_info ());
      }

      ValueTypePrivateMember::
      ~ValueTypePrivateMember ()
      {
      }

      int ValueTypePrivateMember::
      access () const
      {
        // Must differ from the 0 of the public kind, as callers of access have just this number to
        // go by.
        return 1;
      }
    }
  }
}
