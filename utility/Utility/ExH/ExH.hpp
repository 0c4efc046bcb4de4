#ifndef UTILITY_EXH_EXH_HPP
#define UTILITY_EXH_EXH_HPP

#include "Utility/ExH/Compound.hpp"
#include "Utility/ExH/Logic/DescriptiveException.hpp"
#include "Utility/ExH/System/DescriptiveException.hpp"

#endif
