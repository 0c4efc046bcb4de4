#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_INTERFACE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_INTERFACE_HPP

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticAction/Interface.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Abstract, local and unconstrained interfaces. Declarations of one
        // interface in one scope share a node; bases must be defined, of a
        // kind the interface may inherit, named once, and must not lead
        // back to the interface.
        class Interface : public SemanticAction::Interface,
                          public ScopeBase<SemanticGraph::Interface>
        {
        public:
          explicit
          Interface (Context& c);

          virtual void
          open_scope ();

          virtual void
          close_scope ();

          virtual void
          begin_abstract_def (SimpleIdentifierPtr const& id);

          virtual void
          begin_abstract_fwd (SimpleIdentifierPtr const& id);

          virtual void
          begin_local_def (SimpleIdentifierPtr const& id);

          virtual void
          begin_local_fwd (SimpleIdentifierPtr const& id);

          virtual void
          begin_unconstrained_def (SimpleIdentifierPtr const& id);

          virtual void
          begin_unconstrained_fwd (SimpleIdentifierPtr const& id);

          virtual void
          inherits (IdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Interface ();

        private:
          struct Kind
          {
            enum Value
            {
              abstract,
              local,
              unconstrained
            };
          };

        private:
          Kind::Value kind;

          // The node was defined before the definition under way. Only
          // then can another declaration have it as a base, so only then
          // can a base lead back to it.
          bool redefined;
        };
      }
    }
  }
}

#endif
