#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_CONSUMES_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_CONSUMES_HPP

#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticAction/Consumes.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // An event sink of the component whose body is parsed, typed by an
        // event type. The port is made only when its type resolved.
        class Consumes : public SemanticAction::Consumes,
                         public IDL2::SemanticAction::Impl::Base
        {
        public:
          explicit
          Consumes (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          type (IDL2::IdentifierPtr const& id);

          virtual void
          name (IDL2::SimpleIdentifierPtr const& id);

          virtual
          ~Consumes ();

        private:
          SemanticGraph::EventType* port_type;
        };
      }
    }
  }
}

#endif
