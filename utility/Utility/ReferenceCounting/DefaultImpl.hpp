/*
 * Gives a class an intrusive reference count that starts at one and deletes the object when the
 * last reference goes. The public calls forward to the virtual _i methods, which touch the
 * counter. remove_ref_i only reports that zero was reached; remove_ref does the deleting.
 */
#ifndef UTILITY_REFERENCE_COUNTING_DEFAULT_IMPL_HPP
#define UTILITY_REFERENCE_COUNTING_DEFAULT_IMPL_HPP

#include <cstdint>

#include "Utility/ExH/Compound.hpp"
#include "Utility/ReferenceCounting/Interface.hpp"
#include "Utility/Synch/Policy/Null.hpp"

namespace Utility
{
  namespace ReferenceCounting
  {
    template <typename SynchPolicy = Synch::Policy::Null>
    class DefaultImpl : public virtual Interface
    {
    public:
      class InconsistentState_ {};
      typedef ExH::Compound<InconsistentState_, Exception> InconsistentState;

    public:
      // A new object already carries its creator's reference.
      DefaultImpl () noexcept
          : ref_count_ (1)
      {
      }

      virtual ~DefaultImpl () noexcept {}

    public:
      virtual void
      add_ref () const
      {
        add_ref_i ();
      }

      virtual void
      remove_ref () const noexcept
      {
        bool destroy (false);

        try
        {
          destroy = remove_ref_i ();
        }
        catch (...)
        {
          // A release never throws; an inconsistent counter deletes nothing.
        }

        // The object must come from plain new, and nothing may touch a member after this line.
        if (destroy) delete this;
      }

      virtual count_t
      refcount_value () const
      {
        return refcount_value_i ();
      }

    protected:
      virtual void
      add_ref_i () const
      {
        ++ref_count_;
      }

      virtual bool
      remove_ref_i () const
      {
        // Checked before the decrement, as the unsigned counter would otherwise wrap from 0 to
        // 4294967295.
        if (ref_count_ == 0)
        {
          throw InconsistentState (
            "Utility::ReferenceCounting::DefaultImpl::_remove_ref_i: "
            "reference counter is zero.");
        }

        // From 2 this leaves 1 and returns false; from 1 it leaves 0 and returns true.
        return --ref_count_ == 0;
      }

      virtual count_t
      refcount_value_i () const
      {
        return ref_count_;
      }

    private:
      DefaultImpl (DefaultImpl const&);
      DefaultImpl& operator= (DefaultImpl const&);

    private:
      // Mutable so that references to const objects can be counted too.
      mutable std::uint32_t ref_count_;
    };
  }
}

#endif
