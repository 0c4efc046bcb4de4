#ifndef NORVANE_IDL3_SEMANTIC_GRAPH_ELEMENTS_HPP
#define NORVANE_IDL3_SEMANTIC_GRAPH_ELEMENTS_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticGraph
    {
      // Homes and components are the right ends of the composition level's
      // Implements edges and must accept them; they record nothing.
      class Implements;
    }
  }

  namespace IDL3
  {
    namespace SemanticGraph
    {
      // Every kind of the component level is also an IDL2 kind.
      using namespace IDL2::SemanticGraph;

      // From a home to the component it manages, or from a home executor to
      // its component executor; the ends are plain nodes.
      class Manages : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Manages ();

        virtual
        ~Manages ();

        Node&
        manager () const
        {
          return *manager_;
        }

        Node&
        managee () const
        {
          return *managee_;
        }

        void
        set_left (Node& n)
        {
          manager_ = &n;
        }

        void
        set_right (Node& n)
        {
          managee_ = &n;
        }

      private:
        Node* manager_;
        Node* managee_;
      };
    }
  }
}

#endif
