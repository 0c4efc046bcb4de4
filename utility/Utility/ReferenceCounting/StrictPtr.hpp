#ifndef UTILITY_REFERENCE_COUNTING_STRICT_PTR_HPP
#define UTILITY_REFERENCE_COUNTING_STRICT_PTR_HPP

#include <type_traits>
#include <typeinfo>

#include "Utility/ExH/Compound.hpp"
#include "Utility/ExH/Logic/DescriptiveException.hpp"
#include "Utility/ReferenceCounting/Interface.hpp"

namespace Utility
{
  namespace ReferenceCounting
  {
    template <typename T>
    class StrictPtr
    {
    public:
      typedef T Type;

      class NotInitialized_ {};
      typedef ExH::Compound<NotInitialized_, ExH::Logic::DescriptiveException>
      NotInitialized;

    public:
      StrictPtr () noexcept
          : ptr_ (0)
      {
      }

      // Adopts the creator's reference.
      explicit
      StrictPtr (Type* ptr) noexcept
          : ptr_ (ptr)
      {
      }

      StrictPtr (StrictPtr const& other)
          : ptr_ (add_ref (other.in ()))
      {
      }

      template <typename Other>
      StrictPtr (StrictPtr<Other> const& other)
          : ptr_ (add_ref (other.in ()))
      {
      }

      // Takes the other pointer's reference over and leaves it null: the
      // object keeps exactly one reference per pointer that refers to it.
      // Lets containers of pointers grow without counting every element
      // up and down.
      StrictPtr (StrictPtr&& other) noexcept
          : ptr_ (other.ptr_)
      {
        other.ptr_ = 0;
      }

      ~StrictPtr () noexcept
      {
        if (ptr_ != 0) ptr_->remove_ref ();
      }

      // The new reference is taken before the old one goes, so p = p and
      // assigning another pointer to the same object never free it.
      StrictPtr&
      operator= (StrictPtr const& other)
      {
        Type* old (ptr_);
        Type* fresh (add_ref (other.in ()));
        if (old != 0) old->remove_ref ();
        ptr_ = fresh;
        return *this;
      }

      template <typename Other>
      StrictPtr&
      operator= (StrictPtr<Other> const& other)
      {
        Type* old (ptr_);
        Type* fresh (add_ref (other.in ()));
        if (old != 0) old->remove_ref ();
        ptr_ = fresh;
        return *this;
      }

      // Adopts: the caller hands over a reference of its own.
      StrictPtr&
      operator= (Type* ptr) noexcept
      {
        if (ptr_ != 0) ptr_->remove_ref ();
        ptr_ = ptr;
        return *this;
      }

      bool
      operator!= (Type* other) const noexcept
      {
        return ptr_ != other;
      }

      bool
      operator== (Type* other) const noexcept
      {
        return ptr_ == other;
      }

      Type*
      operator-> () const
      {
        if (ptr_ == 0)
        {
          throw NotInitialized (
            "Utility::ReferenceCounting::StrictPtr::operator-> : "
            "unable to dereference NULL pointer.");
        }

        return ptr_;
      }

      Type*
      in () const noexcept
      {
        return ptr_;
      }

    private:
      template <typename Other>
      static Type*
      add_ref (Other* ptr)
      {
        Type* result (ptr);
        if (result != 0) result->add_ref ();
        return result;
      }

    private:
      Type* ptr_;
    };

    // Down-cast by the object's dynamic class; null on a mismatch.
    template <typename D, typename S>
    StrictPtr<D>
    strict_cast (StrictPtr<S> const& s)
    {
      S* source (s.in ());
      if (source == 0) return StrictPtr<D> ();

      D* target (0);

      // Nothing derives from a final class, so only an object of exactly
      // that class converts: the cheap test of the class settles a
      // mismatch, the common answer where such casts ask "is it this one".
      if constexpr (std::is_final<D>::value && std::is_polymorphic<S>::value)
      {
        if (typeid (*source) == typeid (D)) target = dynamic_cast<D*> (source);
      }
      else
      {
        target = dynamic_cast<D*> (source);
      }

      if (target != 0) target->add_ref ();

      return StrictPtr<D> (target);
    }
  }
}

#endif
