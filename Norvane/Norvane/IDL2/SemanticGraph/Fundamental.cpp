/*
 * Gives each built-in IDL type its introspection record and its node constructor. During static
 * initialisation a record is built for FundamentalType, with Type as its base, and then one for
 * each concrete type, with FundamentalType's record as its base; the result is a flat, two-level
 * tree below Type. Later, creating a node runs the FundamentalType constructor and then the
 * concrete one, and each passes its own class's record to type_info. The records live in an
 * unnamed namespace, so code elsewhere reaches them through static_type_info.
 */
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"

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
        // A function is used because a record needs two steps, construction from the typeid and
        // then add_base, while a namespace-scope object has a single initialiser.
        TypeInfo
        fundamental_type_init_ ()
        {
          TypeInfo ti (typeid (FundamentalType));
          ti.add_base (Access::PUBLIC, true, Type::static_type_info ());
          return ti;
        }

        // Objects at namespace scope in one file are initialised from top to bottom. This
        // definition therefore has to stay above object_ and the rest, whose init functions read
        // fundamental_type_; moved below them, it would be used before its constructor had run.
        TypeInfo fundamental_type_ (fundamental_type_init_ ());

        TypeInfo
        object_init_ ()
        {
          TypeInfo ti (typeid (Object));
          // Takes the record directly rather than through FundamentalType::static_type_info (),
          // which returns the same object. PUBLIC and true go with the public virtual derivation
          // in the header.
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo object_ (object_init_ ());

        // ValueBase is registered beside Object, not beneath it: neither is a base of the other.
        TypeInfo
        value_base_init_ ()
        {
          TypeInfo ti (typeid (ValueBase));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo value_base_ (value_base_init_ ());

        TypeInfo
        any_init_ ()
        {
          TypeInfo ti (typeid (Any));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo any_ (any_init_ ());

        TypeInfo
        boolean_init_ ()
        {
          TypeInfo ti (typeid (Boolean));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo boolean_ (boolean_init_ ());

        TypeInfo
        char_init_ ()
        {
          TypeInfo ti (typeid (Char));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo char_ (char_init_ ());

        TypeInfo
        double_init_ ()
        {
          TypeInfo ti (typeid (Double));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        // The trailing underscore lets the record's name follow the IDL type: double by itself is
        // a keyword, as are float, long, short and void below.
        TypeInfo double_ (double_init_ ());

        TypeInfo
        float_init_ ()
        {
          TypeInfo ti (typeid (Float));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo float_ (float_init_ ());

        TypeInfo
        long_init_ ()
        {
          TypeInfo ti (typeid (Long));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo long_ (long_init_ ());

        // LongDouble hangs directly below FundamentalType, as Double does. Walking up from its
        // record never meets double_, so code that wants both has to name both.
        TypeInfo
        long_double_init_ ()
        {
          TypeInfo ti (typeid (LongDouble));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo long_double_ (long_double_init_ ());

        // Long, LongLong and Short are siblings: size is expressed by the choice of class, and
        // nothing added to the record here gives a width.
        TypeInfo
        long_long_init_ ()
        {
          TypeInfo ti (typeid (LongLong));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo long_long_ (long_long_init_ ());

        TypeInfo
        octet_init_ ()
        {
          TypeInfo ti (typeid (Octet));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo octet_ (octet_init_ ());

        TypeInfo
        short_init_ ()
        {
          TypeInfo ti (typeid (Short));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo short_ (short_init_ ());

        TypeInfo
        string_init_ ()
        {
          TypeInfo ti (typeid (String));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo string_ (string_init_ ());

        // No link ties UnsignedLong to Long: signedness, like size, is told only by which class a
        // node has.
        TypeInfo
        unsigned_long_init_ ()
        {
          TypeInfo ti (typeid (UnsignedLong));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo unsigned_long_ (unsigned_long_init_ ());

        TypeInfo
        unsigned_long_long_init_ ()
        {
          TypeInfo ti (typeid (UnsignedLongLong));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo unsigned_long_long_ (unsigned_long_long_init_ ());

        TypeInfo
        unsigned_short_init_ ()
        {
          TypeInfo ti (typeid (UnsignedShort));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo unsigned_short_ (unsigned_short_init_ ());

        TypeInfo
        void_init_ ()
        {
          TypeInfo ti (typeid (Void));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo void_ (void_init_ ());

        TypeInfo
        wchar_init_ ()
        {
          TypeInfo ti (typeid (Wchar));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        TypeInfo wchar_ (wchar_init_ ());

        TypeInfo
        wstring_init_ ()
        {
          TypeInfo ti (typeid (Wstring));
          ti.add_base (Access::PUBLIC, true, fundamental_type_);
          return ti;
        }

        // A new fundamental type needs an init function and an object like these, anywhere below
        // fundamental_type_, plus a class with its own static_type_info and constructor.
        TypeInfo wstring_ (wstring_init_ ());
      }


      // FundamentalType
      //
      TypeInfo const& FundamentalType::
      static_type_info ()
      {
        // Returns a reference to the namespace-scope object, so callers get the same record on
        // each call and don't own it. It may be read only once this file's static initialisation
        // has reached that object.
        return fundamental_type_;
      }

      FundamentalType::
      FundamentalType ()
      {
        // For a concrete type this is not the last word: creating a Long runs this body first,
        // passing fundamental_type_, and then the body of Long's constructor, passing long_.
        type_info (static_type_info ());
      }

      FundamentalType::
      ~FundamentalType ()
      {
      }

      bool FundamentalType::
      complete () const
      {
        // Holds for all the concrete types, none of which overrides it: a built-in type has no
        // later definition to wait for.
        return true;
      }


      // Object
      //
      TypeInfo const& Object::
      static_type_info ()
      {
        return object_;
      }

      Object::
      Object ()
      {
        // The unqualified call finds Object's own static_type_info, which hides the inherited one.
        // A concrete class that lacked its own would still compile but pass fundamental_type_
        // instead, and the record would no longer tell which type the node is.
        type_info (static_type_info ());
      }

      Object::
      ~Object ()
      {
      }


      // ValueBase
      //
      TypeInfo const& ValueBase::
      static_type_info ()
      {
        return value_base_;
      }

      ValueBase::
      ValueBase ()
      {
        type_info (static_type_info ());
      }

      ValueBase::
      ~ValueBase ()
      {
      }


      // Any
      //
      TypeInfo const& Any::
      static_type_info ()
      {
        return any_;
      }

      Any::
      Any ()
      {
        type_info (static_type_info ());
      }

      Any::
      ~Any ()
      {
      }


      // Boolean
      //
      TypeInfo const& Boolean::
      static_type_info ()
      {
        return boolean_;
      }

      Boolean::
      Boolean ()
      {
        type_info (static_type_info ());
      }

      Boolean::
      ~Boolean ()
      {
      }


      // Char
      //
      TypeInfo const& Char::
      static_type_info ()
      {
        return char_;
      }

      Char::
      Char ()
      {
        type_info (static_type_info ());
      }

      Char::
      ~Char ()
      {
      }


      // Double
      //
      TypeInfo const& Double::
      static_type_info ()
      {
        return double_;
      }

      Double::
      Double ()
      {
        type_info (static_type_info ());
      }

      Double::
      ~Double ()
      {
      }


      // Float
      //
      TypeInfo const& Float::
      static_type_info ()
      {
        return float_;
      }

      Float::
      Float ()
      {
        type_info (static_type_info ());
      }

      Float::
      ~Float ()
      {
      }


      // Long
      //
      TypeInfo const& Long::
      static_type_info ()
      {
        return long_;
      }

      Long::
      Long ()
      {
        type_info (static_type_info ());
      }

      Long::
      ~Long ()
      {
      }


      // LongDouble
      //
      TypeInfo const& LongDouble::
      static_type_info ()
      {
        // Must name long_double_, not double_ or long_: all three have the same C++ type, so the
        // compiler would accept the wrong one without complaint.
        return long_double_;
      }

      LongDouble::
      LongDouble ()
      {
        type_info (static_type_info ());
      }

      LongDouble::
      ~LongDouble ()
      {
      }


      // LongLong
      //
      TypeInfo const& LongLong::
      static_type_info ()
      {
        return long_long_;
      }

      LongLong::
      LongLong ()
      {
        type_info (static_type_info ());
      }

      LongLong::
      ~LongLong ()
      {
      }


      // Octet
      //
      TypeInfo const& Octet::
      static_type_info ()
      {
        return octet_;
      }

      Octet::
      Octet ()
      {
        type_info (static_type_info ());
      }

      Octet::
      ~Octet ()
      {
      }


      // Short
      //
      TypeInfo const& Short::
      static_type_info ()
      {
        return short_;
      }

      Short::
      Short ()
      {
        type_info (static_type_info ());
      }

      Short::
      ~Short ()
      {
      }


      // String
      //
      TypeInfo const& String::
      static_type_info ()
      {
        return string_;
      }

      String::
      String ()
      {
        type_info (static_type_info ());
      }

      String::
      ~String ()
      {
      }


      // UnsignedLong
      //
      TypeInfo const& UnsignedLong::
      static_type_info ()
      {
        return unsigned_long_;
      }

      UnsignedLong::
      UnsignedLong ()
      {
        type_info (static_type_info ());
      }

      UnsignedLong::
      ~UnsignedLong ()
      {
      }


      // UnsignedLongLong
      //
      TypeInfo const& UnsignedLongLong::
      static_type_info ()
      {
        // The same care applies here, with three similarly named unsigned records in scope.
        return unsigned_long_long_;
      }

      UnsignedLongLong::
      UnsignedLongLong ()
      {
        type_info (static_type_info ());
      }

      UnsignedLongLong::
      ~UnsignedLongLong ()
      {
      }


      // UnsignedShort
      //
      TypeInfo const& UnsignedShort::
      static_type_info ()
      {
        return unsigned_short_;
      }

      UnsignedShort::
      UnsignedShort ()
      {
        type_info (static_type_info ());
      }

      UnsignedShort::
      ~UnsignedShort ()
      {
      }


      // Void
      //
      TypeInfo const& Void::
      static_type_info ()
      {
        return void_;
      }

      Void::
      Void ()
      {
        type_info (static_type_info ());
      }

      Void::
      ~Void ()
      {
      }


      // Wchar
      //
      TypeInfo const& Wchar::
      static_type_info ()
      {
        // Separate from char_: the two records are built from different typeids and share only
        // their parent.
        return wchar_;
      }

      Wchar::
      Wchar ()
      {
        type_info (static_type_info ());
      }

      Wchar::
      ~Wchar ()
      {
      }


      // Wstring
      //
      TypeInfo const& Wstring::
      static_type_info ()
      {
        return wstring_;
      }

      Wstring::
      Wstring ()
      {
        // The record passed here leads to Type in two steps: wstring_ lists fundamental_type_,
        // which lists Type's record.
        type_info (static_type_info ());
      }

      Wstring::
      ~Wstring ()
      {
      }
    }
  }
}
