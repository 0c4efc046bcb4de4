/*
 * Registers the type descriptor of the Manages edge, with Edge as its base, and constructs the
 * edge with both ends unset.
 */
#include "Norvane/IDL3/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticGraph
    {
      using Utility::Introspection::Access;
      using Utility::Introspection::TypeInfo;

      namespace
      {
        TypeInfo
        manages_init_ ()
        {
          TypeInfo ti (typeid (Manages));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo manages_ (manages_init_ ());
      }

      TypeInfo const& Manages::
      static_type_info ()
      {
        return manages_;
      }

      // Both ends start null, and manager and managee dereference them, so set_left and set_right
      // must be called before either is read.
      Manages::
      Manages ()
          : manager_ (0), managee_ (0)
      {
        type_info (static_type_info ());
      }

      Manages::
      ~Manages ()
      {
      }
    }
  }
}
