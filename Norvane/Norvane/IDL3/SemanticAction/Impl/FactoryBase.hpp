#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_FACTORY_BASE_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_FACTORY_BASE_HPP

#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL3/SemanticGraph/Elements.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // What the event-type factory, home factory and home finder actions
        // share: the node of the declaration under way, which returns the
        // implied result and receives in parameters and raises lists. The
        // actions differ in the node kind, where the result comes from and
        // the word that names the declaration in one message.
        class FactoryBase : public IDL2::SemanticAction::Impl::Base
        {
        protected:
          // kind names the declaration in the message about a parameter
          // type that is not a type ("factory" or "finder").
          FactoryBase (IDL2::SemanticAction::Impl::Context& c,
                       char const* kind);

          virtual
          ~FactoryBase ();

          // A new node of kind F, returning result and defined in the
          // current scope, becomes the declaration under way.
          template <typename F>
          void
          create (SemanticGraph::Type& result,
                  IDL2::SimpleIdentifierPtr const& id)
          {
            SemanticGraph::SimpleName name (id->lexeme ());

            F& f (ctx.translation_unit.template new_node<F> ());
            node = &f;

            ctx.translation_unit.template new_edge<SemanticGraph::Returns> (
              f, result);

            ctx.translation_unit.template new_edge<SemanticGraph::Defines> (
              *ctx.scope, f, name);
          }

          // The name operation of a member of a home's body: its node, of
          // kind F, returns the component the home manages. A home that
          // manages nothing had its manages clause fail, already reported;
          // without a result the declaration is left out.
          template <typename F>
          void
          create_in_home (IDL2::SimpleIdentifierPtr const& id)
          {
            trace (" ", id);

            node = 0;

            SemanticGraph::Home& h (
              dynamic_cast<SemanticGraph::Home&> (*ctx.scope));

            if (h.manages () == 0) return;

            SemanticGraph::Component& c (
              dynamic_cast<SemanticGraph::Component&> (
                h.manages ()->managee ()));

            create<F> (c, id);
          }

          // The parameter and raises operations of every member. Without a
          // node they only trace.
          void
          add_parameter (IDL2::IdentifierPtr const& type_id,
                         IDL2::SimpleIdentifierPtr const& name_id);

          void
          add_raises (IDL2::IdentifierPtr const& id);

        protected:
          SemanticGraph::TwoWayOperation* node;

        private:
          char const* kind_;
        };
      }
    }
  }
}

#endif
