/*
 * Abstract callbacks for one attribute declaration: the access mode, the type, the name, then the
 * exceptions for reading and writing.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_ATTRIBUTE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_ATTRIBUTE_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class Attribute
      {
      public:
        virtual void
        begin_ro () = 0;

        virtual void
        begin_rw () = 0;

        virtual void
        type (IdentifierPtr const& id) = 0;

        virtual void
        name (SimpleIdentifierPtr const& id) = 0;

        virtual void
        get_raises (IdentifierPtr const& id) = 0;

        virtual void
        set_raises (IdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        // Protected and non-virtual, so an implementation cannot be deleted through a pointer to
        // this interface.
        ~Attribute () {}
      };
    }
  }
}

#endif
