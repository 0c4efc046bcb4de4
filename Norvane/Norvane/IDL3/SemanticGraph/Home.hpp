/*
 * Graph nodes for a component home and for its factory and finder operations. A home is a type and
 * a scope at once, and it reaches other nodes through edges: one pointer for what it manages, one
 * for its base home and a list for the interfaces it supports. The add_edge overloads are chosen
 * by the static type of the edge, and the read accessors give the edges to callers such as the
 * home traversal, which follows them to the nodes.
 */
#ifndef NORVANE_IDL3_SEMANTIC_GRAPH_HOME_HPP
#define NORVANE_IDL3_SEMANTIC_GRAPH_HOME_HPP

#include <vector>

#include "Norvane/CompilerElements/Pool.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL3/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticGraph
    {
      class Home : public virtual Type, public virtual Scope
      {
      public:
        typedef std::vector<Supports*,
                            CompilerElements::SmallAllocator<Supports*> >
        SupportsList;
        typedef SupportsList::const_iterator SupportsIterator;

      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Home ();

        virtual bool
        complete () const;

        virtual
        ~Home ();

        // Null while the home manages nothing (its manages clause failed).
        Manages*
        manages () const
        {
          return manages_;
        }

        // The edge to the base home; null when there is none.
        Inherits*
        inherits () const
        {
          return inherits_;
        }

        // Yields edges, not the interfaces themselves; the range is empty when the home supports
        // nothing.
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

        void
        add_edge_left (Manages& e);

        void
        add_edge_left (Inherits& e);

        void
        add_edge_left (Supports& e);

        using Type::add_edge_right;
        using Scope::add_edge_right;

        // Both using declarations above are needed: the overloads declared here would otherwise
        // hide those of Type and Scope.
        void
        add_edge_right (Inherits& e);

        void
        add_edge_right (CIDL::SemanticGraph::Implements& e);

      private:
        // Single pointers, so a home has room for one managed component and one base at a time.
        Manages* manages_;
        Inherits* inherits_;
        SupportsList supports_;
      };


      // Factory and finder operations: each returns the managed component.
      //
      class HomeFactory : public virtual TwoWayOperation
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        HomeFactory ();

        virtual
        ~HomeFactory ();
      };


      class HomeFinder : public virtual TwoWayOperation
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        HomeFinder ();

        virtual
        ~HomeFinder ();
      };
    }
  }
}

#endif
