#ifndef UTILITY_EXH_SYSTEM_DESCRIPTIVE_EXCEPTION_HPP
#define UTILITY_EXH_SYSTEM_DESCRIPTIVE_EXCEPTION_HPP

#include <cstring>
#include <exception>

namespace Utility
{
  namespace ExH
  {
    namespace System
    {
      // Keeps its text inside the object so that building it never allocates;
      // a longer text is cut at the capacity.
      class DescriptiveException : public virtual std::exception
      {
      public:
        explicit
        DescriptiveException (char const* description = 0) noexcept
        {
          description_[0] = '\0';

          if (description != 0)
          {
            std::strncpy (description_, description, capacity - 1);
            description_[capacity - 1] = '\0';
          }
        }

        virtual ~DescriptiveException () noexcept {}

        virtual char const*
        what () const noexcept
        {
          if (description_[0] != '\0') return description_;
          return std::exception::what ();
        }

      private:
        static unsigned long const capacity = 256;
        char description_[capacity];
      };
    }
  }
}

#endif
