#include "no-composition_exec.h"
#include "vanto/VANTO_common.h"

namespace Park
{
}

