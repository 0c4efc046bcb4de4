#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_EMITS_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_EMITS_HPP

#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticAction/Emits.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // An event source of the component whose body is parsed, typed by an
        // event type. The port is made only when its type resolved.
        class Emits : public SemanticAction::Emits,
                      public IDL2::SemanticAction::Impl::Base
        {
        public:
          explicit
          Emits (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          type (IDL2::IdentifierPtr const& id);

          virtual void
          name (IDL2::SimpleIdentifierPtr const& id);

          virtual
          ~Emits ();

        private:
          SemanticGraph::EventType* port_type;
        };
      }
    }
  }
}

#endif
