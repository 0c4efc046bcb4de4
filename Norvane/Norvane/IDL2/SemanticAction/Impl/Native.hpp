/*
 * Declares the action for native declarations. It adds no fields: name does the whole job in one
 * call, so nothing has to be carried over to end, and no scope is opened.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_NATIVE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_NATIVE_HPP

#include "Norvane/IDL2/SemanticAction/Native.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        class Native : public SemanticAction::Native, public Base
        {
        public:
          explicit
          Native (Context& c);

          virtual void
          name (SimpleIdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Native ();
        };
      }
    }
  }
}

#endif
