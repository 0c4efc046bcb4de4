/*
 * Builds the type record of Native, with Type as its one recorded base, and has each new native
 * node pass it to type_info; a native counts as complete from the start.
 */
#include "Norvane/IDL2/SemanticGraph/Native.hpp"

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
        native_init_ ()
        {
          TypeInfo ti (typeid (Native));
          ti.add_base (Access::PUBLIC, true, Type::static_type_info ());
          return ti;
        }

        TypeInfo native_ (native_init_ ());
      }

      TypeInfo const& Native::
      static_type_info ()
      {
        return native_;
      }

      Native::
      Native ()
      {
        // Type's constructor has already run, so this record is the last one passed.
        type_info (static_type_info ());
      }

      Native::
      ~Native ()
      {
      }

      bool Native::
      complete () const
      {
        return true;
      }
    }
  }
}
