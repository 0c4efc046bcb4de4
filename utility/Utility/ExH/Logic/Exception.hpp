#ifndef UTILITY_EXH_LOGIC_EXCEPTION_HPP
#define UTILITY_EXH_LOGIC_EXCEPTION_HPP

#include <exception>

namespace Utility
{
  namespace ExH
  {
    namespace Logic
    {
      // Root of the logic-error family; virtual so that an exception reached
      // along several paths holds one std::exception.
      class Exception : public virtual std::exception
      {
      public:
        virtual ~Exception () noexcept {}
      };
    }
  }
}

#endif
