/*
 * Builds the type record of Member once, at static initialisation, with Nameable and Instance as
 * its bases, and has each new member pass it to type_info.
 */
#include "Norvane/IDL2/SemanticGraph/Member.hpp"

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
        member_init_ ()
        {
          TypeInfo ti (typeid (Member));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        TypeInfo member_ (member_init_ ());
      }

      TypeInfo const& Member::
      static_type_info ()
      {
        return member_;
      }

      Member::
      Member ()
      {
        // Comes after the base constructors, so Member's record is the last one passed.
        type_info (static_type_info ());
      }

      Member::
      ~Member ()
      {
      }
    }
  }
}
