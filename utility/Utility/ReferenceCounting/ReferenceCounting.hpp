#ifndef UTILITY_REFERENCE_COUNTING_REFERENCE_COUNTING_HPP
#define UTILITY_REFERENCE_COUNTING_REFERENCE_COUNTING_HPP

#include "Utility/ReferenceCounting/Interface.hpp"
#include "Utility/ReferenceCounting/DefaultImpl.hpp"
#include "Utility/ReferenceCounting/StrictPtr.hpp"

#endif
