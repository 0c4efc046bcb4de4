/*
 * Interface for reporting typedefs: one begin call gives the type, then declarator is called for
 * each new name.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_TYPEDEF_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_TYPEDEF_HPP

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class Typedef
      {
      public:
        virtual void
        begin (IdentifierPtr const& id) = 0;

        virtual void
        begin_seq (IdentifierPtr const& id) = 0;

        // Neither this call nor its wide counterpart takes the bound.
        virtual void
        begin_bounded_string () = 0;

        virtual void
        begin_bounded_wstring () = 0;

        virtual void
        declarator (SimpleIdentifierPtr const& id) = 0;

        virtual void
        end () = 0;

      protected:
        ~Typedef () {}
      };
    }
  }
}

#endif
