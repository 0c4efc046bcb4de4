#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_MODULE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_MODULE_HPP

#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticAction/Module.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Every module declaration is a node of its own; lookup joins the
        // openings that share a scoped name.
        class Module : public SemanticAction::Module,
                       public ScopeBase<SemanticGraph::Module>
        {
        public:
          explicit
          Module (Context& c);

          virtual void
          open_scope ();

          virtual void
          close_scope ();

          virtual void
          begin (SimpleIdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Module ();
        };
      }
    }
  }
}

#endif
