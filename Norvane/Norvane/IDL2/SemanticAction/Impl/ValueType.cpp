/*
 * Builds abstract and concrete value type nodes and links them to their bases and supported
 * interfaces. A begin method must come first, since inherits and supports work on the node it
 * leaves behind. Scope handling is passed on to ScopeBase, and the checks on bases are left to
 * Resolution.
 */
#include "Norvane/IDL2/SemanticAction/Impl/ValueType.hpp"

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

        // An event type is a value type of the same abstractness, so a
        // value type declaration may reuse its node.

        void ValueType::
        begin_abstract_def (SimpleIdentifierPtr const& id)
        {
          trace ("abstract valuetype def ", id);
          // redefined is handed over along with node because inherits later passes both to the
          // base check.
          define_node<AbstractValueType> (ctx, id, node, redefined);
        }

        void ValueType::
        begin_abstract_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("abstract valuetype fwd ", id);
          // A forward declaration does not pass redefined, so the flag keeps its earlier value;
          // only the definition calls hand it over.
          mention_node<AbstractValueType> (ctx, id, node);
        }

        void ValueType::
        begin_concrete_def (SimpleIdentifierPtr const& id)
        {
          trace ("concrete valuetype def ", id);
          define_node<ConcreteValueType> (ctx, id, node, redefined);
        }

        void ValueType::
        begin_concrete_fwd (SimpleIdentifierPtr const& id)
        {
          trace ("concrete valuetype fwd ", id);
          mention_node<ConcreteValueType> (ctx, id, node);
        }

        void ValueType::
        inherits (IdentifierPtr const& id)
        {
          trace ("inherits ", id);

          // AbstractValueType is the template argument for abstract and concrete value types
          // alike; the node passed in is what tells the two apart.
          Resolution (ctx).value_type_base<AbstractValueType> (
            node, redefined, id, "valuetype");
        }

        void ValueType::
        supports (IdentifierPtr const& id)
        {
          trace ("supports ", id);

          Resolution (ctx).supports (node, id);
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
