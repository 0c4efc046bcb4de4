#ifndef NORVANE_CIDL_SEMANTIC_GRAPH_ELEMENTS_HPP
#define NORVANE_CIDL_SEMANTIC_GRAPH_ELEMENTS_HPP

#include "Norvane/IDL3/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticGraph
    {
      // Every kind of the composition level is also an IDL3 and IDL2 kind.
      using namespace IDL3::SemanticGraph;

      // From an executor to the home or component it implements.
      class Implements : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Implements ();

        virtual
        ~Implements ();

        Type&
        implementer () const
        {
          return *implementer_;
        }

        Type&
        implementee () const
        {
          return *implementee_;
        }

        void
        set_left (Type& t)
        {
          implementer_ = &t;
        }

        void
        set_right (Type& t)
        {
          implementee_ = &t;
        }

      private:
        Type* implementer_;
        Type* implementee_;
      };
    }
  }
}

#endif
