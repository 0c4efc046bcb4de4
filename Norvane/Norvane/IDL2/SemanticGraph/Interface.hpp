/*
 * Declares the graph's interface nodes: a common base that is both a Type and a Scope, and three
 * kinds that add only a type record and a public constructor. Graph::connect tells an interface of
 * a new edge through the add_edge overloads, and the interface keeps its own Inherits edges for
 * callers to walk from inherits_begin to inherits_end.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_INTERFACE_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_INTERFACE_HPP

#include <vector>

#include "Norvane/CompilerElements/Pool.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      class Interface : public virtual Type, public virtual Scope
      {
      public:
        typedef std::vector<Inherits*,
                            CompilerElements::SmallAllocator<Inherits*> >
        InheritsList;
        typedef InheritsList::const_iterator InheritsIterator;

      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        // Also for an interface only forward-declared so far; whether it
        // was defined is told by defined ().
        virtual bool
        complete () const;

        virtual
        ~Interface ();

        // Adding another Inherits edge may reallocate the list and invalidate iterators already
        // handed out.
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

        using Scope::add_edge_left;

        // Declaring this overload would hide those of Scope, so the using line above has to stay
        // for a Scope's other edges to be accepted.
        void
        add_edge_left (Inherits& e);

        using Type::add_edge_right;
        using Scope::add_edge_right;

        void
        add_edge_right (Inherits& e);

        void
        add_edge_right (Supports& e);

      protected:
        // Protected, so Graph::new_node cannot make a bare Interface, only one of the kinds
        // derived from it.
        Interface ();

      private:
        InheritsList inherits_;
      };


      class AbstractInterface : public virtual Interface
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        AbstractInterface ();

        virtual
        ~AbstractInterface ();
      };


      class LocalInterface : public virtual Interface
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        LocalInterface ();

        virtual
        ~LocalInterface ();
      };


      class UnconstrainedInterface : public virtual Interface
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        UnconstrainedInterface ();

        virtual
        ~UnconstrainedInterface ();
      };
    }
  }
}

#endif
