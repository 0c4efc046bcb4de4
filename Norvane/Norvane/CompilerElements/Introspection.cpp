/*
 * Holds the one type record of Object, which lists no bases.
 */
#include "Norvane/CompilerElements/Introspection.hpp"

namespace Utility
{
  namespace Introspection
  {
    namespace
    {
      TypeInfo object_ (typeid (Object));
    }

    TypeInfo const& Object::
    static_type_info ()
    {
      return object_;
    }
  }
}
