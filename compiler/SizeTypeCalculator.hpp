#ifndef PENDRIC_SIZE_TYPE_CALCULATOR_HPP
#define PENDRIC_SIZE_TYPE_CALCULATOR_HPP

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

// Marks every struct and union of the unit with the bool "variable-size":
// true when its C++ mapping is of variable length (it holds, directly or
// through a nested struct or union, a string, a wide string, an unbounded
// sequence, an interface or a value type).
class SizeTypeCalculator
{
public:
  void
  calculate (Norvane::IDL2::SemanticGraph::TranslationUnit& u);
};

#endif
