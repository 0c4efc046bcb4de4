#ifndef CODE_GENERATION_KIT_INDENTATION_IDL_HPP
#define CODE_GENERATION_KIT_INDENTATION_IDL_HPP

#include "CodeGenerationKit/Indentation/Cxx.hpp"

namespace Indentation
{
  // IDL is laid out by exactly the rules of C++.
  template <typename C>
  class IDL : public Cxx<C>
  {
  public:
    explicit
    IDL (Buffer<C>& out)
        : Cxx<C> (out)
    {
    }

    virtual ~IDL () {}
  };
}

#endif
