/*
 * Builds the type record of Module, whose single recorded base is Scope, and has each new module
 * node pass it to type_info.
 */
#include "Norvane/IDL2/SemanticGraph/Module.hpp"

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
        module_init_ ()
        {
          TypeInfo ti (typeid (Module));
          ti.add_base (Access::PUBLIC, true, Scope::static_type_info ());
          return ti;
        }

        TypeInfo module_ (module_init_ ());
      }

      TypeInfo const& Module::
      static_type_info ()
      {
        return module_;
      }

      Module::
      Module ()
      {
        // The unqualified call finds Module's own static function first, so this passes Module's
        // record and not Scope's.
        type_info (static_type_info ());
      }

      Module::
      ~Module ()
      {
      }
    }
  }
}
