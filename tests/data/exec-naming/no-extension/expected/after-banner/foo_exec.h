#ifndef VANTO_FOO_EXEC_H
#define VANTO_FOO_EXEC_H

#include /**/ "kesto/pre.h"

#include "foo_svnt.h"

#if !defined (KESTO_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* KESTO_LACKS_PRAGMA_ONCE */

#include "foo_exec_export.h"
#include "lumo/LocalObject.h"

namespace N
{
}

#include /**/ "kesto/post.h"

#endif /* VANTO_FOO_EXEC_H */

