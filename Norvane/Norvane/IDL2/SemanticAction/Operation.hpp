/*
 * Interface for reporting an operation piece by piece: its one-way or two-way kind, result type,
 * name, parameters and exceptions. It has no end call.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_OPERATION_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_OPERATION_HPP

#include <ostream>

#include "Norvane/IDL2/SemanticAction/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      class Operation
      {
      public:
        struct Direction
        {
          // The values index the label table in Operation.cpp, so a new or moved enumerator needs
          // the same change there and in its range check.
          enum Value
          {
            in,
            out,
            inout
          };
        };

        virtual void
        one_way () = 0;

        virtual void
        two_way () = 0;

        virtual void
        type (IdentifierPtr const& id) = 0;

        virtual void
        name (SimpleIdentifierPtr const& id) = 0;

        virtual void
        parameter (Direction::Value direction,
                   IdentifierPtr const& type,
                   SimpleIdentifierPtr const& name) = 0;

        virtual void
        raises (IdentifierPtr const& id) = 0;

      protected:
        ~Operation () {}
      };

      // Writes "in", "out" or "inout".
      std::ostream&
      operator<< (std::ostream& o, Operation::Direction::Value d);
    }
  }
}

#endif
