#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_MODULE_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_MODULE_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // Each opening of a module is a node of its own.
      class Module : public virtual Scope
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Module ();

        virtual
        ~Module ();
      };
    }
  }
}

#endif
