/*
 * Gives the composition node kinds their runtime type descriptions. Each description is a
 * file-level object built once during static initialisation, naming the class and its base:
 * Composition leads to Scope, and the four category kinds lead to Composition. static_type_info
 * returns a reference to that object, and each constructor puts it on the node being built. Code
 * that knows only Composition can thus find its way there from a node of a category kind.
 */
#include "Norvane/CIDL/SemanticGraph/Composition.hpp"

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
        // The bases given here must mirror the class declaration; a new base in the header needs
        // an add_base call as well.
        TypeInfo
        composition_init_ ()
        {
          TypeInfo ti (typeid (Composition));
          ti.add_base (Access::PUBLIC, true, Scope::static_type_info ());
          return ti;
        }

        // Must stay ahead of the four descriptions below. Their initialisers read composition_,
        // and objects in one file are initialised in the order of their definitions.
        TypeInfo composition_ (composition_init_ ());

        TypeInfo
        entity_composition_init_ ()
        {
          TypeInfo ti (typeid (EntityComposition));
          ti.add_base (Access::PUBLIC, true, composition_);
          return ti;
        }

        // Built from the finished composition_, so the chain from here runs EntityComposition,
        // Composition, Scope.
        TypeInfo entity_composition_ (entity_composition_init_ ());

        TypeInfo
        process_composition_init_ ()
        {
          TypeInfo ti (typeid (ProcessComposition));
          ti.add_base (Access::PUBLIC, true, composition_);
          return ti;
        }

        TypeInfo process_composition_ (process_composition_init_ ());

        TypeInfo
        service_composition_init_ ()
        {
          TypeInfo ti (typeid (ServiceComposition));
          ti.add_base (Access::PUBLIC, true, composition_);
          return ti;
        }

        TypeInfo service_composition_ (service_composition_init_ ());

        TypeInfo
        session_composition_init_ ()
        {
          TypeInfo ti (typeid (SessionComposition));
          ti.add_base (Access::PUBLIC, true, composition_);
          return ti;
        }

        TypeInfo session_composition_ (session_composition_init_ ());
      }


      // Composition
      //
      TypeInfo const& Composition::
      static_type_info ()
      {
        // Hands out the shared object itself, so callers get the same description each time.
        return composition_;
      }

      Composition::
      Composition ()
      {
        // Runs before the body of the derived constructor, so for a category node this value is
        // only provisional.
        type_info (static_type_info ());
      }

      Composition::
      ~Composition ()
      {
      }


      // EntityComposition
      //
      TypeInfo const& EntityComposition::
      static_type_info ()
      {
        return entity_composition_;
      }

      EntityComposition::
      EntityComposition ()
      {
        // Replaces the description set by the Composition constructor. Without this call an entity
        // composition would keep the plain Composition description, and its category would be
        // lost.
        type_info (static_type_info ());
      }

      EntityComposition::
      ~EntityComposition ()
      {
      }


      // ProcessComposition
      //
      TypeInfo const& ProcessComposition::
      static_type_info ()
      {
        return process_composition_;
      }

      ProcessComposition::
      ProcessComposition ()
      {
        type_info (static_type_info ());
      }

      ProcessComposition::
      ~ProcessComposition ()
      {
      }


      // ServiceComposition
      //
      TypeInfo const& ServiceComposition::
      static_type_info ()
      {
        return service_composition_;
      }

      ServiceComposition::
      ServiceComposition ()
      {
        type_info (static_type_info ());
      }

      ServiceComposition::
      ~ServiceComposition ()
      {
      }


      // SessionComposition
      //
      TypeInfo const& SessionComposition::
      static_type_info ()
      {
        return session_composition_;
      }

      SessionComposition::
      SessionComposition ()
      {
        // The last write wins here too: the base constructor has already run, so the node ends up
        // described as a session composition.
        type_info (static_type_info ());
      }

      SessionComposition::
      ~SessionComposition ()
      {
      }
    }
  }
}
