#include "input_svnt.h"
#include "Cookies.h"
#include "vanto/Servant_Activator.h"
#include "vanto/Port_Activator_T.h"
#include "kesto/SString.h"

namespace M
{
}

