#ifndef NORVANE_IDL2_SEMANTIC_ACTION_ELEMENTS_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_ELEMENTS_HPP

// The token arguments of every action operation.
#include "Norvane/IDL2/Token.hpp"

#endif
