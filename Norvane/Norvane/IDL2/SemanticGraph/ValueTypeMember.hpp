/*
 * Declares the state members of a value type: an abstract base that is both a named node and an
 * instance, and one concrete class for each kind of access. The choice between public and private
 * is made when the node is created, by picking the class.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_VALUE_TYPE_MEMBER_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_VALUE_TYPE_MEMBER_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // A state member of a value type.
      class ValueTypeMember : public virtual Nameable, public virtual Instance
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        // 0 for a public member, 1 for a private one.
        virtual int
        access () const = 0;

        virtual
        ~ValueTypeMember ();

      protected:
        ValueTypeMember ();
      };


      class ValueTypePublicMember : public virtual ValueTypeMember
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ValueTypePublicMember ();

        virtual int
        access () const;

        virtual
        ~ValueTypePublicMember ();
      };


      class ValueTypePrivateMember : public virtual ValueTypeMember
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ValueTypePrivateMember ();

        virtual int
        access () const;

        virtual
        ~ValueTypePrivateMember ();
      };
    }
  }
}

#endif
