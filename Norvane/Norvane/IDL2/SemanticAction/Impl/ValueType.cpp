#include "Norvane/IDL2/SemanticAction/Impl/ValueType.hpp"

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        ValueType::
        ValueType (Context& c)
            : ScopeBase<SemanticGraph::ValueType> (c), redefined (false)
        {
        }

        ValueType::
        ~ValueType ()
        {
        }

        void ValueType::
        open_scope ()
        {
          enter_scope ();
        }

        void ValueType::
        close_scope ()
        {
          leave_scope ();
        }

        template <typename T>
        T& ValueType::
        find_or_create (SimpleIdentifierPtr const& id)
        {
          SimpleName name (id->lexeme ());

          Nameable* n (lookup (ctx.translation_unit, *ctx.scope, name));

          // An event type is a value type of the same abstractness, so a
          // value type declaration may reuse its node.
          if (n != 0) return dynamic_cast<T&> (*n);

          return ctx.translation_unit.new_node<T> ();
        }

        template <typename T>
        void ValueType::
        define (SimpleIdentifierPtr const& id)
        {
          T& v (find_or_create<T> (id));

          redefined = v.defined ();
          node = &v;

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, v, SimpleName (id->lexeme ()));
        }

        template <typename T>
        void ValueType::
        mention (SimpleIdentifierPtr const& id)
        {
          T& v (find_or_create<T> (id));

          node = &v;

          ctx.translation_unit.new_edge<Mentions> (
            *ctx.scope, v, SimpleName (id->lexeme ()));
        }

        void ValueType::
        begin_abstract_def (SimpleIdentifierPtr const& id)
        {
          trace ("abstract valuetype def ", id);
          define<AbstractValueType> (id);
        }

        void ValueType::
        begin_abstract_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("abstract valuetype fwd ", id);
          mention<AbstractValueType> (id);
        }

        void ValueType::
        begin_concrete_def (SimpleIdentifierPtr const& id)
        {
          trace ("concrete valuetype def ", id);
          define<ConcreteValueType> (id);
        }

        void ValueType::
        begin_concrete_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("concrete valuetype fwd ", id);
          mention<ConcreteValueType> (id);
        }

        void ValueType::
        inherits (IdentifierPtr const& id)
        {
          trace ("inherits ", id);

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              SemanticGraph::ValueType& base (
                resolve<SemanticGraph::ValueType> (
                  from, name, Flags::defined));

              check_inheritance (node->inherits_begin (),
                                 node->inherits_end (),
                                 base);

              // A base leading back to the value type would make every
              // walk over its bases endless.
              if (redefined) check_acyclic (*node, base);
              else if (&base == node) throw WrongType (base.scoped_name ());

              bool abstract_base (
                dynamic_cast<AbstractValueType*> (&base) != 0);

              if (dynamic_cast<AbstractValueType*> (node) != 0)
              {
                if (!abstract_base)
                {
                  std::cerr << "abstract valuetype `" << node->name ()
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
                          << "valuetype `" << node->name () << "'"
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

        void ValueType::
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

        void ValueType::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
