/*
 * Builds one introspection record each for Enum and Enumerator during static initialisation,
 * listing their direct bases, and has each constructor pass its own class's record to type_info.
 */
#include "Norvane/IDL2/SemanticGraph/Enum.hpp"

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
        enum_init_ ()
        {
          TypeInfo ti (typeid (Enum));
          ti.add_base (Access::PUBLIC, true, Type::static_type_info ());
          return ti;
        }

        TypeInfo enum_ (enum_init_ ());

        TypeInfo
        enumerator_init_ ()
        {
          TypeInfo ti (typeid (Enumerator));
          // Both direct bases are listed, as in the class declaration; a base left out here would
          // be absent from the record.
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        TypeInfo enumerator_ (enumerator_init_ ());
      }


      // Enum
      //
      TypeInfo const& Enum::
      static_type_info ()
      {
        return enum_;
      }

      Enum::
      Enum ()
      {
        // Runs after the base constructors, so this is the last type_info call made while a plain
        // Enum is built.
        type_info (static_type_info ());
      }

      Enum::
      ~Enum ()
      {
      }

      bool Enum::
      complete () const
      {
        // True from the start, even before an enumerator has been attached.
        return true;
      }


      // Enumerator
      //
      TypeInfo const& Enumerator::
      static_type_info ()
      {
        return enumerator_;
      }

      Enumerator::
      Enumerator ()
      {
        type_info (static_type_info ());
      }

      Enumerator::
      ~Enumerator ()
      {
      }
    }
  }
}
