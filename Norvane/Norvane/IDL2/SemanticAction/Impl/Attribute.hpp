#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_ATTRIBUTE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_ATTRIBUTE_HPP

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticAction/Attribute.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Read-only and read-write attributes of whatever scope is current,
        // one node per declarator, with their get and set raises.
        class Attribute : public SemanticAction::Attribute, public Base
        {
        public:
          explicit
          Attribute (Context& c);

          virtual void
          begin_ro ();

          virtual void
          begin_rw ();

          virtual void
          type (IdentifierPtr const& id);

          virtual void
          name (SimpleIdentifierPtr const& id);

          virtual void
          get_raises (IdentifierPtr const& id);

          virtual void
          set_raises (IdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Attribute ();

        private:
          // Resolves the exception of a raises entry; null after an error,
          // which it has printed.
          SemanticGraph::Exception*
          raised (IdentifierPtr const& id);

        private:
          bool read_only;
          SemanticGraph::Type* attribute_type;
          SemanticGraph::Attribute* attribute_node;
        };
      }
    }
  }
}

#endif
