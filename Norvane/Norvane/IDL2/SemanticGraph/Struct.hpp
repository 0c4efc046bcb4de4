/*
 * Declares the struct node, which is a type and a scope at once.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_STRUCT_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_STRUCT_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // Both bases have an add_edge_right, and a name found in two bases is ambiguous before
      // overloads are compared. The using-declarations merge the two sets.
      class Struct : public virtual Type, public virtual Scope
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Struct ();

        // Complete once defined; a forward declaration only mentions it.
        virtual bool
        complete () const;

        virtual
        ~Struct ();

        using Type::add_edge_right;
        using Scope::add_edge_right;
      };
    }
  }
}

#endif
