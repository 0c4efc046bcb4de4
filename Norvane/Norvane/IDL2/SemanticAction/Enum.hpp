/*
 * Abstract callbacks for an enum declaration: begin takes the enum's name, enumerator takes one
 * identifier per call, and end closes the declaration.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_ENUM_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_ENUM_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class Enum
      {
      public:
        virtual void
        begin (SimpleIdentifierPtr const& id) = 0;

        virtual void
        enumerator (SimpleIdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        ~Enum () {}
      };
    }
  }
}

#endif
