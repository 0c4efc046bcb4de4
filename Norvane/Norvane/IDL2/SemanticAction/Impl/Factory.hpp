/*
 * Declares the object a parser asks for its semantic actions. The actions are plain members,
 * created and destroyed with the factory, and they work on one common context. Callers see the
 * abstract action types, so a derived factory can override an accessor and supply a different
 * action. The abstract factory is a virtual base, which leaves a derived class with a single copy
 * of it even when it is also reached by another path.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_FACTORY_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_FACTORY_HPP

#include "Norvane/CompilerElements/Context.hpp"
#include "Norvane/CompilerElements/Diagnostic.hpp"

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL2/SemanticAction/Factory.hpp"

#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Attribute.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Enum.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Exception.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Include.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Interface.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Member.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Module.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Native.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Operation.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Struct.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Typedef.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/TypeId.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/TypePrefix.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Union.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/ValueType.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/ValueTypeFactory.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/ValueTypeMember.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Owns the action context and one action object per IDL2 construct,
        // and puts the built-in types and the principal region into the
        // graph before anything is parsed. The trace flag comes from the
        // compile context's "trace-semantic-action" (false when absent);
        // neither the compile context nor the stream is kept.
        class Factory : public virtual SemanticAction::Factory
        {
        public:
          // Construction already changes tu: on return it holds the built-in types and an empty
          // principal root. Use one factory for a translation unit, because a second would add all
          // of these nodes again.
          Factory (CompilerElements::Context& context,
                   Diagnostic::Stream& dout,
                   SemanticGraph::TranslationUnit& tu);

          virtual
          ~Factory ();

          virtual SemanticAction::Attribute&
          attribute ();

          // Reusing one action for all enums works because begin replaces the node left by the
          // enum before. The same holds for the exception action.
          virtual SemanticAction::Enum&
          enum_ ();

          virtual SemanticAction::Exception&
          exception ();

          // Overriding this accessor changes what the parser gets, but include_action below is
          // still constructed as part of this base.
          virtual SemanticAction::Include&
          include ();

          virtual SemanticAction::Interface&
          interface ();

          // The action keeps the type of the current declaration between callbacks, so two member
          // declarations cannot be handled through it at the same time.
          virtual SemanticAction::Member&
          member ();

          virtual SemanticAction::Module&
          module ();

          virtual SemanticAction::Native&
          native ();

          virtual SemanticAction::Operation&
          operation ();

          virtual SemanticAction::Struct&
          struct_ ();

          virtual SemanticAction::Typedef&
          typedef_ ();

          virtual SemanticAction::TypeId&
          type_id ();

          virtual SemanticAction::TypePrefix&
          type_prefix ();

          virtual SemanticAction::Union&
          union_ ();

          virtual SemanticAction::ValueType&
          value_type ();

          virtual SemanticAction::ValueTypeFactory&
          value_type_factory ();

          virtual SemanticAction::ValueTypeMember&
          value_type_member ();

        private:
          // Copying is closed to callers. An action holds on to the context it was built with, as
          // Include does by reference, so memberwise copies would still work on the source
          // factory's ctx.
          Factory (Factory const&);
          Factory& operator= (Factory const&);

        protected:
          // The state every action object of this factory shares, also
          // those of the levels above.
          Context ctx;

        private:
          // The actions must stay below ctx. Declared above it, they would be handed a context
          // that is not yet constructed, and on destruction they would outlive it.
          Impl::Attribute attribute_action;
          Impl::Enum enum_action;
          Impl::Exception exception_action;
          Impl::Include include_action;
          // Remembers the kind of the interface being defined, which decides the bases that its
          // inheritance clause may name.
          Impl::Interface interface_action;
          Impl::Member member_action;
          Impl::Module module_action;
          Impl::Native native_action;
          Impl::Operation operation_action;
          Impl::Struct struct_action;
          Impl::Typedef typedef_action;
          Impl::TypeId type_id_action;
          Impl::TypePrefix type_prefix_action;
          Impl::Union union_action;
          Impl::ValueType value_type_action;
          Impl::ValueTypeFactory value_type_factory_action;
          Impl::ValueTypeMember value_type_member_action;
        };
      }
    }
  }
}

#endif
