#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_MEMBER_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_MEMBER_HPP

#include "Norvane/IDL2/SemanticAction/Member.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // A member of a struct or an exception: its type must be a
        // complete type that is neither an exception nor the struct whose
        // body is open.
        class Member : public SemanticAction::Member, public Base
        {
        public:
          explicit
          Member (Context& c);

          virtual void
          type (IdentifierPtr const& id);

          virtual void
          name (SimpleIdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Member ();

        private:
          SemanticGraph::Type* member_type;
        };
      }
    }
  }
}

#endif
