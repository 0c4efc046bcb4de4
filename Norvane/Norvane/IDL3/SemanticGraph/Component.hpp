/*
 * Models a component as a graph node that is both a type and a scope, together with the kinds of
 * port that can be defined in that scope. The component itself holds only its relations to other
 * nodes: one optional edge to a base component and a list of edges to supported interfaces, both
 * filled through the add_edge_left overloads. Ports carry no data of their own here; the class
 * chosen for a port is what records its kind, and the port actions create Provider, SingleUser,
 * MultiUser and Publisher objects by that class.
 */
#ifndef NORVANE_IDL3_SEMANTIC_GRAPH_COMPONENT_HPP
#define NORVANE_IDL3_SEMANTIC_GRAPH_COMPONENT_HPP

#include <vector>

#include "Norvane/CompilerElements/Pool.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL3/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticGraph
    {
      // Component: its ports and attributes are Defined in its scope.
      //
      class Component : public virtual Type, public virtual Scope
      {
      public:
        typedef std::vector<Supports*,
                            CompilerElements::SmallAllocator<Supports*> >
        SupportsList;
        // Adding a Supports edge can make the vector reallocate, which invalidates iterators
        // obtained earlier.
        typedef SupportsList::const_iterator SupportsIterator;

      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Component ();

        // Also for a component only forward-declared so far.
        virtual bool
        complete () const;

        virtual
        ~Component ();

        // The edge to the base component; null when there is none.
        Inherits*
        inherits () const
        {
          return inherits_;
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

        // Declaring these overloads would hide the ones inherited from Scope, which is why the
        // using-declaration above brings them back.
        void
        add_edge_left (Inherits& e);

        void
        add_edge_left (Supports& e);

        using Type::add_edge_right;
        using Scope::add_edge_right;

        // Both bases are named in the using-declarations above, so that their overloads and the
        // three declared here form one set.
        void
        add_edge_right (Inherits& e);

        void
        add_edge_right (Manages& e);

        void
        add_edge_right (CIDL::SemanticGraph::Implements& e);

      private:
        // Neither this edge nor those in supports_ are deleted by the destructor, so they must
        // stay alive for as long as the component's edges are followed.
        Inherits* inherits_;
        SupportsList supports_;
      };


      // Ports: each is typed by its one Belongs edge.
      //
      class Provider : public virtual Nameable, public virtual Instance
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Provider ();

        virtual
        ~Provider ();
      };


      // Created only as SingleUser or MultiUser.
      class User : public virtual Nameable, public virtual Instance
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~User ();

      protected:
        User ();
      };


      // Made for a uses declaration without "multiple".
      class SingleUser : public virtual User
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        SingleUser ();

        virtual
        ~SingleUser ();
      };


      // Made for "uses multiple". It is a sibling of SingleUser, not a special case of it, so code
      // that handles both has to work on User.
      class MultiUser : public virtual User
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        MultiUser ();

        virtual
        ~MultiUser ();
      };


      // Shares its bases with Publisher but is not related to it by inheritance; code that handles
      // one kind does not get the other with it.
      class Emitter : public virtual Nameable, public virtual Instance
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Emitter ();

        virtual
        ~Emitter ();
      };


      class Publisher : public virtual Nameable, public virtual Instance
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Publisher ();

        virtual
        ~Publisher ();
      };


      class Consumer : public virtual Nameable, public virtual Instance
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Consumer ();

        virtual
        ~Consumer ();
      };
    }
  }
}

#endif
