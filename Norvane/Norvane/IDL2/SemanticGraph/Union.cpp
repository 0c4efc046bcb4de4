/*
 * Builds the type records for unions, their members, the case selectors and the Selects edge, and
 * hands them out through static_type_info. Each record is made during static initialization by a
 * helper that starts from the typeid of the class and adds its direct bases. Each constructor then
 * passes its own record to type_info; base constructors run before derived ones, so the record of
 * the most derived class is passed last.
 */
#include "Norvane/IDL2/SemanticGraph/Union.hpp"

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
        union_init_ ()
        {
          // The bases added below repeat by hand the base list in the class declaration, so a
          // change to one has to be made in the other.
          TypeInfo ti (typeid (Union));
          ti.add_base (Access::PUBLIC, true,
                       TypeTemplateSpecialization::static_type_info ());
          ti.add_base (Access::PUBLIC, true, Scope::static_type_info ());
          return ti;
        }

        TypeInfo union_ (union_init_ ());

        TypeInfo
        union_member_init_ ()
        {
          TypeInfo ti (typeid (UnionMember));
          ti.add_base (Access::PUBLIC, true, Member::static_type_info ());
          return ti;
        }

        TypeInfo union_member_ (union_member_init_ ());

        TypeInfo
        selector_init_ ()
        {
          TypeInfo ti (typeid (Selector));
          ti.add_base (Access::PUBLIC, true, Node::static_type_info ());
          return ti;
        }

        // Must be defined above default_selector_ and value_selector_: their helpers read this
        // object during static initialization, which runs from top to bottom within the file.
        TypeInfo selector_ (selector_init_ ());

        TypeInfo
        default_selector_init_ ()
        {
          TypeInfo ti (typeid (DefaultSelector));
          ti.add_base (Access::PUBLIC, true, selector_);
          return ti;
        }

        TypeInfo default_selector_ (default_selector_init_ ());

        TypeInfo
        value_selector_init_ ()
        {
          TypeInfo ti (typeid (ValueSelector));
          ti.add_base (Access::PUBLIC, true, selector_);
          // A second direct base, which DefaultSelector lacks: a value selector is recorded both
          // as a Selector and as an Instance.
          ti.add_base (Access::PUBLIC, true, Instance::static_type_info ());
          return ti;
        }

        TypeInfo value_selector_ (value_selector_init_ ());

        TypeInfo
        selects_init_ ()
        {
          TypeInfo ti (typeid (Selects));
          ti.add_base (Access::PUBLIC, true, Edge::static_type_info ());
          return ti;
        }

        TypeInfo selects_ (selects_init_ ());
      }


      // Union
      //
      TypeInfo const& Union::
      static_type_info ()
      {
        return union_;
      }

      Union::
      Union ()
      {
        type_info (static_type_info ());
      }

      Union::
      ~Union ()
      {
      }

      bool Union::
      complete () const
      {
        // The answer can change during a run: a union that is declared but not yet defined gives
        // false, whereas ValueType::complete is true from the start.
        return defined ();
      }


      // UnionMember
      //
      TypeInfo const& UnionMember::
      static_type_info ()
      {
        return union_member_;
      }

      UnionMember::
      UnionMember ()
      {
        type_info (static_type_info ());
      }

      UnionMember::
      ~UnionMember ()
      {
      }


      // Selector
      //
      TypeInfo const& Selector::
      static_type_info ()
      {
        return selector_;
      }

      Selector::
      Selector ()
      {
        // For a ValueSelector this call passes selector_ first, and the body of the ValueSelector
        // constructor follows with value_selector_.
        type_info (static_type_info ());
      }

      Selector::
      ~Selector ()
      {
      }


      // DefaultSelector
      //
      TypeInfo const& DefaultSelector::
      static_type_info ()
      {
        return default_selector_;
      }

      DefaultSelector::
      DefaultSelector ()
      {
        type_info (static_type_info ());
      }

      DefaultSelector::
      ~DefaultSelector ()
      {
      }


      // ValueSelector
      //
      TypeInfo const& ValueSelector::
      static_type_info ()
      {
        return value_selector_;
      }

      ValueSelector::
      ValueSelector ()
      {
        type_info (static_type_info ());
      }

      ValueSelector::
      ~ValueSelector ()
      {
      }


      // Selects
      //
      TypeInfo const& Selects::
      static_type_info ()
      {
        return selects_;
      }

      Selects::
      Selects ()
      {
        type_info (static_type_info ());
      }

      Selects::
      ~Selects ()
      {
      }
    }
  }
}
