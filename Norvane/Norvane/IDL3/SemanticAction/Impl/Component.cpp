#include "Norvane/IDL3/SemanticAction/Impl/Component.hpp"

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

        SemanticGraph::Component& Component::
        find_or_create (SimpleIdentifierPtr const& id)
        {
          SimpleName name (id->lexeme ());

          Nameable* n (lookup (ctx.translation_unit, *ctx.scope, name));

          if (n != 0) return dynamic_cast<SemanticGraph::Component&> (*n);

          return ctx.translation_unit.new_node<SemanticGraph::Component> ();
        }

        void Component::
        begin_def (SimpleIdentifierPtr const& id)
        {
          trace ("component def ", id);

          SemanticGraph::Component& c (find_or_create (id));

          redefined = c.defined ();
          node = &c;

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, c, SimpleName (id->lexeme ()));
        }

        void Component::
        begin_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("component fwd ", id);

          SemanticGraph::Component& c (find_or_create (id));

          // No base follows a forward declaration; should one ever, the
          // full walk is the safe side.
          redefined = true;
          node = &c;

          ctx.translation_unit.new_edge<Mentions> (
            *ctx.scope, c, SimpleName (id->lexeme ()));
        }

        void Component::
        inherits (IdentifierPtr const& id)
        {
          trace (" inherits ", id);

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              SemanticGraph::Component& base (
                resolve<SemanticGraph::Component> (
                  from, name, Flags::defined));

              // A base leading back to the component would make every walk
              // over its bases endless.
              if (redefined) check_acyclic (*node, base);
              else if (&base == node) throw WrongType (base.scoped_name ());

              ctx.translation_unit.new_edge<Inherits> (*node, base);
              ctx.translation_unit.new_edge<Extends> (*node, base);
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid inheritance specification"
                        << std::endl;
              throw;
            }
          }
          catch (NotFound const&)
          {
            std::cerr << "no component with name '" << name
                      << "' visible from scope '" << from << "'"
                      << std::endl;
          }
          catch (WrongType const&)
          {
            std::cerr << "incompatible type in inheritance specification"
                      << std::endl;
          }
          catch (NotDefined const& e)
          {
            std::cerr << "attempt to inherit from forward-declared component "
                      << e.name () << std::endl;

            std::cerr << "inheritance from forward-declared component is "
                      << "illegal" << std::endl;
          }
        }

        void Component::
        supports (IdentifierPtr const& id)
        {
          trace (" supports ", id);

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              SemanticGraph::Interface& i (
                resolve<SemanticGraph::Interface> (
                  from, name, Flags::defined));

              check_support (node->supports_begin (),
                             node->supports_end (),
                             i);

              ctx.translation_unit.new_edge<Supports> (*node, i);
              ctx.translation_unit.new_edge<Extends> (*node, i);
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid supports specification"
                        << std::endl;
              throw;
            }
          }
          catch (NotFound const&)
          {
            std::cerr << "no interface with name '" << name
                      << "' visible from scope '" << from << "'"
                      << std::endl;
          }
          catch (WrongType const&)
          {
            std::cerr << "incompatible type in supports specification"
                      << std::endl;
          }
          catch (NotDefined const& e)
          {
            std::cerr << "attempt to support forward-declared interface "
                      << e.name () << std::endl;

            std::cerr << "support of forward-declared interface is illegal"
                      << std::endl;
          }
          catch (AlreadySupported const& e)
          {
            std::cerr << "directly supporting interface '" << e.name ()
                      << "' more than once is illegal" << std::endl;
          }
        }

        void Component::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
