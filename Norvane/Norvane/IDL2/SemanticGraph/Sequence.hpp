#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_SEQUENCE_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_SEQUENCE_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // The element type is the argument of the Specialized edge.
      class Sequence : public virtual TypeTemplateSpecialization
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        // The completeness of the innermost element type; throws
        // NotAttached before the Specialized edge is attached.
        virtual bool
        complete () const;

        virtual
        ~Sequence ();

      protected:
        Sequence ();
      };


      class UnboundedSequence : public virtual Sequence
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        UnboundedSequence ();

        virtual
        ~UnboundedSequence ();
      };
    }
  }
}

#endif
