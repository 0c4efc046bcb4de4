#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_TYPE_ID_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_TYPE_ID_HPP

#include "Norvane/IDL2/SemanticAction/TypeId.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Records the repository id given to a declaration of any kind;
        // the repository-id pass applies it.
        class TypeId : public SemanticAction::TypeId
        {
        public:
          explicit
          TypeId (Context& c);

          virtual void
          begin (IdentifierPtr const& id, StringLiteralPtr const& s);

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
