/*
 * Gives the Implements edge its type description, built once at static initialisation with Edge as
 * base, and sets it on each new edge.
 */
#include "Norvane/CIDL/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticGraph
    {
      using Utility::Introspection::Access;
      using Utility::Introspection::TypeInfo;

      namespace
      {
        TypeInfo
        implements_init_ ()
        {
          TypeInfo ti (typeid (Implements));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo implements_ (implements_init_ ());
      }

      TypeInfo const& Implements::
      static_type_info ()
      {
        return implements_;
      }

      // Both ends start null, so implementer () and implementee () must not be called before
      // set_left and set_right.
      Implements::
      Implements ()
          : implementer_ (0), implementee_ (0)
      {
        type_info (static_type_info ());
      }

      Implements::
      ~Implements ()
      {
      }
    }
  }
}
