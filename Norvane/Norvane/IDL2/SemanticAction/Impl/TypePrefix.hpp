/*
 * Declares the action for typeprefix declarations, which keeps no state of its own between calls
 * beyond a reference to the shared context.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_TYPE_PREFIX_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_TYPE_PREFIX_HPP

#include "Norvane/IDL2/SemanticAction/TypePrefix.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Records the repository-id prefix given to a scope; the
        // repository-id pass applies it.
        class TypePrefix : public SemanticAction::TypePrefix
        {
        public:
          explicit
          TypePrefix (Context& c);

          virtual void
          begin (IdentifierPtr const& id, StringLiteralPtr const& s);

          virtual void
          end ();

        private:
          // Held by reference, so the context must outlive this object.
          Context& ctx;
        };
      }
    }
  }
}

#endif
