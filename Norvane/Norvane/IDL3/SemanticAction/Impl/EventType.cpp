#include "Norvane/IDL3/SemanticAction/Impl/EventType.hpp"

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

        EventType::
        EventType (Context& c)
            : ScopeBase<SemanticGraph::EventType> (c), redefined (false)
        {
        }

        EventType::
        ~EventType ()
        {
        }

        void EventType::
        open_scope ()
        {
          enter_scope ();
        }

        void EventType::
        close_scope ()
        {
          leave_scope ();
        }

        template <typename T>
        T& EventType::
        find_or_create (SimpleIdentifierPtr const& id)
        {
          SimpleName name (id->lexeme ());

          Nameable* n (lookup (ctx.translation_unit, *ctx.scope, name));

          // Another kind of declaration, the other abstractness or a plain
          // value type under this name: std::bad_cast.
          if (n != 0) return dynamic_cast<T&> (*n);

          return ctx.translation_unit.new_node<T> ();
        }

        template <typename T>
        void EventType::
        define (SimpleIdentifierPtr const& id)
        {
          T& e (find_or_create<T> (id));

          redefined = e.defined ();
          node = &e;

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, e, SimpleName (id->lexeme ()));
        }

        template <typename T>
        void EventType::
        mention (SimpleIdentifierPtr const& id)
        {
          T& e (find_or_create<T> (id));

          // No base follows a forward declaration; should one ever, the
          // full walk is the safe side.
          redefined = true;
          node = &e;

          ctx.translation_unit.new_edge<Mentions> (
            *ctx.scope, e, SimpleName (id->lexeme ()));
        }

        void EventType::
        begin_abstract_def (SimpleIdentifierPtr const& id)
        {
          trace ("abstract eventtype def ", id);
          define<AbstractEventType> (id);
        }

        void EventType::
        begin_abstract_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("abstract eventtype fwd ", id);
          mention<AbstractEventType> (id);
        }

        void EventType::
        begin_concrete_def (SimpleIdentifierPtr const& id)
        {
          trace ("concrete eventtype def ", id);
          define<ConcreteEventType> (id);
        }

        void EventType::
        begin_concrete_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("concrete eventtype fwd ", id);
          mention<ConcreteEventType> (id);
        }

        void EventType::
        inherits (IdentifierPtr const& id)
        {
          trace ("inherits ", id);

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              // Any value type qualifies, event types included.
              ValueType& base (
                resolve<ValueType> (from, name, Flags::defined));

              check_inheritance (node->inherits_begin (),
                                 node->inherits_end (),
                                 base);

              // A base leading back to the event type would make every walk
              // over its bases endless.
              if (redefined) check_acyclic (*node, base);
              else if (&base == node) throw WrongType (base.scoped_name ());

              bool abstract_base (
                dynamic_cast<AbstractValueType*> (&base) != 0);

              if (dynamic_cast<AbstractEventType*> (node) != 0)
              {
                if (!abstract_base)
                {
                  std::cerr << "abstract eventtype `" << node->name ()
                            << "' may not inherit from concrete valuetype `"
                            << base.scoped_name () << "'" << std::endl;
                  return;
                }
              }
              else if (!abstract_base &&
                       node->inherits_begin () != node->inherits_end ())
              {
                std::cerr << "concrete valuetype `" << base.scoped_name ()
                          << "' is not the first in the inheritance list of "
                          << "eventtype `" << node->name () << "'"
                          << std::endl;
                return;
              }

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
            std::cerr << "no valuetype with name '" << name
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
            std::cerr << "attempt to inherit from the forward-declared "
                      << "valuetype " << e.name () << std::endl;

            std::cerr << "inheritance from a forward-declared valuetype is "
                      << "illegal" << std::endl;
          }
          catch (AlreadyInherited const& e)
          {
            std::cerr << "directly inheriting from valuetype '" << e.name ()
                      << "' more than once is illegal" << std::endl;
          }
        }

        void EventType::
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

        void EventType::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
