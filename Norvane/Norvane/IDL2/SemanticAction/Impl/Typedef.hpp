#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_TYPEDEF_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_TYPEDEF_HPP

#include "Norvane/IDL2/SemanticAction/Typedef.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Further names for an existing type (Aliases), or a new anonymous
        // sequence that the first accepted declarator defines. A name the
        // scope already holds is refused.
        class Typedef : public SemanticAction::Typedef, public Base
        {
        public:
          explicit
          Typedef (Context& c);

          virtual void
          begin (IdentifierPtr const& id);

          virtual void
          begin_seq (IdentifierPtr const& id);

          virtual void
          begin_bounded_string ();

          virtual void
          begin_bounded_wstring ();

          virtual void
          declarator (SimpleIdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Typedef ();

        private:
          bool define_type;
          SemanticGraph::Type* declared_type;
        };
      }
    }
  }
}

#endif
