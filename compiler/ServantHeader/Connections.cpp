/*
 * Writes the declarations that connect a port to a peer and disconnect it again, with one overload
 * for each kind of port. The peer's type name is printed by walking the port's Belongs edge in the
 * middle of the text, so the traverser behind type must write to the same stream as os, or the
 * name would land elsewhere. Nothing is kept between calls.
 */
#include "ServantHeader/Connections.hpp"

#include "ServantHeader/Common.hpp"

using std::endl;

namespace ServantHeader
{
  void
  declare_connection (std::ostream& os,
                      TR::Belongs& type,
                      SG3::SingleUser& p,
                      char const* parameter)
  {
    // For a port log of type ::M::Log and the parameter " c", the argument reads ::M::Log_ptr c.
    // The environment literal follows without a comma, so it must bring its own if it adds a
    // parameter.
    os << "virtual void\n"
          "connect_" << p.name () << " (\n";
    type.traverse (p.belongs ());
    os << "_ptr" << parameter << '\n'
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {ALREADY_CONNECTED, INVALID_CONNECTION});

    // With at most one connection there is nothing to choose, so disconnect takes no argument for
    // it.
    os << "virtual ";
    type.traverse (p.belongs ());
    os << "_ptr\n"
          "disconnect_" << p.name () << " (\n"
       << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {NO_CONNECTION});
  }

  void
  declare_connection (std::ostream& os,
                      TR::Belongs& type,
                      SG3::MultiUser& p,
                      char const* parameter)
  {
    // The cookie returned here is what disconnect takes below to pick one connection out of
    // several.
    os << "virtual ::Components::Cookie *\n"
          "connect_" << p.name () << " (\n";
    type.traverse (p.belongs ());
    os << "_ptr" << parameter << '\n'
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {EXCEEDED_CONNECTION_LIMIT, INVALID_CONNECTION});

    os << "virtual ";
    type.traverse (p.belongs ());
    os << "_ptr\n"
          "disconnect_" << p.name () << " (\n"
          "::Components::Cookie * ck\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {INVALID_CONNECTION});
  }

  void
  declare_connection (std::ostream& os, TR::Belongs& type, SG3::Emitter& p)
  {
    os << "virtual void\n"
          "connect_" << p.name () << " (\n";
    type.traverse (p.belongs ());
    os << "_ptr c\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {ALREADY_CONNECTED});

    os << "virtual ";
    type.traverse (p.belongs ());
    os << "_ptr\n"
          "disconnect_" << p.name () << " (\n"
       << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {NO_CONNECTION});
  }

  void
  declare_connection (std::ostream& os, TR::Belongs& type, SG3::Publisher& p)
  {
    os << "virtual " << lit (COOKIE) << " *\n"
          "subscribe_" << p.name () << " (\n";
    type.traverse (p.belongs ());
    os << "_ptr c\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {EXCEEDED_CONNECTION_LIMIT});

    // Takes the base type of all consumers, where the operation above takes the consumer interface
    // of this port's event type.
    os << "// VANTO-specific.\n"
       << lit (COOKIE) << " *\n"
          "subscribe_" << p.name () << "_generic (\n"
       << lit (EVENT_CONSUMER_BASE) << "_ptr c\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {EXCEEDED_CONNECTION_LIMIT});

    os << "virtual ";
    type.traverse (p.belongs ());
    os << "_ptr\n"
          "unsubscribe_" << p.name () << " (\n"
       << lit (COOKIE) << " *ck\n"
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")\n";
    throws (os, {INVALID_CONNECTION});
  }
}
