#include "foo_impl.hpp"
#include "vanto/VANTO_common.h"

namespace N
{
}

