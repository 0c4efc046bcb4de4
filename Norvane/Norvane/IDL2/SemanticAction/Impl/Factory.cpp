/*
 * Builds the whole set of IDL2 actions around one context and hands them out by reference. The
 * constructor first makes the context, then the actions, and last fills the translation unit with
 * what parsing relies on. After that the accessors do no work: each returns the same member on
 * every call, so what an action remembers between callbacks is still there when it is fetched
 * again.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Factory.hpp"

#include "Norvane/IDL2/SemanticAction/Impl/Fundamental.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Members are initialised in the order the class declares them, whatever the order of this
        // list. Since ctx is declared ahead of the actions, it is complete when they receive it.
        Factory::
        Factory (CompilerElements::Context& context,
                 Diagnostic::Stream&,
                 SemanticGraph::TranslationUnit& tu)
            : ctx (context.get ("trace-semantic-action", false), tu),
              attribute_action (ctx),
              enum_action (ctx),
              exception_action (ctx),
              include_action (ctx),
              interface_action (ctx),
              member_action (ctx),
              module_action (ctx),
              native_action (ctx),
              operation_action (ctx),
              struct_action (ctx),
              typedef_action (ctx),
              type_id_action (ctx),
              type_prefix_action (ctx),
              union_action (ctx),
              value_type_action (ctx),
              value_type_factory_action (ctx),
              value_type_member_action (ctx)
        {
          // Sets ctx.region and ctx.scope, which the actions need for their first declaration. It
          // can run after they are built because they share ctx and read the scope when a callback
          // arrives, as Enum::begin does.
          prepare_translation_unit (ctx);
        }

        Factory::
        ~Factory ()
        {
        }

        SemanticAction::Attribute& Factory::
        attribute ()
        {
          return attribute_action;
        }

        // The trailing underscore is needed because enum is a C++ keyword; struct_, typedef_ and
        // union_ have it for the same reason.
        SemanticAction::Enum& Factory::
        enum_ ()
        {
          return enum_action;
        }

        SemanticAction::Exception& Factory::
        exception ()
        {
          return exception_action;
        }

        SemanticAction::Include& Factory::
        include ()
        {
          return include_action;
        }

        SemanticAction::Interface& Factory::
        interface ()
        {
          return interface_action;
        }

        SemanticAction::Member& Factory::
        member ()
        {
          return member_action;
        }

        SemanticAction::Module& Factory::
        module ()
        {
          return module_action;
        }

        SemanticAction::Native& Factory::
        native ()
        {
          return native_action;
        }

        // The reference stays valid for as long as the factory lives, and the caller must not
        // delete it.
        SemanticAction::Operation& Factory::
        operation ()
        {
          return operation_action;
        }

        SemanticAction::Struct& Factory::
        struct_ ()
        {
          return struct_action;
        }

        SemanticAction::Typedef& Factory::
        typedef_ ()
        {
          return typedef_action;
        }

        SemanticAction::TypeId& Factory::
        type_id ()
        {
          return type_id_action;
        }

        SemanticAction::TypePrefix& Factory::
        type_prefix ()
        {
          return type_prefix_action;
        }

        SemanticAction::Union& Factory::
        union_ ()
        {
          return union_action;
        }

        SemanticAction::ValueType& Factory::
        value_type ()
        {
          return value_type_action;
        }

        SemanticAction::ValueTypeFactory& Factory::
        value_type_factory ()
        {
          return value_type_factory_action;
        }

        SemanticAction::ValueTypeMember& Factory::
        value_type_member ()
        {
          return value_type_member_action;
        }
      }
    }
  }
}
