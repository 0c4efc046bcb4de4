#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_PUBLISHES_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_PUBLISHES_HPP

#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticAction/Publishes.hpp"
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
        class Publishes : public SemanticAction::Publishes,
                          public IDL2::SemanticAction::Impl::Base
        {
        public:
          explicit
          Publishes (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          type (IDL2::IdentifierPtr const& id);

          virtual void
          name (IDL2::SimpleIdentifierPtr const& id);

          virtual
          ~Publishes ();

        private:
          SemanticGraph::EventType* port_type;
        };
      }
    }
  }
}

#endif
