/*
 * Declares the scope node for a composition and one subclass for each of the four categories. The
 * subclasses add no data or behaviour, only a type description of their own, so picking the class
 * when the node is created fixes the category for good. The composition action makes that choice
 * in begin.
 */
#ifndef NORVANE_CIDL_SEMANTIC_GRAPH_COMPOSITION_HPP
#define NORVANE_CIDL_SEMANTIC_GRAPH_COMPOSITION_HPP

#include "Norvane/CIDL/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticGraph
    {
      // Its executors are Defined in its scope. The category is told by the
      // node's kind alone.
      class Composition : public virtual Scope
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Composition ();

      protected:
        // Protected, so a node is created as one of the category kinds and not as a bare
        // Composition.
        Composition ();
      };


      // Virtual inheritance keeps a single Composition, and with it a single Scope, in a node even
      // if a later class joins several kinds.
      class EntityComposition : public virtual Composition
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        EntityComposition ();

        virtual
        ~EntityComposition ();
      };


      class ProcessComposition : public virtual Composition
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ProcessComposition ();

        virtual
        ~ProcessComposition ();
      };


      class ServiceComposition : public virtual Composition
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ServiceComposition ();

        virtual
        ~ServiceComposition ();
      };


      class SessionComposition : public virtual Composition
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        SessionComposition ();

        virtual
        ~SessionComposition ();
      };
    }
  }
}

#endif
