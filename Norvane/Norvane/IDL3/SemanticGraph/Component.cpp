/*
 * Builds the run-time type descriptors of the component node and of its port kinds, and defines
 * how a component takes in graph edges. Each descriptor is a file-local object filled in by its
 * own init function during static initialisation; static_type_info returns it by reference and the
 * constructor passes it to type_info. A component stores the Inherits and Supports edges that
 * start at it, and accepts without storing the Inherits, Manages and Implements edges that end at
 * it. The ports add no behaviour beyond their descriptors.
 */
#include "Norvane/IDL3/SemanticGraph/Component.hpp"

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
        component_init_ ()
        {
          // The bases added here repeat the public virtual bases of the class declaration. The two
          // lists are kept in step by hand: a base added only to the class would be missing from
          // the descriptor.
          TypeInfo ti (typeid (Component));
          ti.add_base (Access::PUBLIC, true, Type::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Scope::static_type_info ());
          return ti;
        }

        TypeInfo component_ (component_init_ ());

        TypeInfo
        provider_init_ ()
        {
          TypeInfo ti (typeid (Provider));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        TypeInfo provider_ (provider_init_ ());

        TypeInfo
        user_init_ ()
        {
          TypeInfo ti (typeid (User));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        // Must stay above single_user_ and multi_user_: objects of one source file are initialised
        // from top to bottom, and the init functions of both pass user_ as their base.
        TypeInfo user_ (user_init_ ());

        TypeInfo
        single_user_init_ ()
        {
          TypeInfo ti (typeid (SingleUser));
          ti.add_base (Access::PUBLIC, true, user_);
          return ti;
        }

        TypeInfo single_user_ (single_user_init_ ());

        TypeInfo
        multi_user_init_ ()
        {
          TypeInfo ti (typeid (MultiUser));
          ti.add_base (Access::PUBLIC, true, user_);
          return ti;
        }

        TypeInfo multi_user_ (multi_user_init_ ());

        TypeInfo
        emitter_init_ ()
        {
          // Emitter, Publisher and Consumer list the same bases, so the typeid is what tells their
          // descriptors apart.
          TypeInfo ti (typeid (Emitter));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        TypeInfo emitter_ (emitter_init_ ());

        TypeInfo
        publisher_init_ ()
        {
          TypeInfo ti (typeid (Publisher));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        TypeInfo publisher_ (publisher_init_ ());

        TypeInfo
        consumer_init_ ()
        {
          TypeInfo ti (typeid (Consumer));
          ti.add_base (Access::PUBLIC, true, Nameable::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        TypeInfo consumer_ (consumer_init_ ());
      }


      // Component
      //
      TypeInfo const& Component::
      static_type_info ()
      {
        return component_;
      }

      Component::
      Component ()
          : inherits_ (0)
      {
        type_info (static_type_info ());
      }

      Component::
      ~Component ()
      {
      }

      bool Component::
      complete () const
      {
        // A constant: neither the edges nor the contents of the scope are looked at.
        return true;
      }

      void Component::
      add_edge_left (Inherits& e)
      {
        // Only one base component is kept; a second Inherits edge would replace the first.
        inherits_ = &e;
      }

      void Component::
      add_edge_left (Supports& e)
      {
        // Appended without a check for duplicates, so iteration gives the edges in the order in
        // which they were added.
        supports_.push_back (&e);
      }

      // Reached when this component is the base in an inheritance. The derived component keeps the
      // edge in its inherits_, so the link can be followed from derived to base but not back from
      // here.
      void Component::
      add_edge_right (Inherits&)
      {
      }

      // Reached when this component is the managed end. A Home at the left end keeps the edge in
      // its manages_.
      void Component::
      add_edge_right (Manages&)
      {
      }

      void Component::
      add_edge_right (CIDL::SemanticGraph::Implements&)
      {
      }


      // Provider
      //
      TypeInfo const& Provider::
      static_type_info ()
      {
        return provider_;
      }

      Provider::
      Provider ()
      {
        type_info (static_type_info ());
      }

      Provider::
      ~Provider ()
      {
      }


      // User
      //
      TypeInfo const& User::
      static_type_info ()
      {
        return user_;
      }

      User::
      User ()
      {
        type_info (static_type_info ());
      }

      User::
      ~User ()
      {
      }


      // SingleUser
      //
      TypeInfo const& SingleUser::
      static_type_info ()
      {
        return single_user_;
      }

      SingleUser::
      SingleUser ()
      {
        // Base constructors run first, so User has already passed user_ to type_info; this later
        // call gives the descriptor of the actual kind. MultiUser works the same way.
        type_info (static_type_info ());
      }

      SingleUser::
      ~SingleUser ()
      {
      }


      // MultiUser
      //
      TypeInfo const& MultiUser::
      static_type_info ()
      {
        return multi_user_;
      }

      MultiUser::
      MultiUser ()
      {
        type_info (static_type_info ());
      }

      MultiUser::
      ~MultiUser ()
      {
      }


      // Emitter
      //
      TypeInfo const& Emitter::
      static_type_info ()
      {
        return emitter_;
      }

      Emitter::
      Emitter ()
      {
        type_info (static_type_info ());
      }

      Emitter::
      ~Emitter ()
      {
      }


      // Publisher
      //
      TypeInfo const& Publisher::
      static_type_info ()
      {
        return publisher_;
      }

      Publisher::
      Publisher ()
      {
        type_info (static_type_info ());
      }

      Publisher::
      ~Publisher ()
      {
      }


      // Consumer
      //
      TypeInfo const& Consumer::
      static_type_info ()
      {
        return consumer_;
      }

      Consumer::
      Consumer ()
      {
        type_info (static_type_info ());
      }

      Consumer::
      ~Consumer ()
      {
      }
    }
  }
}
