/*
 * Declares the graph node for a union, the node for its members, and the selector nodes and edge
 * for its cases. Union joins two bases that both have add_edge_left and add_edge_right, so using
 * declarations merge the two sets; without them a call by either name would be ambiguous, even
 * where the argument fits a single overload. Inheritance is virtual throughout, so a base reached
 * by two paths is present once in the node.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_UNION_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_UNION_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Member.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // The discriminator type is the argument of the Specialized edge.
      class Union : public virtual TypeTemplateSpecialization,
                    public virtual Scope
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Union ();

        // Complete once defined.
        virtual bool
        complete () const;

        virtual
        ~Union ();

        using TypeTemplateSpecialization::add_edge_left;
        using Scope::add_edge_left;

        using TypeTemplateSpecialization::add_edge_right;
        using Scope::add_edge_right;
      };


      // Adds no data or edges to Member; the separate class gives union members a dynamic type and
      // a type record of their own.
      class UnionMember : public virtual Member
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        UnionMember ();

        virtual
        ~UnionMember ();
      };


      // Case selectors: the graph keeps no case labels, so these kinds exist
      // for their type records only.
      //
      class Selector : public virtual Node
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Selector ();

      protected:
        // Protected, so a plain Selector can't be created on its own, only as part of a derived
        // kind.
        Selector ();
      };


      class DefaultSelector : public virtual Selector
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        DefaultSelector ();

        virtual
        ~DefaultSelector ();
      };


      class ValueSelector : public virtual Selector, public virtual Instance
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ValueSelector ();

        virtual
        ~ValueSelector ();
      };


      class Selects : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Selects ();

        virtual
        ~Selects ();
      };
    }
  }
}

#endif
