#ifndef PENDRIC_EXECUTOR_MAPPING_EMISSION_HPP
#define PENDRIC_EXECUTOR_MAPPING_EMISSION_HPP

#include <ostream>

#include "CodeGenerationKit/CommandLine.hpp"

#include "ExecutorMapping/Context.hpp"

namespace ExecutorMapping
{
  // Writes the mapping below its head lines for what ctx holds: the
  // principal region's include lines and, in the order of the graph, the
  // executors of every collected declaration, as bare text for the IDL
  // filter to lay out.
  void
  emit (Context& ctx, CommandLine const& cl, std::ostream& os);
}

#endif
