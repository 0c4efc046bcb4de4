/*
 * Declares a graph node that derives from Type alone and gives its own answer to complete;
 * Graph::new_node makes it without arguments.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_NATIVE_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_NATIVE_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      class Native : public virtual Type
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Native ();

        virtual bool
        complete () const;

        virtual
        ~Native ();
      };
    }
  }
}

#endif
