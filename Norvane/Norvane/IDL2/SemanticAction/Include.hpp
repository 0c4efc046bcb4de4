/*
 * Interface through which include directives are reported, with separate calls for the quoted and
 * the bracketed form.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_INCLUDE_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_INCLUDE_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class Include
      {
      public:
        virtual void
        quote (StringLiteralPtr const& s) = 0;

        virtual void
        bracket (StringLiteralPtr const& s) = 0;

        virtual void
        end () = 0;

      protected:
        // Protected, so outside code cannot delete an object through this interface.
        ~Include () {}
      };
    }
  }
}

#endif
