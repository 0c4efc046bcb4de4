#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_FUNDAMENTAL_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_FUNDAMENTAL_HPP

#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Puts into ctx.translation_unit what must exist before the first
        // token is parsed: the implied region ".fundamental" whose root
        // defines the nineteen built-in types, then the principal region
        // with its empty root, at which ctx.region and ctx.scope are
        // pointed. Called once per compilation; prints nothing.
        void
        prepare_translation_unit (Context& ctx);
      }
    }
  }
}

#endif
