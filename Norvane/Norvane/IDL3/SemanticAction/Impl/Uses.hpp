#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_USES_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_USES_HPP

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticAction/Uses.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // A receptacle of the component whose body is parsed, typed by an
        // interface; one that may hold several connections after "multiple".
        // The port is made only when its type resolved.
        class Uses : public SemanticAction::Uses,
                     public IDL2::SemanticAction::Impl::Base
        {
        public:
          explicit
          Uses (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          multiple ();

          virtual void
          type (IDL2::IdentifierPtr const& id);

          virtual void
          name (IDL2::SimpleIdentifierPtr const& id);

          virtual
          ~Uses ();

        private:
          bool is_multiple;
          IDL2::SemanticGraph::Interface* port_type;
        };
      }
    }
  }
}

#endif
