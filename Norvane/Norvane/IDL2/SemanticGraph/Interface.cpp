/*
 * Builds the run-time type records of Interface, its three derived kinds and the Supports edge,
 * and has each interface node take on its record as it is made. The records are file-level objects
 * built once, at static initialisation; static_type_info hands them out by reference and the
 * constructors pass them to type_info. Of the edges an interface is told of here, it keeps only
 * the Inherits edges whose left end it is.
 */
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"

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
        interface_init_ ()
        {
          TypeInfo ti (typeid (Interface));
          ti.add_base (Access::PUBLIC, true, Type::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Scope::static_type_info ());
          return ti;
        }

        // Has to stand above the three derived records, which pass it to add_base: objects in one
        // file are built from top to bottom, so a record placed higher would read this one before
        // it was built.
        TypeInfo interface_ (interface_init_ ());

        TypeInfo
        abstract_interface_init_ ()
        {
          TypeInfo ti (typeid (AbstractInterface));
          ti.add_base (Access::PUBLIC, true, interface_);
          return ti;
        }

        TypeInfo abstract_interface_ (abstract_interface_init_ ());

        TypeInfo
        local_interface_init_ ()
        {
          TypeInfo ti (typeid (LocalInterface));
          ti.add_base (Access::PUBLIC, true, interface_);
          return ti;
        }

        TypeInfo local_interface_ (local_interface_init_ ());

        TypeInfo
        unconstrained_interface_init_ ()
        {
          TypeInfo ti (typeid (UnconstrainedInterface));
          ti.add_base (Access::PUBLIC, true, interface_);
          return ti;
        }

        TypeInfo unconstrained_interface_ (unconstrained_interface_init_ ());

        // Supports is an edge of the core set; its record is built here,
        // with the records of the kinds that are supported.
        TypeInfo
        supports_init_ ()
        {
          TypeInfo ti (typeid (Supports));
          ti.add_base (Access::PUBLIC, true, IsA::static_type_info ());
          return ti;
        }

        TypeInfo supports_ (supports_init_ ());
      }


      // Interface
      //
      TypeInfo const& Interface::
      static_type_info ()
      {
        return interface_;
      }

      Interface::
      Interface ()
      {
        // Base constructors run first, so for a LocalInterface this call comes before the one in
        // its own constructor, which is the last and names the exact kind.
        type_info (static_type_info ());
      }

      Interface::
      ~Interface ()
      {
      }

      bool Interface::
      complete () const
      {
        // None of the three derived kinds overrides this, so the answer holds for them too.
        return true;
      }

      void Interface::
      add_edge_left (Inherits& e)
      {
        // Only the address is kept, in the order the edges are made. The Graph owns the edge and
        // deletes its edges before its nodes, so a destructor here must not follow these pointers.
        inherits_.push_back (&e);
      }

      // Graph::connect calls add_edge_right on the right end of each edge it makes, so this is
      // there to be called though the inherited interface keeps no list of its heirs.
      void Interface::
      add_edge_right (Inherits&)
      {
      }

      void Interface::
      add_edge_right (Supports&)
      {
      }


      // AbstractInterface
      //
      TypeInfo const& AbstractInterface::
      static_type_info ()
      {
        return abstract_interface_;
      }

      AbstractInterface::
      AbstractInterface ()
      {
        type_info (static_type_info ());
      }

      AbstractInterface::
      ~AbstractInterface ()
      {
      }


      // LocalInterface
      //
      TypeInfo const& LocalInterface::
      static_type_info ()
      {
        return local_interface_;
      }

      LocalInterface::
      LocalInterface ()
      {
        type_info (static_type_info ());
      }

      LocalInterface::
      ~LocalInterface ()
      {
      }


      // UnconstrainedInterface
      //
      TypeInfo const& UnconstrainedInterface::
      static_type_info ()
      {
        return unconstrained_interface_;
      }

      UnconstrainedInterface::
      UnconstrainedInterface ()
      {
        type_info (static_type_info ());
      }

      UnconstrainedInterface::
      ~UnconstrainedInterface ()
      {
      }


      // Supports
      //
      TypeInfo const& Supports::
      static_type_info ()
      {
        return supports_;
      }
    }
  }
}
