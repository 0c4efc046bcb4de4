/*
 * Declares the graph nodes for an IDL enum, which is a type, and for its enumerators, which are
 * named instances.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_ENUM_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_ENUM_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // Its enumerators are the Enumerator ends of its Belongs edges.
      class Enum : public virtual Type
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Enum ();

        virtual bool
        complete () const;

        virtual
        ~Enum ();
      };


      // Has two virtual bases, both of which must also be listed in enumerator_init_.
      class Enumerator : public virtual Nameable, public virtual Instance
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Enumerator ();

        virtual
        ~Enumerator ();
      };
    }
  }
}

#endif
