#ifndef UTILITY_EXH_COMPOUND_HPP
#define UTILITY_EXH_COMPOUND_HPP

#include "Utility/ExH/Logic/DescriptiveException.hpp"

namespace Utility
{
  namespace ExH
  {
    // A distinct exception type per Tag over a common Base. Only the most
    // derived Compound sets the description of the shared virtual base.
    template <typename Tag, typename Base>
    class Compound : public virtual Base
    {
    public:
      explicit
      Compound (char const* description) noexcept
      {
        this->init (description);
      }

      virtual ~Compound () noexcept {}

    protected:
      Compound () noexcept {}
    };
  }
}

#endif
