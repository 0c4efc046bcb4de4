#ifndef VANTO_GLUE_SESSION_NO_COMPOSITION_SVNT_H
#define VANTO_GLUE_SESSION_NO_COMPOSITION_SVNT_H

#include /**/ "kesto/pre.h"

#include "no-compositionEC.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "vanto/Container_Base.h"
#include "vanto/Context_Impl_T.h"
#include "vanto/Servant_Impl_T.h"
#include "vanto/Home_Servant_Impl_T.h"
#include "kesto/Active_Map_Manager_T.h"

namespace Park
{
}

#include /**/ "kesto/post.h"

#endif /* VANTO_GLUE_SESSION_NO_COMPOSITION_SVNT_H */

