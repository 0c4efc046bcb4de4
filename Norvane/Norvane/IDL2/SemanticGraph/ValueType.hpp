/*
 * Models a value type as a graph node that is both a type and a scope. ValueType holds the lists
 * of inheritance and support edges, which are filled through add_edge_left and read through pairs
 * of iterators; the abstract and concrete kinds add no state to it. A factory is modelled apart
 * from these, as an operation.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_VALUE_TYPE_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_VALUE_TYPE_HPP

#include <vector>

#include "Norvane/CompilerElements/Pool.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      class ValueType : public virtual Type, public virtual Scope
      {
      public:
        // The elements are plain pointers: destroying the list frees its own storage but not the
        // edges.
        typedef std::vector<Inherits*,
                            CompilerElements::SmallAllocator<Inherits*> >
        InheritsList;
        typedef InheritsList::const_iterator InheritsIterator;

        typedef std::vector<Supports*,
                            CompilerElements::SmallAllocator<Supports*> >
        SupportsList;
        typedef SupportsList::const_iterator SupportsIterator;

      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        // Also for a value type only forward-declared so far.
        virtual bool
        complete () const;

        virtual
        ~ValueType ();

        // Adding an inheritance edge may reallocate the vector and invalidate iterators taken
        // earlier, so finish a walk before adding. Without any such edge, begin equals end and a
        // loop does nothing.
        InheritsIterator
        inherits_begin () const
        {
          return inherits_.begin ();
        }

        InheritsIterator
        inherits_end () const
        {
          return inherits_.end ();
        }

        SupportsIterator
        supports_begin () const
        {
          return supports_.begin ();
        }

        SupportsIterator
        supports_end () const
        {
          return supports_.end ();
        }

        using Scope::add_edge_left;

        // Declaring this name here would hide the overloads of Scope, so the using declaration
        // above has to stay; the same goes for add_edge_right below.
        void
        add_edge_left (Inherits& e);

        void
        add_edge_left (Supports& e);

        using Type::add_edge_right;
        using Scope::add_edge_right;

        void
        add_edge_right (Inherits& e);

      protected:
        // Protected, so that a value type is created through a derived kind such as the abstract
        // or the concrete one.
        ValueType ();

      private:
        InheritsList inherits_;
        SupportsList supports_;
      };


      class AbstractValueType : public virtual ValueType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        AbstractValueType ();

        virtual
        ~AbstractValueType ();
      };


      class ConcreteValueType : public virtual ValueType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ConcreteValueType ();

        virtual
        ~ConcreteValueType ();
      };


      // Returns the value type that declares it.
      class ValueTypeFactory : public virtual TwoWayOperation
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ValueTypeFactory ();

        virtual
        ~ValueTypeFactory ();
      };
    }
  }
}

#endif
