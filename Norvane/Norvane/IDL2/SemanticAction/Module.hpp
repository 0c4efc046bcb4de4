/*
 * Interface for reporting modules: begin carries the name, end closes the declaration, and Scope
 * supplies the calls around the body.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_MODULE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_MODULE_HPP

#include "Norvane/IDL2/SemanticAction/Scope.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class Module : public Scope
      {
      public:
        virtual void
        begin (SimpleIdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        ~Module () {}
      };
    }
  }
}

#endif
