#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_RESOLUTION_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_RESOLUTION_HPP

// Steps that the actions of all three levels share.
//
// Declaring a construct in the current scope:
//   find_or_create<T> (ctx, id)   the node of kind T that the scope already
//       declares under the name (std::bad_cast when that node is of another
//       kind), or a new one.
//   define_node<T> (ctx, id, node [, defined_before]),
//   mention_node<T> (ctx, id, node)
//       node becomes that node, then a Defines or a Mentions edge names it
//       from the scope; defined_before tells whether an earlier definition
//       had made it.
//   define_instance<I> (ctx, id, type)   a new node of kind I (a member,
//       attribute or port) of that type, defined in the current scope.
//
// Resolution (ctx): resolves a name written in the current scope under the
// two nested handlers that Base describes. The texts say which lines each
// outcome writes; body (from, name) does the resolving and what depends on
// it, and may throw further exceptions of its own for the caller to catch.
//   declaration (id, texts, body)    the type, exception or port type a
//       declaration uses ("error: invalid ... declaration").
//   declared<T> (id, texts, flags)   the same for a plain resolve<T>: the
//       node, or null once the lines are written.
//   clause (id, texts, body)         a base, supported interface, managed
//       component or implemented home named by a clause.
//   supports (node, id), base<B> (node, redefined, id, texts),
//   value_type_base<Abstract> (node, redefined, id, construct)
//       the whole inherits or supports clause of a construct.
//   factory_parameter, factory_raises   the members of a value type, event
//       type or home factory and of a home finder.

#include <iostream>

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Lookup.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        template <typename T>
        T&
        find_or_create (Context& ctx, SimpleIdentifierPtr const& id)
        {
          SemanticGraph::SimpleName name (id->lexeme ());

          SemanticGraph::Nameable* n (
            lookup (ctx.translation_unit, *ctx.scope, name));

          if (n != 0) return dynamic_cast<T&> (*n);

          return ctx.translation_unit.new_node<T> ();
        }

        // node becomes the node of kind T that id defines in the current
        // scope, before the Defines edge names it. Only a node defined
        // before the definition under way can be the base of another
        // declaration, so only then can a base lead back to it.
        template <typename T, typename N>
        void
        define_node (Context& ctx,
                     SimpleIdentifierPtr const& id,
                     N*& node,
                     bool& defined_before)
        {
          T& t (find_or_create<T> (ctx, id));

          defined_before = t.defined ();
          node = &t;

          ctx.translation_unit.new_edge<SemanticGraph::Defines> (
            *ctx.scope, t, SemanticGraph::SimpleName (id->lexeme ()));
        }

        template <typename T, typename N>
        void
        define_node (Context& ctx, SimpleIdentifierPtr const& id, N*& node)
        {
          bool defined_before;
          define_node<T> (ctx, id, node, defined_before);
        }

        template <typename T, typename N>
        void
        mention_node (Context& ctx, SimpleIdentifierPtr const& id, N*& node)
        {
          T& t (find_or_create<T> (ctx, id));

          node = &t;

          ctx.translation_unit.new_edge<SemanticGraph::Mentions> (
            *ctx.scope, t, SemanticGraph::SimpleName (id->lexeme ()));
        }

        template <typename I, typename T>
        I&
        define_instance (Context& ctx, SimpleIdentifierPtr const& id, T& type)
        {
          SemanticGraph::SimpleName name (id->lexeme ());

          I& i (ctx.translation_unit.new_node<I> ());

          ctx.translation_unit.new_edge<SemanticGraph::Belongs> (i, type);
          ctx.translation_unit.new_edge<SemanticGraph::Defines> (
            *ctx.scope, i, name);

          return i;
        }


        // The lines of a name that a declaration uses. A null text writes
        // no line.
        struct DeclarationTexts
        {
          // "error: invalid <declaration> declaration"
          char const* declaration;

          // "no <kind> with name '...' visible from scope '...'"
          char const* kind;

          // On the wrong kind: "declaration with name '...' visible from
          // scope '...' is not <not_a>", then the misuse line.
          char const* not_a;
          char const* misuse;
        };

        // The lines of a name that an inherits, supports, manages or
        // implements clause names.
        struct ClauseTexts
        {
          // The clause's word in "error: invalid <clause> ..." and, on the
          // wrong kind, in "incompatible type in <clause> ...".
          char const* clause;

          // "no <kind> with name '...' visible from scope '...'"
          char const* kind;

          // On a forward-declared one: "<forward><name>", then forward_rule.
          char const* forward;
          char const* forward_rule;

          // On one named twice: "<repeated><name>' more than once is
          // illegal". Null where the clause never checks for it.
          char const* repeated;
        };


        class Resolution : public Base
        {
        public:
          explicit
          Resolution (Context& c)
              : Base (c)
          {
          }

          using Base::resolve;

          template <typename F>
          void
          declaration (IdentifierPtr const& id,
                       DeclarationTexts const& t,
                       F const& body)
          {
            SemanticGraph::Name name (id->lexeme ());
            SemanticGraph::ScopedName from (ctx.scope->scoped_name ());

            try
            {
              try
              {
                body (from, name);
              }
              catch (Resolve const&)
              {
                std::cerr << "error: invalid " << t.declaration
                          << " declaration" << std::endl;
                throw;
              }
            }
            catch (NotFound const&)
            {
              std::cerr << "no " << t.kind << " with name '" << name
                        << "' visible from scope '" << from << "'"
                        << std::endl;
            }
            catch (WrongType const&)
            {
              if (t.not_a != 0)
              {
                std::cerr << "declaration with name '" << name
                          << "' visible from scope '" << from
                          << "' is not " << t.not_a << std::endl;
              }

              if (t.misuse != 0) std::cerr << t.misuse << std::endl;
            }
            catch (NotComplete const& e)
            {
              std::cerr << "type '" << e.name () << "' is not complete"
                        << std::endl;
            }
          }

          template <typename T>
          T*
          declared (IdentifierPtr const& id,
                    DeclarationTexts const& t,
                    Flags::Value flags = Flags::none)
          {
            T* r (0);

            declaration (
              id, t,
              [&] (SemanticGraph::ScopedName const& from,
                   SemanticGraph::Name const& name)
              {
                r = &resolve<T> (from, name, flags);
              });

            return r;
          }

          template <typename F>
          void
          clause (IdentifierPtr const& id,
                  ClauseTexts const& t,
                  F const& body)
          {
            SemanticGraph::Name name (id->lexeme ());
            SemanticGraph::ScopedName from (ctx.scope->scoped_name ());

            try
            {
              try
              {
                body (from, name);
              }
              catch (Resolve const&)
              {
                std::cerr << "error: invalid " << t.clause
                          << " specification" << std::endl;
                throw;
              }
            }
            catch (NotFound const&)
            {
              std::cerr << "no " << t.kind << " with name '" << name
                        << "' visible from scope '" << from << "'"
                        << std::endl;
            }
            catch (WrongType const&)
            {
              std::cerr << "incompatible type in " << t.clause
                        << " specification" << std::endl;
            }
            catch (NotDefined const& e)
            {
              std::cerr << t.forward << e.name () << std::endl;
              std::cerr << t.forward_rule << std::endl;
            }
            catch (AlreadyInherited const& e)
            {
              if (t.repeated == 0) throw;

              std::cerr << t.repeated << e.name ()
                        << "' more than once is illegal" << std::endl;
            }
            catch (AlreadySupported const& e)
            {
              if (t.repeated == 0) throw;

              std::cerr << t.repeated << e.name ()
                        << "' more than once is illegal" << std::endl;
            }
          }

          // A base leading back to node would make every walk over its
          // bases endless.
          template <typename N, typename B>
          void
          acyclic (N* node, B& base, bool redefined)
          {
            if (redefined) check_acyclic (*node, base);
            else if (&base == node) throw WrongType (base.scoped_name ());
          }

          template <typename N, typename B>
          void
          inherit (N* node, B& base)
          {
            ctx.translation_unit.new_edge<SemanticGraph::Inherits> (
              *node, base);
            ctx.translation_unit.new_edge<SemanticGraph::Extends> (
              *node, base);
          }

          // The one base of a component or home: a defined B that does not
          // lead back to node.
          template <typename B, typename N>
          void
          base (N* node,
                bool redefined,
                IdentifierPtr const& id,
                ClauseTexts const& t)
          {
            clause (
              id, t,
              [&] (SemanticGraph::ScopedName const& from,
                   SemanticGraph::Name const& name)
              {
                B& b (resolve<B> (from, name, Flags::defined));

                acyclic (node, b, redefined);
                inherit (node, b);
              });
          }

          // A base of a value type or event type: any defined value type,
          // named once, that does not lead back to node. An abstract one
          // (node of kind Abstract) inherits abstract value types only; a
          // concrete one at most one concrete value type, named first.
          // construct names node's kind in those two messages.
          template <typename Abstract, typename N>
          void
          value_type_base (N* node,
                           bool redefined,
                           IdentifierPtr const& id,
                           char const* construct)
          {
            clause (
              id, value_type_inheritance,
              [&] (SemanticGraph::ScopedName const& from,
                   SemanticGraph::Name const& name)
              {
                SemanticGraph::ValueType& base (
                  resolve<SemanticGraph::ValueType> (
                    from, name, Flags::defined));

                check_inheritance (node->inherits_begin (),
                                   node->inherits_end (),
                                   base);

                acyclic (node, base, redefined);

                bool abstract_base (
                  dynamic_cast<SemanticGraph::AbstractValueType*> (&base) !=
                  0);

                if (dynamic_cast<Abstract*> (node) != 0)
                {
                  if (!abstract_base)
                  {
                    std::cerr << "abstract " << construct << " `"
                              << node->name ()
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
                            << construct << " `" << node->name () << "'"
                            << std::endl;
                  return;
                }

                inherit (node, base);
              });
          }

          // A supported interface: defined and named once.
          template <typename N>
          void
          supports (N* node, IdentifierPtr const& id)
          {
            clause (
              id, interface_support,
              [&] (SemanticGraph::ScopedName const& from,
                   SemanticGraph::Name const& name)
              {
                SemanticGraph::Interface& i (
                  resolve<SemanticGraph::Interface> (
                    from, name, Flags::defined));

                check_support (node->supports_begin (),
                               node->supports_end (),
                               i);

                ctx.translation_unit.new_edge<SemanticGraph::Supports> (
                  *node, i);
                ctx.translation_unit.new_edge<SemanticGraph::Extends> (
                  *node, i);
              });
          }

          // An in parameter of a factory or finder, of a complete type.
          // kind names the declaration in the message about a parameter
          // type that is not a type. Without a node it only traces.
          void
          factory_parameter (SemanticGraph::TwoWayOperation* node,
                             IdentifierPtr const& type_id,
                             SimpleIdentifierPtr const& name_id,
                             char const* kind);

          // A raised exception of a factory or finder. Without a node it
          // only traces.
          void
          factory_raises (SemanticGraph::TwoWayOperation* node,
                          IdentifierPtr const& id);

        public:
          static DeclarationTexts const raises;

        private:
          static ClauseTexts const value_type_inheritance;
          static ClauseTexts const interface_support;
        };
      }
    }
  }
}

#endif
