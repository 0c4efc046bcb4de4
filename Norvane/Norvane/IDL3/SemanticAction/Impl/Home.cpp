#include "Norvane/IDL3/SemanticAction/Impl/Home.hpp"

#include "Norvane/IDL3/SemanticGraph/Component.hpp"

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

          SimpleName name (id->lexeme ());

          Nameable* n (lookup (ctx.translation_unit, *ctx.scope, name));

          if (n != 0) node = &dynamic_cast<SemanticGraph::Home&> (*n);
          else node = &ctx.translation_unit.new_node<SemanticGraph::Home> ();

          redefined = node->defined ();

          ctx.translation_unit.new_edge<Defines> (*ctx.scope, *node, name);
        }

        void Home::
        inherits (IdentifierPtr const& id)
        {
          trace ("inherits ", id);

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              SemanticGraph::Home& base (
                resolve<SemanticGraph::Home> (from, name, Flags::defined));

              // A base leading back to the home would make every walk over
              // its bases endless.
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
            std::cerr << "no home with name '" << name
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
            std::cerr << "attempt to inherit from forward-declared home "
                      << e.name () << std::endl;

            std::cerr << "inheritance from forward-declared home is illegal"
                      << std::endl;
          }
        }

        void Home::
        supports (IdentifierPtr const& id)
        {
          trace ("supports ", id);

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

        void Home::
        manages (IdentifierPtr const& id)
        {
          trace ("manages ", id);

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              SemanticGraph::Component& c (
                resolve<SemanticGraph::Component> (
                  from, name, Flags::defined));

              ctx.translation_unit.new_edge<Manages> (*node, c);
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid manages specification"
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
            std::cerr << "incompatible type in manages specification"
                      << std::endl;
          }
          catch (NotDefined const& e)
          {
            std::cerr << "attempt to manage forward-declared component "
                      << e.name () << std::endl;

            std::cerr << "management of forward-declared component is "
                      << "illegal" << std::endl;
          }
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
