/*
 * Handles interface definitions, forward declarations and inheritance clauses. A definition
 * records its kind and obtains its node through define_node; a forward declaration goes through
 * mention_node. The inherits callback then resolves one base at a time, tests it against the
 * recorded kind and links it to the node. It therefore depends on a begin call for a definition
 * having come first.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Interface.hpp"

#include "Norvane/IDL2/SemanticAction/Impl/Resolution.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        namespace
        {
          // The texts are matched to the fields of ClauseTexts by position, so their order must
          // follow that type.
          ClauseTexts const inheritance = {
            "inheritance",
            "interface",
            "attempt to inherit from forward-declared interface ",
            "inheritance from forward-declared interface is illegal",
            "directly inheriting from interface '"};
        }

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

        void Interface::
        begin_abstract_def (SimpleIdentifierPtr const& id)
        {
          trace ("abstract interface def ", id);
          // Stored for inherits, which is called later and has no other record of how the
          // definition was introduced.
          kind = Kind::abstract;
          define_node<AbstractInterface> (ctx, id, node, redefined);
        }

        void Interface::
        begin_abstract_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("abstract interface fwd ", id);
          // Neither kind nor redefined is touched here, as both are read in inherits, which
          // belongs to a definition.
          mention_node<AbstractInterface> (ctx, id, node);
        }

        void Interface::
        begin_local_def (SimpleIdentifierPtr const& id)
        {
          trace ("local interface def ", id);
          kind = Kind::local;
          define_node<LocalInterface> (ctx, id, node, redefined);
        }

        void Interface::
        begin_local_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("local interface fwd ", id);
          mention_node<LocalInterface> (ctx, id, node);
        }

        void Interface::
        begin_unconstrained_def (SimpleIdentifierPtr const& id)
        {
          trace ("unconstrained interface def ", id);
          kind = Kind::unconstrained;
          define_node<UnconstrainedInterface> (ctx, id, node, redefined);
        }

        void Interface::
        begin_unconstrained_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("unconstrained interface fwd ", id);
          mention_node<UnconstrainedInterface> (ctx, id, node);
        }

        void Interface::
        inherits (IdentifierPtr const& id)
        {
          trace (" inherits ", id);

          Resolution r (ctx);

          r.clause (
            id, inheritance,
            [&] (ScopedName const& from, Name const& name)
            {
              // Flags::defined asks for an interface that already has its definition, so one that
              // is only forward-declared does not qualify as a base.
              SemanticGraph::Interface& base (
                resolve<SemanticGraph::Interface> (
                  from, name, Flags::defined));

              // Stays false unless the case for the current kind admits the base, so a kind added
              // without a case would reject every base.
              bool accepted (false);

              switch (kind)
              {
              // An abstract interface may inherit from abstract ones and no others.
              case Kind::abstract:
                {
                  accepted = dynamic_cast<AbstractInterface*> (&base) != 0;
                  break;
                }
              // For an unconstrained interface with a local base both casts give null, accepted
              // stays false, and WrongType is thrown with the base's scoped name.
              case Kind::unconstrained:
                {
                  accepted =
                    dynamic_cast<UnconstrainedInterface*> (&base) != 0 ||
                    dynamic_cast<AbstractInterface*> (&base) != 0;
                  break;
                }
              // A local interface may have a base of any kind, so no cast is needed.
              case Kind::local:
                {
                  accepted = true;
                  break;
                }
              }

              if (!accepted) throw WrongType (base.scoped_name ());

              // Compares the base with those the node already has. In "interface C : A, A" the
              // first A meets an empty list when C is new, and the second meets the A just added.
              // Calling inherit before this check would make a base clash with itself.
              check_inheritance (node->inherits_begin (),
                                 node->inherits_end (),
                                 base);

              // Must also come before inherit, so that a base leading back to this interface is
              // refused before the link is made.
              r.acyclic (node, base, redefined);
              r.inherit (node, base);
            });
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
