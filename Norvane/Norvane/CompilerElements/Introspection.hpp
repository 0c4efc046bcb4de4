/*
 * Describes classes at run time, including their direct bases, which standard type information
 * does not expose. A TypeInfo pairs a TypeId with a list of BaseInfo entries, each pointing to the
 * record of a base, so following them walks the inheritance graph. Object connects an instance to
 * its record. Records are linked by address, so they must outlive whatever refers to them.
 */
#ifndef NORVANE_COMPILER_ELEMENTS_INTROSPECTION_HPP
#define NORVANE_COMPILER_ELEMENTS_INTROSPECTION_HPP

#include <typeinfo>
#include <vector>

namespace Utility
{
  namespace Introspection
  {
    // Wraps a pointer rather than a reference to std::type_info, which makes ids assignable and
    // lets them be stored in containers.
    class TypeId
    {
    public:
      TypeId (std::type_info const& tid)
          : tid_ (&tid)
      {
      }

      bool
      operator< (TypeId const& other) const
      {
        // The order that before gives is up to the implementation and may differ between runs, so
        // output should not depend on it.
        return tid_->before (*other.tid_);
      }

      bool
      operator== (TypeId const& other) const
      {
        return *tid_ == *other.tid_;
      }

      bool
      operator!= (TypeId const& other) const
      {
        return *tid_ != *other.tid_;
      }

      char const*
      name () const
      {
        return tid_->name ();
      }

      std::type_info const&
      type_info () const
      {
        return *tid_;
      }

    private:
      std::type_info const* tid_;
    };

    struct Access
    {
      enum Value
      {
        PRIVATE,
        PROTECTED,
        PUBLIC
      };
    };

    class TypeInfo;

    class BaseInfo
    {
    public:
      BaseInfo (Access::Value access, bool virtual_base, TypeInfo const& ti)
          : ti_ (&ti), virtual_base_ (virtual_base), access_ (access)
      {
      }

      TypeInfo const&
      base () const
      {
        return *ti_;
      }

      bool
      is_virtual () const
      {
        return virtual_base_;
      }

      Access::Value
      access () const
      {
        return access_;
      }

    private:
      TypeInfo const* ti_;
      bool virtual_base_;
      Access::Value access_;
    };

    class TypeInfo
    {
    public:
      typedef std::vector<BaseInfo> Bases;
      typedef Bases::const_iterator BaseIterator;

    public:
      TypeInfo (TypeId const& tid)
          : tid_ (tid)
      {
      }

      TypeId
      id () const
      {
        return tid_;
      }

      BaseIterator
      begin_base () const
      {
        return bases_.begin ();
      }

      BaseIterator
      end_base () const
      {
        return bases_.end ();
      }

      Bases const&
      bases () const
      {
        return bases_;
      }

      // Bases are kept in call order and duplicates are not filtered; adding one may invalidate
      // iterators obtained earlier.
      void
      add_base (Access::Value access, bool virtual_base, TypeInfo const& ti)
      {
        bases_.push_back (BaseInfo (access, virtual_base, ti));
      }

    private:
      TypeId tid_;
      Bases bases_;
    };

    // Only the ids are compared, so two records of the same class are equivalent even if their
    // base lists differ.
    inline bool
    operator< (TypeInfo const& a, TypeInfo const& b)
    {
      return a.id () < b.id ();
    }

    // Base of everything that exposes a type record; each constructor of a
    // derived class stores its own record, so the most derived one wins.
    class Object
    {
    public:
      static TypeInfo const&
      static_type_info ();

      virtual TypeInfo const&
      type_info () const
      {
        return *type_info_;
      }

      virtual ~Object () {}

    protected:
      // Runs before any derived constructor body, so the pointer is never null even if a derived
      // class stores no record.
      Object ()
          : type_info_ (&static_type_info ())
      {
      }

      Object (Object const&) = default;
      Object& operator= (Object const&) = default;

      // Keeps the address, not a copy, so pass a record with static lifetime, never a temporary.
      virtual void
      type_info (TypeInfo const& tid)
      {
        type_info_ = &tid;
      }

    private:
      TypeInfo const* type_info_;
    };
  }
}

#endif
