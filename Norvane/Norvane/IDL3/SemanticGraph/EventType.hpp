/*
 * Declares event types as value types with a type identity of their own, so that a port can demand
 * an event type and reject a plain value type. EventType is the common base, and objects are made
 * as its abstract or concrete form, each of which also inherits the matching value type.
 */
#ifndef NORVANE_IDL3_SEMANTIC_GRAPH_EVENT_TYPE_HPP
#define NORVANE_IDL3_SEMANTIC_GRAPH_EVENT_TYPE_HPP

#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL3/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticGraph
    {
      // Bases, supported interfaces and members are kept by the value type.
      class EventType : public virtual ValueType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~EventType ();

      protected:
        // Protected, so an EventType exists only as part of a derived object.
        EventType ();
      };


      // Looking up add_edge_left or add_edge_right could find different overloads in the two bases
      // and be ambiguous; the using-declarations below join them into one set. ConcreteEventType
      // does the same.
      class AbstractEventType : public virtual EventType,
                                public virtual AbstractValueType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        AbstractEventType ();

        virtual
        ~AbstractEventType ();

        using EventType::add_edge_left;
        using AbstractValueType::add_edge_left;

        using EventType::add_edge_right;
        using AbstractValueType::add_edge_right;
      };


      class ConcreteEventType : public virtual EventType,
                                public virtual ConcreteValueType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ConcreteEventType ();

        virtual
        ~ConcreteEventType ();

        using EventType::add_edge_left;
        using ConcreteValueType::add_edge_left;

        using EventType::add_edge_right;
        using ConcreteValueType::add_edge_right;
      };


      // Returns its event type.
      class EventTypeFactory : public virtual ValueTypeFactory
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        EventTypeFactory ();

        virtual
        ~EventTypeFactory ();
      };
    }
  }
}

#endif
