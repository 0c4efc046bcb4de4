/*
 * Gives the executor nodes their type descriptions and records the edges attached to them. Both
 * concrete kinds are described as derived from Executor, which leads on to Type. The edge
 * overloads are chosen by edge type: an Implements edge is kept by the common base, while a
 * Manages edge is kept on the home executor's side alone.
 */
#include "Norvane/CIDL/SemanticGraph/Executor.hpp"

namespace Norvane
{
  namespace CIDL
  {
    namespace SemanticGraph
    {
      using Utility::Introspection::Access;
      using Utility::Introspection::TypeInfo;

      namespace
      {
        TypeInfo
        executor_init_ ()
        {
          TypeInfo ti (typeid (Executor));
          ti.add_base (Access::PUBLIC, true, Type::static_type_info ());
          return ti;
        }

        // Defined before the two descriptions below, whose initialisers read it.
        TypeInfo executor_ (executor_init_ ());

        TypeInfo
        home_executor_init_ ()
        {
          TypeInfo ti (typeid (HomeExecutor));
          ti.add_base (Access::PUBLIC, true, executor_);
          return ti;
        }

        TypeInfo home_executor_ (home_executor_init_ ());

        TypeInfo
        component_executor_init_ ()
        {
          TypeInfo ti (typeid (ComponentExecutor));
          ti.add_base (Access::PUBLIC, true, executor_);
          return ti;
        }

        TypeInfo component_executor_ (component_executor_init_ ());
      }


      // Executor
      //
      TypeInfo const& Executor::
      static_type_info ()
      {
        return executor_;
      }

      Executor::
      Executor ()
          : implements_ (0)
      {
        type_info (static_type_info ());
      }

      Executor::
      ~Executor ()
      {
      }

      bool Executor::
      complete () const
      {
        // True from construction on, even while no Implements edge is attached.
        return true;
      }

      // The executor is the left end, the implementer. Only one edge is kept, so attaching another
      // would replace the first.
      void Executor::
      add_edge_left (Implements& e)
      {
        implements_ = &e;
      }


      // HomeExecutor
      //
      TypeInfo const& HomeExecutor::
      static_type_info ()
      {
        return home_executor_;
      }

      HomeExecutor::
      HomeExecutor ()
          : manages_ (0)
      {
        // Overwrites the description that the Executor constructor has just set, so the node
        // counts as a home executor.
        type_info (static_type_info ());
      }

      HomeExecutor::
      ~HomeExecutor ()
      {
      }

      void HomeExecutor::
      add_edge_left (Manages& e)
      {
        manages_ = &e;
      }


      // ComponentExecutor
      //
      TypeInfo const& ComponentExecutor::
      static_type_info ()
      {
        return component_executor_;
      }

      ComponentExecutor::
      ComponentExecutor ()
      {
        type_info (static_type_info ());
      }

      ComponentExecutor::
      ~ComponentExecutor ()
      {
      }

      // Lets a component executor stand at the right end of a Manages edge. The edge is not
      // recorded, so this class offers no way back to the home executor.
      void ComponentExecutor::
      add_edge_right (Manages&)
      {
      }
    }
  }
}
