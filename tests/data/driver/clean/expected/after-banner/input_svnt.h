#ifndef VANTO_GLUE_SESSION_INPUT_SVNT_H
#define VANTO_GLUE_SESSION_INPUT_SVNT_H

#include /**/ "kesto/pre.h"

#include "inputEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace M
{
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_INPUT_SVNT_H */

