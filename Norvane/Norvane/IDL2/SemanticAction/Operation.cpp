/*
 * Prints parameter directions as their IDL keywords.
 */
#include "Norvane/IDL2/SemanticAction/Operation.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace
      {
        // Indexed by the enum value, so the order must match Direction: 0 is in, 1 out, 2 inout.
        char const* const labels[] = {"in", "out", "inout"};
      }

      std::ostream&
      operator<< (std::ostream& o, Operation::Direction::Value d)
      {
        // A value outside the enum is printed as a number instead of indexing past the table.
        if (d < Operation::Direction::in || d > Operation::Direction::inout)
          return o << static_cast<int> (d);

        return o << labels[d];
      }
    }
  }
}
