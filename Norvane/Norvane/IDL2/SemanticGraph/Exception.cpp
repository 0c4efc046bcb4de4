/*
 * Implements the exception node, which is both a type and a scope: its introspection record is
 * built once during static initialisation, and Raises, GetRaises and SetRaises edges are accepted
 * without being stored.
 */
#include "Norvane/IDL2/SemanticGraph/Exception.hpp"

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
        exception_init_ ()
        {
          TypeInfo ti (typeid (Exception));
          ti.add_base (Access::PUBLIC, true, Type::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Scope::static_type_info ());
          return ti;
        }

        TypeInfo exception_ (exception_init_ ());
      }

      TypeInfo const& Exception::
      static_type_info ()
      {
        return exception_;
      }

      Exception::
      Exception ()
      {
        type_info (static_type_info ());
      }

      Exception::
      ~Exception ()
      {
      }

      bool Exception::
      complete () const
      {
        // Asks defined () on each call, so completeness is not cached here.
        return defined ();
      }

      // The empty bodies of these three overloads leave the node unchanged, so no link back to the
      // edge is kept here.
      void Exception::
      add_edge_right (Raises&)
      {
      }

      void Exception::
      add_edge_right (GetRaises&)
      {
      }

      void Exception::
      add_edge_right (SetRaises&)
      {
      }
    }
  }
}
