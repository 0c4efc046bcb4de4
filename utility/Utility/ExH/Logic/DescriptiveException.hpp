/*
 * Gives logic exceptions a heap-allocated description that is carried along when they are copied.
 * Derived types set it through init and what returns it, falling back to std::exception::what when
 * there is none. Each object owns its own string, so destroying one copy leaves the others intact.
 */
#ifndef UTILITY_EXH_LOGIC_DESCRIPTIVE_EXCEPTION_HPP
#define UTILITY_EXH_LOGIC_DESCRIPTIVE_EXCEPTION_HPP

#include <string>

#include "Utility/ExH/Logic/Exception.hpp"

namespace Utility
{
  namespace ExH
  {
    namespace Logic
    {
      class DescriptiveException : public virtual Exception
      {
      public:
        virtual ~DescriptiveException () noexcept
        {
          delete description_;
        }

        virtual char const*
        what () const noexcept
        {
          if (description_ != 0) return description_->c_str ();
          return std::exception::what ();
        }

      protected:
        DescriptiveException () noexcept
            : description_ (0)
        {
        }

        // description_ has to be null before init runs, because init deletes the old pointer.
        DescriptiveException (DescriptiveException const& other) noexcept
            : std::exception (other), Exception (other), description_ (0)
        {
          init (other.description_ ? other.description_->c_str () : 0);
        }

        DescriptiveException&
        operator= (DescriptiveException const& other) noexcept
        {
          if (this != &other)
            init (other.description_ ? other.description_->c_str () : 0);
          return *this;
        }

        // Called by the most derived Compound only. Never throws: a failed
        // copy leaves the exception without a description.
        void
        init (char const* description) noexcept
        {
          std::string* fresh (0);

          try
          {
            // An empty text counts as none, so what then returns the standard message.
            if (description != 0 && description[0] != '\0')
              fresh = new std::string (description);
          }
          catch (...)
          {
            delete fresh;
            fresh = 0;
          }

          // The old string is freed only after the copy is made, so description may point into it.
          delete description_;
          description_ = fresh;
        }

      private:
        std::string* description_;
      };
    }
  }
}

#endif
