/*
 * Turns the parser's component callbacks into semantic graph nodes. A begin call settles the node
 * that the later calls work on, so it has to come first; inherits and supports then resolve each
 * name against that node as it arrives. Scope handling is left to ScopeBase.
 */
#include "Norvane/IDL3/SemanticAction/Impl/Component.hpp"

#include "Norvane/IDL2/SemanticAction/Impl/Resolution.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;
        using namespace IDL2::SemanticAction::Impl;

        using IDL2::IdentifierPtr;
        using IDL2::SimpleIdentifierPtr;

        namespace
        {
          ClauseTexts const inheritance = {
            "inheritance",
            "component",
            "attempt to inherit from forward-declared component ",
            "inheritance from forward-declared component is illegal",
            0};
        }

        Component::
        Component (Context& c)
            : ScopeBase<SemanticGraph::Component> (c), redefined (false)
        {
        }

        Component::
        ~Component ()
        {
        }

        void Component::
        open_scope ()
        {
          enter_scope ();
        }

        void Component::
        close_scope ()
        {
          leave_scope ();
        }

        void Component::
        begin_def (SimpleIdentifierPtr const& id)
        {
          trace ("component def ", id);
          // Both node and redefined are passed on, as inherits needs the two together.
          define_node<SemanticGraph::Component> (ctx, id, node, redefined);
        }

        void Component::
        begin_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("component fwd ", id);

          // No base follows a forward declaration; should one ever, the
          // full walk is the safe side.
          mention_node<SemanticGraph::Component> (ctx, id, node);
          redefined = true;
        }

        void Component::
        inherits (IdentifierPtr const& id)
        {
          trace (" inherits ", id);

          // With B : A already defined, a second definition A : B would close a loop; redefined is
          // true in that case.
          Resolution (ctx).base<SemanticGraph::Component> (
            node, redefined, id, inheritance);
        }

        void Component::
        supports (IdentifierPtr const& id)
        {
          trace (" supports ", id);

          Resolution (ctx).supports (node, id);
        }

        void Component::
        end ()
        {
          // Nothing is left to finish, as each earlier call did its work at once.
          trace ("end");
        }
      }
    }
  }
}
