/*
 * Declares the action for value type factories. One object serves one factory after another, with
 * node marking the one that parameter and raises add to.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_VALUE_TYPE_FACTORY_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_VALUE_TYPE_FACTORY_HPP

#include "Norvane/IDL2/SemanticAction/ValueTypeFactory.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // A factory of the value type whose body is open: it returns that
        // value type and takes in parameters only.
        class ValueTypeFactory : public SemanticAction::ValueTypeFactory,
                                 public Base
        {
        public:
          explicit
          ValueTypeFactory (Context& c);

          virtual void
          name (SimpleIdentifierPtr const& id);

          // There is no direction argument, unlike in Operation::parameter, because factory
          // parameters are in parameters only.
          virtual void
          parameter (IdentifierPtr const& type_id,
                     SimpleIdentifierPtr const& name_id);

          virtual void
          raises (IdentifierPtr const& id);

          virtual
          ~ValueTypeFactory ();

        private:
          // Null until name succeeds. The node is created through the translation unit, and this
          // class does not delete it.
          SemanticGraph::ValueTypeFactory* node;
        };
      }
    }
  }
}

#endif
