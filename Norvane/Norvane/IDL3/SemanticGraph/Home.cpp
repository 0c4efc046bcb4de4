/*
 * Builds the type descriptors of homes and of their factory and finder operations, and defines how
 * a home takes in graph edges. A home stores the edges that start at it: one to the component it
 * manages, one to a base home and a list for supported interfaces. Inherits and Implements edges
 * that end at it are accepted and dropped.
 */
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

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
        home_init_ ()
        {
          TypeInfo ti (typeid (Home));
          ti.add_base (Access::PUBLIC, true, Type::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Scope::static_type_info ());
          return ti;
        }

        TypeInfo home_ (home_init_ ());

        TypeInfo
        home_factory_init_ ()
        {
          // Factories and finders are both recorded as two-way operations and differ only in their
          // typeid.
          TypeInfo ti (typeid (HomeFactory));
          ti.add_base (Access::PUBLIC, true,
                       TwoWayOperation::static_type_info ());
          return ti;
        }

        TypeInfo home_factory_ (home_factory_init_ ());

        TypeInfo
        home_finder_init_ ()
        {
          TypeInfo ti (typeid (HomeFinder));
          ti.add_base (Access::PUBLIC, true,
                       TwoWayOperation::static_type_info ());
          return ti;
        }

        TypeInfo home_finder_ (home_finder_init_ ());
      }


      // Home
      //
      TypeInfo const& Home::
      static_type_info ()
      {
        return home_;
      }

      // Both pointers stay null until their edges are added; inherits_ remains null for a home
      // without a base.
      Home::
      Home ()
          : manages_ (0), inherits_ (0)
      {
        type_info (static_type_info ());
      }

      Home::
      ~Home ()
      {
      }

      bool Home::
      complete () const
      {
        return true;
      }

      void Home::
      add_edge_left (Manages& e)
      {
        // Keeps the latest edge only: a second Manages edge would replace the first.
        manages_ = &e;
      }

      void Home::
      add_edge_left (Inherits& e)
      {
        inherits_ = &e;
      }

      void Home::
      add_edge_left (Supports& e)
      {
        // Keeps the order in which the edges were added, duplicates included.
        supports_.push_back (&e);
      }

      // Reached when this home is the base of another one, which keeps the edge in its own
      // inherits_.
      void Home::
      add_edge_right (Inherits&)
      {
      }

      void Home::
      add_edge_right (CIDL::SemanticGraph::Implements&)
      {
      }


      // HomeFactory
      //
      TypeInfo const& HomeFactory::
      static_type_info ()
      {
        return home_factory_;
      }

      HomeFactory::
      HomeFactory ()
      {
        type_info (static_type_info ());
      }

      HomeFactory::
      ~HomeFactory ()
      {
      }


      // HomeFinder
      //
      TypeInfo const& HomeFinder::
      static_type_info ()
      {
        return home_finder_;
      }

      HomeFinder::
      HomeFinder ()
      {
        type_info (static_type_info ());
      }

      HomeFinder::
      ~HomeFinder ()
      {
      }
    }
  }
}
