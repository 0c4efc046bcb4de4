/*
 * Enters homes into the semantic graph together with their base home, what they support and the
 * component they manage. begin supplies node, and the clauses that follow add to it, so it has to
 * run first. The clauses look names up through Resolution, and the two tables below give it the
 * wording for messages about forward-declared targets.
 */
#include "Norvane/IDL3/SemanticAction/Impl/Home.hpp"

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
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
            "home",
            "attempt to inherit from forward-declared home ",
            "inheritance from forward-declared home is illegal",
            0};

          ClauseTexts const management = {
            "manages",
            "component",
            "attempt to manage forward-declared component ",
            "management of forward-declared component is illegal",
            0};
        }

        Home::
        Home (Context& c)
            : ScopeBase<SemanticGraph::Home> (c), redefined (false)
        {
        }

        Home::
        ~Home ()
        {
        }

        void Home::
        open_scope ()
        {
          enter_scope ();
        }

        void Home::
        close_scope ()
        {
          leave_scope ();
        }

        void Home::
        begin (SimpleIdentifierPtr const& id)
        {
          trace ("home ", id);
          define_node<SemanticGraph::Home> (ctx, id, node, redefined);
        }

        void Home::
        inherits (IdentifierPtr const& id)
        {
          trace ("inherits ", id);

          Resolution (ctx).base<SemanticGraph::Home> (
            node, redefined, id, inheritance);
        }

        void Home::
        supports (IdentifierPtr const& id)
        {
          trace ("supports ", id);

          Resolution (ctx).supports (node, id);
        }

        void Home::
        manages (IdentifierPtr const& id)
        {
          trace ("manages ", id);

          Resolution (ctx).clause (
            id, management,
            [&] (ScopedName const& from, Name const& name)
            {
              // Asking for a defined component makes a forward declaration insufficient here;
              // management holds the wording for that case.
              SemanticGraph::Component& c (
                resolve<SemanticGraph::Component> (
                  from, name, Flags::defined));

              // Made only after resolve has delivered a component, so a failed clause leaves the
              // home without this edge; create_in_home in FactoryBase tests for that through
              // manages () and then creates no factory or finder.
              ctx.translation_unit.new_edge<Manages> (*node, c);
            });
        }

        void Home::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
