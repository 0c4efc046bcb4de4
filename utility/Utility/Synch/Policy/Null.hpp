#ifndef UTILITY_SYNCH_POLICY_NULL_HPP
#define UTILITY_SYNCH_POLICY_NULL_HPP

namespace Utility
{
  namespace Synch
  {
    namespace Policy
    {
      // The system has one thread: counting needs no lock.
      class Null
      {
      };
    }
  }
}

#endif
