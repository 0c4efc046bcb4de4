/*
 * Declares a graph node that is both Nameable and an Instance and adds no state of its own, only a
 * type record and a default constructor for Graph::new_node.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_MEMBER_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_MEMBER_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // A member of a struct or exception.
      class Member : public virtual Nameable, public virtual Instance
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Member ();

        virtual
        ~Member ();
      };
    }
  }
}

#endif
