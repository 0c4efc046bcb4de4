#ifndef PENDRIC_EXECUTOR_MAPPING_COLLECTION_HPP
#define PENDRIC_EXECUTOR_MAPPING_COLLECTION_HPP

#include "ExecutorMapping/Context.hpp"

namespace ExecutorMapping
{
  // Fills ctx with what needs executors: by default what the compositions
  // of the principal region and of every region it includes lead to; with
  // force_all every home, component and unconstrained interface that the
  // principal region defines, with what they lead to, and no composition.
  // A component, home or interface is left out when the unit already
  // declares one of the executor names written for it.
  void
  collect (Context& ctx, bool force_all);
}

#endif
