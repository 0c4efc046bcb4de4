#include "foo_exec.h"
#include "vanto/VANTO_common.h"

namespace N
{
}

