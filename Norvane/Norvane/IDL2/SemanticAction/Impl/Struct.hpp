#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_STRUCT_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_STRUCT_HPP

#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticAction/Struct.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Forward declarations and definitions of one struct in one scope
        // share a node; a name of another kind there is a std::bad_cast.
        class Struct : public SemanticAction::Struct,
                       public ScopeBase<SemanticGraph::Struct>
        {
        public:
          explicit
          Struct (Context& c);

          virtual void
          open_scope ();

          virtual void
          close_scope ();

          virtual void
          begin_def (SimpleIdentifierPtr const& id);

          virtual void
          begin_fwd (SimpleIdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Struct ();
        };
      }
    }
  }
}

#endif
