/*
 * Declares a node class for each built-in IDL type over a common base. FundamentalType supplies
 * complete () once for them all, and each concrete class adds just its own static_type_info,
 * constructor and destructor. None of these classes declares data of its own; the class itself
 * says which type is meant. The concrete classes derive from FundamentalType side by side, so none
 * can stand in for another through a base reference.
 */
#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_FUNDAMENTAL_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_FUNDAMENTAL_HPP

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // The built-in types: one node of each per run, defined in the root of
      // the ".fundamental" region under its IDL name.
      class FundamentalType : public virtual Type
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        // Overridden by none of the classes below, so its answer serves them all.
        virtual bool
        complete () const;

        virtual
        ~FundamentalType ();

      protected:
        // Protected, so a FundamentalType can be made only as the base part of a derived class.
        FundamentalType ();
      };


      // Derivation is virtual here and in its siblings, so the most derived class constructs
      // FundamentalType itself. A class derived further from one of these therefore needs access
      // to the protected constructor, which it has as a descendant.
      class Object : public virtual FundamentalType
      {
      public:
        // Hides the inherited function of the same name. Being static, it isn't dispatched: called
        // through a FundamentalType reference, the name gives the base record, whatever the node's
        // actual class.
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Object ();

        virtual
        ~Object ();
      };


      class ValueBase : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ValueBase ();

        virtual
        ~ValueBase ();
      };


      class Any : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Any ();

        virtual
        ~Any ();
      };


      class Boolean : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Boolean ();

        virtual
        ~Boolean ();
      };


      class Char : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Char ();

        virtual
        ~Char ();
      };


      class Double : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Double ();

        virtual
        ~Double ();
      };


      class Float : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Float ();

        virtual
        ~Float ();
      };


      class Long : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Long ();

        virtual
        ~Long ();
      };


      // Stands beside Double, from which it does not derive, so a dynamic_cast from a LongDouble
      // node to Double fails.
      class LongDouble : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        LongDouble ();

        virtual
        ~LongDouble ();
      };


      class LongLong : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        LongLong ();

        virtual
        ~LongLong ();
      };


      class Octet : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Octet ();

        virtual
        ~Octet ();
      };


      class Short : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Short ();

        virtual
        ~Short ();
      };


      // Adds no field for a length bound.
      class String : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        String ();

        virtual
        ~String ();
      };


      // Signed and unsigned integers are separate classes without a common base narrower than
      // FundamentalType.
      class UnsignedLong : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        UnsignedLong ();

        virtual
        ~UnsignedLong ();
      };


      class UnsignedLongLong : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        UnsignedLongLong ();

        virtual
        ~UnsignedLongLong ();
      };


      class UnsignedShort : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        UnsignedShort ();

        virtual
        ~UnsignedShort ();
      };


      // Void is a Type node like the others, so code that holds a Type reference has to check for
      // it where a value is required.
      class Void : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Void ();

        virtual
        ~Void ();
      };


      class Wchar : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Wchar ();

        virtual
        ~Wchar ();
      };


      // Parallel to String, not derived from it.
      class Wstring : public virtual FundamentalType
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Wstring ();

        virtual
        ~Wstring ();
      };
    }
  }
}

#endif
