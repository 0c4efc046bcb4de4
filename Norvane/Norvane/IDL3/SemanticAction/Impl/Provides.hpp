#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_PROVIDES_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_PROVIDES_HPP

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticAction/Provides.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // A facet of the component whose body is parsed, typed by an
        // interface. The port is made only when its type resolved.
        class Provides : public SemanticAction::Provides,
                         public IDL2::SemanticAction::Impl::Base
        {
        public:
          explicit
          Provides (IDL2::SemanticAction::Impl::Context& c);

          virtual void
          type (IDL2::IdentifierPtr const& id);

          virtual void
          name (IDL2::SimpleIdentifierPtr const& id);

          virtual
          ~Provides ();

        private:
          IDL2::SemanticGraph::Interface* port_type;
        };
      }
    }
  }
}

#endif
