/*
 * Builds one runtime type record for each of the two declaration nodes and ties every new node to
 * its record. The records are made during static initialization from the typeid of the class plus
 * its Nameable base, and static_type_info returns a reference to them. The constructors keep their
 * own copies of the name and the literal, then pass the record to type_info.
 */
#include "Norvane/IDL2/SemanticGraph/TypeId.hpp"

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
        type_id_init_ ()
        {
          TypeInfo ti (typeid (TypeId));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          return ti;
        }

        TypeInfo type_id_ (type_id_init_ ());

        TypeInfo
        type_prefix_init_ ()
        {
          TypeInfo ti (typeid (TypePrefix));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          return ti;
        }

        TypeInfo type_prefix_ (type_prefix_init_ ());
      }


      // TypeId
      //
      TypeInfo const& TypeId::
      static_type_info ()
      {
        return type_id_;
      }

      TypeId::
      TypeId (ScopedName const& declaration, StringLiteral const& id)
          : declaration_ (declaration), id_ (id)
      {
        // Nameable is constructed before this body runs, so the record of TypeId is passed after
        // the base has finished.
        type_info (static_type_info ());
      }

      TypeId::
      ~TypeId ()
      {
      }


      // TypePrefix
      //
      TypeInfo const& TypePrefix::
      static_type_info ()
      {
        return type_prefix_;
      }

      TypePrefix::
      TypePrefix (ScopedName const& declaration, StringLiteral const& prefix)
          : declaration_ (declaration), prefix_ (prefix)
      {
        type_info (static_type_info ());
      }

      TypePrefix::
      ~TypePrefix ()
      {
      }
    }
  }
}
