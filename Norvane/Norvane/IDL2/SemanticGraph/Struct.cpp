/*
 * Registers Struct with its two bases, Type and Scope, in the run-time type information, and ties
 * completeness to definition. The constructor hands the static descriptor to type_info, after the
 * base constructors have run.
 */
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"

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
        struct_init_ ()
        {
          TypeInfo ti (typeid (Struct));
          ti.add_base (Access::PUBLIC, true, Type::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Scope::static_type_info ());
          return ti;
        }

        TypeInfo struct_ (struct_init_ ());
      }

      TypeInfo const& Struct::
      static_type_info ()
      {
        return struct_;
      }

      Struct::
      Struct ()
      {
        type_info (static_type_info ());
      }

      Struct::
      ~Struct ()
      {
      }

      bool Struct::
      complete () const
      {
        // Asks only about the struct itself; its members are not visited, so the answer needs no
        // walk through nested types.
        return defined ();
      }
    }
  }
}
