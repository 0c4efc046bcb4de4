/*
 * Models an IDL operation as a node joined to its parameters, exceptions and result by edge
 * objects. Receives and Raises keep plain pointers to both of their ends, with the operation on
 * the left and the parameter or exception on the right. Their accessors dereference these pointers
 * without a check, so set_left and set_right must both have run before an end is read. Operation
 * holds a separate edge list for each of the two kinds, while its result is reached through the
 * Belongs edge instead of a list.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_OPERATION_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_OPERATION_HPP

#include <string>
#include <vector>

#include "Norvane/CompilerElements/Pool.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Exception.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // The edges below name both classes before they are defined. Incomplete types are enough
      // here, since the inline methods only store addresses and turn pointers into references.
      class Operation;
      class Parameter;


      // Receives
      //
      class Receives : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Receives ();

        virtual
        ~Receives ();

        Operation&
        operation () const
        {
          return *operation_;
        }

        Parameter&
        parameter () const
        {
          return *parameter_;
        }

        void
        set_left (Operation& o)
        {
          operation_ = &o;
        }

        void
        set_right (Parameter& p)
        {
          parameter_ = &p;
        }

      private:
        // Both point at the objects passed to set_left and set_right, so those nodes must live for
        // as long as the ends are read.
        Operation* operation_;
        Parameter* parameter_;
      };


      // Returns: the Belongs edge of an operation.
      //
      class Returns : public virtual Belongs
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        // Declares no ends of its own: they come from Belongs. What it adds is a distinct type,
        // which Operation::returns () relies on to tell a result from other Belongs edges.
        Returns ();

        virtual
        ~Returns ();
      };


      // Raises
      //
      class Raises : public virtual Edge
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Raises ();

        virtual
        ~Raises ();

        Operation&
        operation () const
        {
          return *operation_;
        }

        Exception&
        exception () const
        {
          return *exception_;
        }

        void
        set_left (Operation& o)
        {
          operation_ = &o;
        }

        void
        set_right (Exception& e)
        {
          exception_ = &e;
        }

      private:
        Operation* operation_;
        Exception* exception_;
      };


      // Parameter: named by itself, never by a Names edge, so no scope
      // lookup finds it.
      //
      class Parameter : public virtual Instance
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Parameter ();

        // Returns a copy, so the caller's string does not depend on the life of the parameter.
        std::string
        name () const
        {
          return name_;
        }

        // Parameter has no field for the edge, so the way from a parameter back to its operation
        // is not kept in this class.
        void
        add_edge_right (Receives& e);

      protected:
        // Protected, so a parameter is made through one of the direction classes. Parameter is a
        // virtual base without a default constructor, so a class derived from one of those must
        // itself pass the name to Parameter.
        Parameter (std::string const& name);

      private:
        std::string name_;
      };


      class InParameter : public virtual Parameter
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        InParameter (std::string const& name);

        virtual
        ~InParameter ();
      };


      class OutParameter : public virtual Parameter
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        OutParameter (std::string const& name);

        virtual
        ~OutParameter ();
      };


      // Derives from Parameter directly and not from InParameter or OutParameter, so a cast to
      // either of those does not match an inout parameter. Code that handles directions needs a
      // case for each of the three.
      class InOutParameter : public virtual Parameter
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        InOutParameter (std::string const& name);

        virtual
        ~InOutParameter ();
      };


      // Operation: its result is its Belongs edge, a Returns edge.
      //
      class Operation : public virtual Nameable, public virtual Instance
      {
      public:
        // The lists hold pointers, and their const iterators protect only the pointer: an edge
        // reached through one can still be changed. Growth of a vector invalidates its iterators,
        // so no edge of the same kind should be added during a walk.
        typedef std::vector<Receives*,
                            CompilerElements::SmallAllocator<Receives*> >
        ReceivesList;
        typedef ReceivesList::const_iterator ReceivesIterator;

        typedef std::vector<Raises*,
                            CompilerElements::SmallAllocator<Raises*> >
        RaisesList;
        typedef RaisesList::const_iterator RaisesIterator;

      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Operation ();

        ReceivesIterator
        receives_begin () const
        {
          return receives_.begin ();
        }

        ReceivesIterator
        receives_end () const
        {
          return receives_.end ();
        }

        RaisesIterator
        raises_begin () const
        {
          return raises_.begin ();
        }

        RaisesIterator
        raises_end () const
        {
          return raises_.end ();
        }

        // Throws std::bad_cast when the Belongs edge is not a Returns edge,
        // NotAttached when there is none yet.
        Returns&
        returns () const;

        using Instance::add_edge_left;

        // These overloads would hide the inherited add_edge_left by name; the using-declaration
        // above keeps that one callable on an Operation.
        void
        add_edge_left (Receives& e);

        void
        add_edge_left (Raises& e);

      protected:
        Operation ();

      private:
        ReceivesList receives_;
        RaisesList raises_;
      };


      // Adds no state to Operation: one-way and two-way operations differ by dynamic type and type
      // info, so callers tell them apart with a cast.
      class OneWayOperation : public virtual Operation
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        OneWayOperation ();

        virtual
        ~OneWayOperation ();
      };


      class TwoWayOperation : public virtual Operation
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        TwoWayOperation ();

        virtual
        ~TwoWayOperation ();
      };
    }
  }
}

#endif
