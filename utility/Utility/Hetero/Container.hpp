/*
 * Stores a value in a heap-allocated typed holder behind a virtual base, so the container needs no
 * type parameter. Copies go through clone, which rebuilds the same typed holder, and each
 * container owns its own. Reads compare typeid first, because the static_cast that follows checks
 * nothing.
 */
#ifndef UTILITY_HETERO_CONTAINER_HPP
#define UTILITY_HETERO_CONTAINER_HPP

#include <typeinfo>

namespace Utility
{
  namespace Hetero
  {
    class Typing
    {
    };

    // One value of any copyable type, given back only as that exact type.
    class Container
    {
    public:
      template <typename T>
      Container (T const& t)
          : holder_ (new TypedHolder<T> (t))
      {
      }

      Container (Container const& other)
          : holder_ (other.holder_->clone ())
      {
      }

      Container&
      operator= (Container const& other)
      {
        if (this != &other)
        {
          // Cloning comes before the delete: if copying the value throws, this container still
          // holds its old one.
          Holder* fresh (other.holder_->clone ());
          delete holder_;
          holder_ = fresh;
        }
        return *this;
      }

      ~Container ()
      {
        delete holder_;
      }

      template <typename T>
      T const&
      value () const
      {
        // The match is exact, with no conversions: a stored int read as long throws Typing, and so
        // does a derived object read as its base.
        if (holder_->type () != typeid (T)) throw Typing ();
        return static_cast<TypedHolder<T> const*> (holder_)->value_;
      }

      template <typename T>
      T&
      value ()
      {
        if (holder_->type () != typeid (T)) throw Typing ();
        return static_cast<TypedHolder<T>*> (holder_)->value_;
      }

    private:
      class Holder
      {
      public:
        // Must stay virtual, since the container deletes through Holder* and T's destructor has to
        // run.
        virtual ~Holder () {}

        virtual Holder*
        clone () const = 0;

        virtual std::type_info const&
        type () const = 0;
      };

      template <typename T>
      class TypedHolder : public Holder
      {
      public:
        explicit
        TypedHolder (T const& value)
            : value_ (value)
        {
        }

        virtual Holder*
        clone () const
        {
          return new TypedHolder<T> (value_);
        }

        virtual std::type_info const&
        type () const
        {
          return typeid (T);
        }

        T value_;
      };

    private:
      Holder* holder_;
    };
  }
}

#endif
