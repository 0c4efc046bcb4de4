#include "ServantSource/Servant.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

namespace ServantSource
{
  namespace SG = Norvane::IDL2::SemanticGraph;
  namespace SG3 = Norvane::IDL3::SemanticGraph;

  using namespace Text;

  ServantEmitter::
  ServantEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void ServantEmitter::
  pre (SG3::Component&)
  {
  }

  void ServantEmitter::
  post (SG3::Component&)
  {
  }

  void ServantEmitter::
  emit_receptacles (SG3::Component& c)
  {
    UsesEmitter uses (ctx, c);
    ComponentClosure closure (uses);
    closure.traverse (c);
  }


  ServantEmitter::UsesEmitter::
  UsesEmitter (Context& c, SG3::Component& comp)
      : EmitterBase (c), type_name_emitter (c.os), scope (comp)
  {
    type_name.node_traverser (type_name_emitter);
  }

  void ServantEmitter::UsesEmitter::
  traverse (SG3::SingleUser& u)
  {
    SG::SimpleName C (scope.name ());
    SG::SimpleName p (u.name ());

    os << "void" << std::endl
       << C << "_Servant::connect_" << p << " (" << std::endl;
    belongs (u, type_name);
    os << "_ptr c" << std::endl
       << ENV_ARG_DECL << ")" << std::endl
       << THROW_SPEC << std::endl
       << SYSTEM_EXCEPTION << "," << std::endl
       << ALREADY_CONNECTED << "," << std::endl
       << INVALID_CONNECTION << "))" << std::endl
       << "{" << "this->context_->connect_" << p << " (" << std::endl
       << "c" << std::endl
       << ENV_ARG_PARAMETER << ");" << std::endl
       << "}";

    belongs (u, type_name);
    os << "_ptr" << std::endl
       << C << "_Servant::disconnect_" << p << " (" << std::endl
       << ENV_SINGLE_ARG_DECL << ")" << std::endl
       << THROW_SPEC << std::endl
       << SYSTEM_EXCEPTION << "," << std::endl
       << NO_CONNECTION << "))" << std::endl
       << "{" << "return this->context_->disconnect_" << p << " ("
       << std::endl
       << ENV_SINGLE_ARG_PARAMETER << ");" << std::endl
       << "}";

    belongs (u, type_name);
    os << "_ptr" << std::endl
       << C << "_Servant::get_connection_" << p << " (" << std::endl
       << ENV_SINGLE_ARG_DECL << ")" << std::endl
       << THROW_SPEC_SYSTEM << std::endl
       << "{" << "return this->context_->get_connection_" << p << " ("
       << std::endl
       << ENV_SINGLE_ARG_PARAMETER << ");" << std::endl
       << "}";
  }

  void ServantEmitter::UsesEmitter::
  traverse (SG3::MultiUser& u)
  {
    SG::SimpleName C (scope.name ());
    SG::SimpleName p (u.name ());

    os << COOKIE << " *" << std::endl
       << C << "_Servant::connect_" << p << " (" << std::endl;
    belongs (u, type_name);
    os << "_ptr c" << std::endl
       << ENV_ARG_DECL << ")" << std::endl
       << THROW_SPEC << std::endl
       << SYSTEM_EXCEPTION << "," << std::endl
       << EXCEEDED_CONNECTION_LIMIT << "," << std::endl
       << INVALID_CONNECTION << "))" << std::endl
       << "{" << "return this->context_->connect_" << p << " (" << std::endl
       << "c" << std::endl
       << ENV_ARG_PARAMETER << ");" << std::endl
       << "}";

    belongs (u, type_name);
    os << "_ptr" << std::endl
       << C << "_Servant::disconnect_" << p << " (" << std::endl
       << COOKIE << " * ck" << std::endl
       << ENV_ARG_DECL << ")" << std::endl
       << THROW_SPEC << std::endl
       << SYSTEM_EXCEPTION << "," << std::endl
       << INVALID_CONNECTION << "))" << std::endl
       << "{" << "return this->context_->disconnect_" << p << " ("
       << std::endl
       << "ck" << std::endl
       << ENV_ARG_PARAMETER << ");" << std::endl
       << "}";

    os << u.scoped_name () << "Connections *" << std::endl
       << C << "_Servant::get_connections_" << p << " (" << std::endl
       << ENV_SINGLE_ARG_DECL << ")" << std::endl
       << THROW_SPEC_SYSTEM << std::endl
       << "{" << "return this->context_->get_connections_" << p << " ("
       << std::endl
       << ENV_SINGLE_ARG_PARAMETER << ");" << std::endl
       << "}";
  }
}
