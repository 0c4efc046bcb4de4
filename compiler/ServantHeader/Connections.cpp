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
    os << "virtual void" << endl
       << "connect_" << p.name () << " (" << endl;
    type.traverse (p.belongs ());
    os << "_ptr" << parameter << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {ALREADY_CONNECTED, INVALID_CONNECTION});

    os << "virtual ";
    type.traverse (p.belongs ());
    os << "_ptr" << endl
       << "disconnect_" << p.name () << " (" << endl
       << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {NO_CONNECTION});
  }

  void
  declare_connection (std::ostream& os,
                      TR::Belongs& type,
                      SG3::MultiUser& p,
                      char const* parameter)
  {
    os << "virtual ::Components::Cookie *" << endl
       << "connect_" << p.name () << " (" << endl;
    type.traverse (p.belongs ());
    os << "_ptr" << parameter << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {EXCEEDED_CONNECTION_LIMIT, INVALID_CONNECTION});

    os << "virtual ";
    type.traverse (p.belongs ());
    os << "_ptr" << endl
       << "disconnect_" << p.name () << " (" << endl
       << "::Components::Cookie * ck" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {INVALID_CONNECTION});
  }

  void
  declare_connection (std::ostream& os, TR::Belongs& type, SG3::Emitter& p)
  {
    os << "virtual void" << endl
       << "connect_" << p.name () << " (" << endl;
    type.traverse (p.belongs ());
    os << "Consumer_ptr c" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {ALREADY_CONNECTED});

    os << "virtual ";
    type.traverse (p.belongs ());
    os << "Consumer_ptr" << endl
       << "disconnect_" << p.name () << " (" << endl
       << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {NO_CONNECTION});
  }

  void
  declare_connection (std::ostream& os, TR::Belongs& type, SG3::Publisher& p)
  {
    os << "virtual " << lit (COOKIE) << " *" << endl
       << "subscribe_" << p.name () << " (" << endl;
    type.traverse (p.belongs ());
    os << "Consumer_ptr c" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {EXCEEDED_CONNECTION_LIMIT});

    os << "// VANTO-specific." << endl
       << lit (COOKIE) << " *" << endl
       << "subscribe_" << p.name () << "_generic (" << endl
       << lit (EVENT_CONSUMER_BASE) << "_ptr c" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {EXCEEDED_CONNECTION_LIMIT});

    os << "virtual ";
    type.traverse (p.belongs ());
    os << "Consumer_ptr" << endl
       << "unsubscribe_" << p.name () << " (" << endl
       << lit (COOKIE) << " *ck" << endl
       << lit (ENV_ARG_DECL_WITH_DEFAULTS) << ")" << endl;
    throws (os, {INVALID_CONNECTION});
  }
}
