#ifndef NORVANE_IDL2_SEMANTIC_ACTION_SCOPE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_SCOPE_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      // Action objects live in their factory and are never deleted through
      // an interface, hence no virtual destructors here.
      class Scope
      {
      public:
        virtual void
        open_scope () = 0;

        virtual void
        close_scope () = 0;

      protected:
        ~Scope () {}
      };
    }
  }
}

#endif
