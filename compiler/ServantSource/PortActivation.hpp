#ifndef PENDRIC_SERVANT_SOURCE_PORT_ACTIVATION_HPP
#define PENDRIC_SERVANT_SOURCE_PORT_ACTIVATION_HPP

// What provide_{p}_i of a facet and get_consumer_{p}_i of an event sink
// share: the lookup of the port's reference and, past the type of its
// activator, the activation that makes the reference.

#include <functional>
#include <ostream>

#include "ServantSource/Common.hpp"

namespace ServantSource
{
  // From the signature of component's operation to the opening of the
  // activator's type: the operation's name is operation, then the port
  // name n, then "_i"; it returns a reference of type result, which the
  // servant's function lookup looks up first.
  void
  port_lookup (std::ostream& os,
               SG::SimpleName const& component,
               char const* result,
               char const* operation,
               SG::SimpleName const& n,
               char const* lookup);

  // From the end of the activator's type to the check of the reference:
  // the activator of port n, of kind ("Facet" or "Sink"), takes executor.
  // nil writes the type whose nil reference a failure returns, repo_id
  // the port type's repository id.
  void
  port_activation (std::ostream& os,
                   SG::SimpleName const& n,
                   char const* kind,
                   char const* executor,
                   std::function<void ()> const& nil,
                   std::function<void ()> const& repo_id);
}

#endif
