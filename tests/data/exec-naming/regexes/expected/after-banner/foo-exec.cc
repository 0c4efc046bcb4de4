#include "foo-exec.hh"
#include "vanto/VANTO_common.h"

namespace N
{
}

