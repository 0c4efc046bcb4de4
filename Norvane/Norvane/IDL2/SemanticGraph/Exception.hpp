/*
 * Declares the exception node, a type that is also a scope, and the edge overloads it adds to
 * those of its two bases.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_EXCEPTION_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_EXCEPTION_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // Forward declarations suffice because the edges are only taken by reference.
      class Raises;
      class GetRaises;
      class SetRaises;

      class Exception : public virtual Type, public virtual Scope
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Exception ();

        // Complete once defined.
        virtual bool
        complete () const;

        virtual
        ~Exception ();

        using Type::add_edge_right;
        using Scope::add_edge_right;

        // Declaring an overload here hides the inherited ones of the same name, hence the two
        // using declarations above.
        void
        add_edge_right (Raises& e);

        void
        add_edge_right (GetRaises& e);

        void
        add_edge_right (SetRaises& e);
      };
    }
  }
}

#endif
