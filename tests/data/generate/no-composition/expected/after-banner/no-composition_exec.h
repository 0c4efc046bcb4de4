#ifndef VANTO_NO_COMPOSITION_EXEC_H
#define VANTO_NO_COMPOSITION_EXEC_H

#include /**/ "kesto/pre.h"

#include "no-composition_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "no-composition_exec_export.h"
#include "lumo/LocalObject.h"

namespace Park
{
}

#include /**/ "kesto/post.h"

#endif /* VANTO_NO_COMPOSITION_EXEC_H */

