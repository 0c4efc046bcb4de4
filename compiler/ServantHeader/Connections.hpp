#ifndef PENDRIC_SERVANT_HEADER_CONNECTIONS_HPP
#define PENDRIC_SERVANT_HEADER_CONNECTIONS_HPP

#include <ostream>

#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace ServantHeader
{
  // The operations that connect a port, declared alike in a component's
  // context and in its servant. type prints, through the port's Belongs
  // edge, the scoped name of the port's type for a receptacle and that of
  // its event type's consumer interface for an event source.

  // connect_{p} and disconnect_{p} of a receptacle; parameter follows the
  // type of connect's argument.
  void
  declare_connection (std::ostream& os,
                      Norvane::IDL2::Traversal::Belongs& type,
                      Norvane::IDL3::SemanticGraph::SingleUser& p,
                      char const* parameter);

  void
  declare_connection (std::ostream& os,
                      Norvane::IDL2::Traversal::Belongs& type,
                      Norvane::IDL3::SemanticGraph::MultiUser& p,
                      char const* parameter);

  // connect_{p} and disconnect_{p} of an emits port.
  void
  declare_connection (std::ostream& os,
                      Norvane::IDL2::Traversal::Belongs& type,
                      Norvane::IDL3::SemanticGraph::Emitter& p);

  // subscribe_{p}, subscribe_{p}_generic and unsubscribe_{p} of a
  // publishes port.
  void
  declare_connection (std::ostream& os,
                      Norvane::IDL2::Traversal::Belongs& type,
                      Norvane::IDL3::SemanticGraph::Publisher& p);
}

#endif
