/*
 * Declares the exception action, which joins the parser's callbacks to the scope handling that
 * ScopeBase supplies for exception nodes.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_EXCEPTION_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_EXCEPTION_HPP

#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticAction/Exception.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Every exception declaration is a node of its own.
        class Exception : public SemanticAction::Exception,
                          public ScopeBase<SemanticGraph::Exception>
        {
        public:
          // Adds no state of its own: the context goes straight to ScopeBase, and the node that
          // begin fills in is an inherited member.
          explicit
          Exception (Context& c);

          virtual void
          open_scope ();

          virtual void
          close_scope ();

          virtual void
          begin (SimpleIdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Exception ();
        };
      }
    }
  }
}

#endif
