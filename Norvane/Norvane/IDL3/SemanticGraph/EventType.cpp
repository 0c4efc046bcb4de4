/*
 * Builds the type descriptors of the event type kinds and of their factory, and hands each to the
 * objects of its class. The descriptors mirror the class hierarchy: an abstract or concrete event
 * type is recorded both as an EventType and as the matching value type, so it can be recognised
 * along either line. Nothing else is done here, since bases and members are handled by the value
 * type classes.
 */
#include "Norvane/IDL3/SemanticGraph/EventType.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticGraph
    {
      using Utility::Introspection::Access;
      using Utility::Introspection::TypeInfo;

      namespace
      {
        TypeInfo
        event_type_init_ ()
        {
          TypeInfo ti (typeid (EventType));
          ti.add_base (Access::PUBLIC, true, ValueType::static_type_info ());
          return ti;
        }

        // Has to be defined before the abstract and concrete descriptors, whose init functions use
        // it while the file's objects are initialised in order of definition.
        TypeInfo event_type_ (event_type_init_ ());

        TypeInfo
        abstract_event_type_init_ ()
        {
          TypeInfo ti (typeid (AbstractEventType));
          ti.add_base (Access::PUBLIC, true, event_type_);
          ti.add_base (Access::PUBLIC, true,
                       AbstractValueType::static_type_info ());
          return ti;
        }

        TypeInfo abstract_event_type_ (abstract_event_type_init_ ());

        TypeInfo
        concrete_event_type_init_ ()
        {
          TypeInfo ti (typeid (ConcreteEventType));
          ti.add_base (Access::PUBLIC, true, event_type_);
          ti.add_base (Access::PUBLIC, true,
                       ConcreteValueType::static_type_info ());
          return ti;
        }

        TypeInfo concrete_event_type_ (concrete_event_type_init_ ());

        TypeInfo
        event_type_factory_init_ ()
        {
          TypeInfo ti (typeid (EventTypeFactory));
          // The only base is the value type factory; event_type_ is not involved, because a
          // factory is an operation of an event type and not a kind of one.
          ti.add_base (Access::PUBLIC, true,
                       ValueTypeFactory::static_type_info ());
          return ti;
        }

        TypeInfo event_type_factory_ (event_type_factory_init_ ());
      }


      // EventType
      //
      TypeInfo const& EventType::
      static_type_info ()
      {
        return event_type_;
      }

      EventType::
      EventType ()
      {
        type_info (static_type_info ());
      }

      EventType::
      ~EventType ()
      {
      }


      // AbstractEventType
      //
      TypeInfo const& AbstractEventType::
      static_type_info ()
      {
        return abstract_event_type_;
      }

      AbstractEventType::
      AbstractEventType ()
      {
        // EventType and AbstractValueType are constructed before this body runs, so this call
        // comes after theirs and leaves the object described as an AbstractEventType.
        // ConcreteEventType relies on the same order.
        type_info (static_type_info ());
      }

      AbstractEventType::
      ~AbstractEventType ()
      {
      }


      // ConcreteEventType
      //
      TypeInfo const& ConcreteEventType::
      static_type_info ()
      {
        return concrete_event_type_;
      }

      ConcreteEventType::
      ConcreteEventType ()
      {
        type_info (static_type_info ());
      }

      ConcreteEventType::
      ~ConcreteEventType ()
      {
      }


      // EventTypeFactory
      //
      TypeInfo const& EventTypeFactory::
      static_type_info ()
      {
        return event_type_factory_;
      }

      EventTypeFactory::
      EventTypeFactory ()
      {
        type_info (static_type_info ());
      }

      EventTypeFactory::
      ~EventTypeFactory ()
      {
      }
    }
  }
}
