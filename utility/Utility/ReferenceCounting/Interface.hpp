#ifndef UTILITY_REFERENCE_COUNTING_INTERFACE_HPP
#define UTILITY_REFERENCE_COUNTING_INTERFACE_HPP

#include "Utility/ExH/Compound.hpp"
#include "Utility/ExH/Logic/DescriptiveException.hpp"

namespace Utility
{
  namespace ReferenceCounting
  {
    // The plain operations are the public face; the _i ones do the work and
    // are what a locking policy would wrap.
    class Interface
    {
    public:
      class Exception_ {};
      typedef ExH::Compound<Exception_, ExH::Logic::DescriptiveException>
      Exception;

      typedef unsigned int count_t;

    public:
      virtual void
      add_ref () const = 0;

      virtual void
      remove_ref () const noexcept = 0;

      virtual count_t
      refcount_value () const = 0;

      virtual ~Interface () noexcept {}

    protected:
      virtual void
      add_ref_i () const = 0;

      virtual bool
      remove_ref_i () const = 0;

      virtual count_t
      refcount_value_i () const = 0;
    };
  }
}

#endif
