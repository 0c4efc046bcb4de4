/*
 * Gathers the action interfaces for the IDL constructs behind one abstract object. Code that
 * drives the actions can depend on this class alone: each accessor is pure virtual and returns an
 * interface by reference, so the concrete classes stay out of sight and callers have no null
 * result to test. Including this header also brings in the interfaces themselves.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_FACTORY_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_FACTORY_HPP

#include "Norvane/IDL2/SemanticAction/Attribute.hpp"
#include "Norvane/IDL2/SemanticAction/Enum.hpp"
#include "Norvane/IDL2/SemanticAction/Exception.hpp"
#include "Norvane/IDL2/SemanticAction/Include.hpp"
#include "Norvane/IDL2/SemanticAction/Interface.hpp"
#include "Norvane/IDL2/SemanticAction/Member.hpp"
#include "Norvane/IDL2/SemanticAction/Module.hpp"
#include "Norvane/IDL2/SemanticAction/Native.hpp"
#include "Norvane/IDL2/SemanticAction/Operation.hpp"
#include "Norvane/IDL2/SemanticAction/Struct.hpp"
#include "Norvane/IDL2/SemanticAction/Typedef.hpp"
#include "Norvane/IDL2/SemanticAction/TypeId.hpp"
#include "Norvane/IDL2/SemanticAction/TypePrefix.hpp"
#include "Norvane/IDL2/SemanticAction/Union.hpp"
#include "Norvane/IDL2/SemanticAction/ValueType.hpp"
#include "Norvane/IDL2/SemanticAction/ValueTypeFactory.hpp"
#include "Norvane/IDL2/SemanticAction/ValueTypeMember.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      // Hands out the one action object of each construct; every accessor
      // returns the same object for the factory's whole life.
      class Factory
      {
      public:
        // Public and virtual, so a concrete factory can be deleted through this type; Attribute,
        // Enum and Exception protect their destructors, so a caller cannot delete what those
        // accessors return.
        virtual
        ~Factory () {}

        virtual Attribute&
        attribute () = 0;

        // The trailing underscore keeps the name clear of the C++ keyword, as in struct_, typedef_
        // and union_.
        virtual Enum&
        enum_ () = 0;

        virtual Exception&
        exception () = 0;

        virtual Include&
        include () = 0;

        virtual Interface&
        interface () = 0;

        virtual Member&
        member () = 0;

        virtual Module&
        module () = 0;

        virtual Native&
        native () = 0;

        virtual Operation&
        operation () = 0;

        virtual Struct&
        struct_ () = 0;

        virtual Typedef&
        typedef_ () = 0;

        virtual TypeId&
        type_id () = 0;

        virtual TypePrefix&
        type_prefix () = 0;

        virtual Union&
        union_ () = 0;

        virtual ValueType&
        value_type () = 0;

        virtual ValueTypeFactory&
        value_type_factory () = 0;

        virtual ValueTypeMember&
        value_type_member () = 0;
      };
    }
  }
}

#endif
