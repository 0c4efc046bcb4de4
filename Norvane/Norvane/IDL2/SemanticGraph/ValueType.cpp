/*
 * Implements the value type node, its abstract and concrete kinds, and the factory operation.
 * Static helpers build one type record for each class, and the constructors pass these to
 * type_info, the most derived one last. Edges are attached through overloads chosen by edge type,
 * which append inheritance and support edges to lists in the node at the left end.
 */
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      using Utility::Introspection::Access;
      using Utility::Introspection::TypeInfo;

      namespace
      {
        TypeInfo
        value_type_init_ ()
        {
          TypeInfo ti (typeid (ValueType));
          ti.add_base (Access::PUBLIC, true, Type::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Scope::static_type_info ());
          return ti;
        }

        // The helpers of the abstract and concrete records take this object as their base, so it
        // has to stay above them in the file.
        TypeInfo value_type_ (value_type_init_ ());

        TypeInfo
        abstract_value_type_init_ ()
        {
          TypeInfo ti (typeid (AbstractValueType));
          ti.add_base (Access::PUBLIC, true, value_type_);
          return ti;
        }

        TypeInfo abstract_value_type_ (abstract_value_type_init_ ());

        TypeInfo
        concrete_value_type_init_ ()
        {
          TypeInfo ti (typeid (ConcreteValueType));
          ti.add_base (Access::PUBLIC, true, value_type_);
          return ti;
        }

        TypeInfo concrete_value_type_ (concrete_value_type_init_ ());

        TypeInfo
        value_type_factory_init_ ()
        {
          TypeInfo ti (typeid (ValueTypeFactory));
          // The base is the operation record and not value_type_, so a factory does not count as a
          // kind of value type.
          ti.add_base (Access::PUBLIC, true,
                       TwoWayOperation::static_type_info ());
          return ti;
        }

        TypeInfo value_type_factory_ (value_type_factory_init_ ());
      }


      // ValueType
      //
      TypeInfo const& ValueType::
      static_type_info ()
      {
        return value_type_;
      }

      ValueType::
      ValueType ()
      {
        type_info (static_type_info ());
      }

      ValueType::
      ~ValueType ()
      {
      }

      bool ValueType::
      complete () const
      {
        return true;
      }

      void ValueType::
      add_edge_left (Inherits& e)
      {
        // Stores the address of the edge, which must therefore stay alive as long as the list is
        // read. Edges keep the order in which they are added, and a repeated edge is stored twice.
        inherits_.push_back (&e);
      }

      void ValueType::
      add_edge_left (Supports& e)
      {
        supports_.push_back (&e);
      }

      // The node at the right end is the one inherited from. It accepts the edge but records
      // nothing, so the value types derived from it can't be listed starting here.
      void ValueType::
      add_edge_right (Inherits&)
      {
      }


      // AbstractValueType
      //
      TypeInfo const& AbstractValueType::
      static_type_info ()
      {
        return abstract_value_type_;
      }

      AbstractValueType::
      AbstractValueType ()
      {
        type_info (static_type_info ());
      }

      AbstractValueType::
      ~AbstractValueType ()
      {
      }


      // ConcreteValueType
      //
      TypeInfo const& ConcreteValueType::
      static_type_info ()
      {
        return concrete_value_type_;
      }

      ConcreteValueType::
      ConcreteValueType ()
      {
        type_info (static_type_info ());
      }

      ConcreteValueType::
      ~ConcreteValueType ()
      {
      }


      // ValueTypeFactory
      //
      TypeInfo const& ValueTypeFactory::
      static_type_info ()
      {
        return value_type_factory_;
      }

      ValueTypeFactory::
      ValueTypeFactory ()
      {
        type_info (static_type_info ());
      }

      ValueTypeFactory::
      ~ValueTypeFactory ()
      {
      }
    }
  }
}
