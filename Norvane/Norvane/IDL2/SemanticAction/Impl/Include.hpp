#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_INCLUDE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_INCLUDE_HPP

#include "Norvane/IDL2/SemanticAction/Include.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // The include action of an IDL2 factory used by itself: it traces
        // the directive and reads no file. The IDL3 factory replaces it.
        class Include : public SemanticAction::Include
        {
        public:
          explicit
          Include (Context& c);

          virtual void
          quote (StringLiteralPtr const& s);

          virtual void
          bracket (StringLiteralPtr const& s);

          virtual void
          end ();

        private:
          Context& ctx;
        };
      }
    }
  }
}

#endif
