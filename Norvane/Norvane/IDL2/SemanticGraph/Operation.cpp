/*
 * Builds the type records for operations, their parameters and the edges that tie them together,
 * and defines how these nodes and edges start out. The records are made once, at static
 * initialisation, and each constructor passes its class's record to type_info. An operation keeps
 * the Receives and Raises edges whose left end it is, while its Returns edge is reached through
 * belongs. Edges are made first and joined to their two ends afterwards, by Graph::connect.
 */
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"

#include <typeinfo>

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
        receives_init_ ()
        {
          TypeInfo ti (typeid (Receives));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo receives_ (receives_init_ ());

        TypeInfo
        returns_init_ ()
        {
          TypeInfo ti (typeid (Returns));
          // Returns is a kind of Belongs, unlike Receives and Raises, which stand directly under
          // Edge; Operation::returns relies on this.
          ti.add_base (Access::PUBLIC, true, Belongs::static_type_info ());
          return ti;
        }

        TypeInfo returns_ (returns_init_ ());

        TypeInfo
        raises_init_ ()
        {
          TypeInfo ti (typeid (Raises));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo raises_ (raises_init_ ());

        TypeInfo
        parameter_init_ ()
        {
          TypeInfo ti (typeid (Parameter));
          // Nameable is not among the bases: a parameter takes its name in its constructor, while
          // Operation below is recorded as Nameable.
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        // Built before the in, out and in-out records, which pass it to add_base and would
        // otherwise read an object not yet constructed. The same goes for operation_ and the two
        // records after it.
        TypeInfo parameter_ (parameter_init_ ());

        TypeInfo
        in_parameter_init_ ()
        {
          TypeInfo ti (typeid (InParameter));
          ti.add_base (Access::PUBLIC, true, parameter_);
          return ti;
        }

        TypeInfo in_parameter_ (in_parameter_init_ ());

        TypeInfo
        out_parameter_init_ ()
        {
          TypeInfo ti (typeid (OutParameter));
          ti.add_base (Access::PUBLIC, true, parameter_);
          return ti;
        }

        TypeInfo out_parameter_ (out_parameter_init_ ());

        TypeInfo
        in_out_parameter_init_ ()
        {
          TypeInfo ti (typeid (InOutParameter));
          ti.add_base (Access::PUBLIC, true, parameter_);
          return ti;
        }

        TypeInfo in_out_parameter_ (in_out_parameter_init_ ());

        TypeInfo
        operation_init_ ()
        {
          TypeInfo ti (typeid (Operation));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        TypeInfo operation_ (operation_init_ ());

        TypeInfo
        one_way_operation_init_ ()
        {
          TypeInfo ti (typeid (OneWayOperation));
          ti.add_base (Access::PUBLIC, true, operation_);
          return ti;
        }

        TypeInfo one_way_operation_ (one_way_operation_init_ ());

        TypeInfo
        two_way_operation_init_ ()
        {
          TypeInfo ti (typeid (TwoWayOperation));
          ti.add_base (Access::PUBLIC, true, operation_);
          return ti;
        }

        TypeInfo two_way_operation_ (two_way_operation_init_ ());
      }


      // Receives
      //
      TypeInfo const& Receives::
      static_type_info ()
      {
        return receives_;
      }

      // Both ends are null until Graph::connect calls set_left and set_right, which it does before
      // either end is told of the edge. Inside the class these two names mean its members and hide
      // the type records of the same names above.
      Receives::
      Receives ()
          : operation_ (0), parameter_ (0)
      {
        type_info (static_type_info ());
      }

      Receives::
      ~Receives ()
      {
      }


      // Returns
      //
      TypeInfo const& Returns::
      static_type_info ()
      {
        return returns_;
      }

      Returns::
      Returns ()
      {
        type_info (static_type_info ());
      }

      Returns::
      ~Returns ()
      {
      }


      // Raises
      //
      TypeInfo const& Raises::
      static_type_info ()
      {
        return raises_;
      }

      Raises::
      Raises ()
          : operation_ (0), exception_ (0)
      {
        type_info (static_type_info ());
      }

      Raises::
      ~Raises ()
      {
      }


      // Parameter
      //
      TypeInfo const& Parameter::
      static_type_info ()
      {
        return parameter_;
      }

      Parameter::
      Parameter (std::string const& name)
          : name_ (name)
      {
        // For an InParameter this runs first and the derived constructor then passes its own
        // record, so the last call names the exact direction.
        type_info (static_type_info ());
      }

      Parameter::
      ~Parameter ()
      {
      }

      // Lets a parameter be the right end of a Receives edge in Graph::connect; nothing of the
      // edge is kept here.
      void Parameter::
      add_edge_right (Receives&)
      {
      }


      // InParameter
      //
      TypeInfo const& InParameter::
      static_type_info ()
      {
        return in_parameter_;
      }

      InParameter::
      InParameter (std::string const& name)
          : Parameter (name)
      {
        type_info (static_type_info ());
      }

      InParameter::
      ~InParameter ()
      {
      }


      // OutParameter
      //
      TypeInfo const& OutParameter::
      static_type_info ()
      {
        return out_parameter_;
      }

      OutParameter::
      OutParameter (std::string const& name)
          : Parameter (name)
      {
        type_info (static_type_info ());
      }

      OutParameter::
      ~OutParameter ()
      {
      }


      // InOutParameter
      //
      TypeInfo const& InOutParameter::
      static_type_info ()
      {
        return in_out_parameter_;
      }

      InOutParameter::
      InOutParameter (std::string const& name)
          : Parameter (name)
      {
        type_info (static_type_info ());
      }

      InOutParameter::
      ~InOutParameter ()
      {
      }


      // Operation
      //
      TypeInfo const& Operation::
      static_type_info ()
      {
        return operation_;
      }

      Operation::
      Operation ()
      {
        type_info (static_type_info ());
      }

      Operation::
      ~Operation ()
      {
      }

      Returns& Operation::
      returns () const
      {
        // The cast to a reference throws std::bad_cast when the edge from belongs is not a
        // Returns, so an operation has to be tied to its result type by a Returns edge and not a
        // plain Belongs.
        return dynamic_cast<Returns&> (belongs ());
      }

      void Operation::
      add_edge_left (Receives& e)
      {
        // Here receives_ is the operation's list and not the type record of that name. Edges stand
        // in the order they were made, so parameters have to be connected in the order they are to
        // be read back.
        receives_.push_back (&e);
      }

      void Operation::
      add_edge_left (Raises& e)
      {
        // The Graph owns the edge and deletes it before the operation, so the destructor must not
        // follow this list.
        raises_.push_back (&e);
      }


      // OneWayOperation
      //
      TypeInfo const& OneWayOperation::
      static_type_info ()
      {
        return one_way_operation_;
      }

      OneWayOperation::
      OneWayOperation ()
      {
        type_info (static_type_info ());
      }

      OneWayOperation::
      ~OneWayOperation ()
      {
      }


      // TwoWayOperation
      //
      TypeInfo const& TwoWayOperation::
      static_type_info ()
      {
        return two_way_operation_;
      }

      TwoWayOperation::
      TwoWayOperation ()
      {
        // A two-way operation differs from a one-way one here only in its class and the record it
        // passes; both use Operation's edge lists.
        type_info (static_type_info ());
      }

      TwoWayOperation::
      ~TwoWayOperation ()
      {
      }
    }
  }
}
