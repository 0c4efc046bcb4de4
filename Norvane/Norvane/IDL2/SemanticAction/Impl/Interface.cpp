#include "Norvane/IDL2/SemanticAction/Impl/Interface.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        Interface::
        Interface (Context& c)
            : ScopeBase<SemanticGraph::Interface> (c),
              kind (Kind::unconstrained),
              redefined (false)
        {
        }

        Interface::
        ~Interface ()
        {
        }

        void Interface::
        open_scope ()
        {
          enter_scope ();
        }

        void Interface::
        close_scope ()
        {
          leave_scope ();
        }

        template <typename T>
        T& Interface::
        find_or_create (SimpleIdentifierPtr const& id)
        {
          SimpleName name (id->lexeme ());

          Nameable* n (lookup (ctx.translation_unit, *ctx.scope, name));

          if (n != 0) return dynamic_cast<T&> (*n);

          return ctx.translation_unit.new_node<T> ();
        }

        template <typename T>
        void Interface::
        define (SimpleIdentifierPtr const& id)
        {
          T& i (find_or_create<T> (id));

          redefined = i.defined ();
          node = &i;

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, i, SimpleName (id->lexeme ()));
        }

        template <typename T>
        void Interface::
        mention (SimpleIdentifierPtr const& id)
        {
          T& i (find_or_create<T> (id));

          node = &i;

          ctx.translation_unit.new_edge<Mentions> (
            *ctx.scope, i, SimpleName (id->lexeme ()));
        }

        void Interface::
        begin_abstract_def (SimpleIdentifierPtr const& id)
        {
          trace ("abstract interface def ", id);
          kind = Kind::abstract;
          define<AbstractInterface> (id);
        }

        void Interface::
        begin_abstract_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("abstract interface fwd ", id);
          mention<AbstractInterface> (id);
        }

        void Interface::
        begin_local_def (SimpleIdentifierPtr const& id)
        {
          trace ("local interface def ", id);
          kind = Kind::local;
          define<LocalInterface> (id);
        }

        void Interface::
        begin_local_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("local interface fwd ", id);
          mention<LocalInterface> (id);
        }

        void Interface::
        begin_unconstrained_def (SimpleIdentifierPtr const& id)
        {
          trace ("unconstrained interface def ", id);
          kind = Kind::unconstrained;
          define<UnconstrainedInterface> (id);
        }

        void Interface::
        begin_unconstrained_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("unconstrained interface fwd ", id);
          mention<UnconstrainedInterface> (id);
        }

        void Interface::
        inherits (IdentifierPtr const& id)
        {
          trace (" inherits ", id);

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              SemanticGraph::Interface& base (
                resolve<SemanticGraph::Interface> (
                  from, name, Flags::defined));

              bool accepted (false);

              switch (kind)
              {
              case Kind::abstract:
                {
                  accepted = dynamic_cast<AbstractInterface*> (&base) != 0;
                  break;
                }
              case Kind::unconstrained:
                {
                  accepted =
                    dynamic_cast<UnconstrainedInterface*> (&base) != 0 ||
                    dynamic_cast<AbstractInterface*> (&base) != 0;
                  break;
                }
              case Kind::local:
                {
                  accepted = true;
                  break;
                }
              }

              if (!accepted) throw WrongType (base.scoped_name ());

              check_inheritance (node->inherits_begin (),
                                 node->inherits_end (),
                                 base);

              // A base leading back to the interface would make every walk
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
            std::cerr << "no interface with name '" << name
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
            std::cerr << "attempt to inherit from forward-declared interface "
                      << e.name () << std::endl;

            std::cerr << "inheritance from forward-declared interface is "
                      << "illegal" << std::endl;
          }
          catch (AlreadyInherited const& e)
          {
            std::cerr << "directly inheriting from interface '" << e.name ()
                      << "' more than once is illegal" << std::endl;
          }
        }

        void Interface::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
