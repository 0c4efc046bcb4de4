#include "ServantSource/Contexts.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

#include "ServantSource/Facets.hpp"

namespace ServantSource
{
  using namespace Text;

  // The operations of one port of the context class. T is the port's type,
  // E its event type's simple name; C the component whose context this is,
  // whatever component declares the port.
  class ContextEmitter::ContextPortsEmitter
    : public TR3::PortDataTemplate<SG3::SingleUser>,
      public TR3::PortDataTemplate<SG3::MultiUser>,
      public TR3::PortDataTemplate<SG3::Publisher>,
      public TR3::PortDataTemplate<SG3::Emitter>,
      public EmitterBase
  {
  public:
    ContextPortsEmitter (Context& c, SG3::Component& component)
        : EmitterBase (c),
          type_name_emitter (c.os),
          simple_type_name_emitter (c.os),
          scope (component)
    {
      type_name.node_traverser (type_name_emitter);
      simple_type_name.node_traverser (simple_type_name_emitter);
    }

    virtual void
    traverse (SG3::SingleUser& u)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (u.name ());

      // get_connection_{p}
      T (u); os << "_ptr" << std::endl;
      os << C << "_Context::get_connection_" << p << " (" << std::endl
         << ENV_SINGLE_ARG_DECL_NOT_USED << ")" << std::endl
         << THROW_SPEC_SYSTEM << std::endl
         << "{" << "return "; T (u); os << "::_duplicate (" << std::endl
         << "this->vanto_uses_" << p << "_.in ());" << std::endl
         << "}";

      // connect_{p}
      os << "void" << std::endl
         << C << "_Context::connect_" << p << " (" << std::endl;
      T (u); os << "_ptr c" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {ALREADY_CONNECTED, INVALID_CONNECTION}
         << "{" << "if (!CORBA::is_nil (this->vanto_uses_" << p
         << "_.in ()))" << std::endl
         << "{" << "KESTO_THROW (" << ALREADY_CONNECTED << " ());"
         << std::endl
         << "}" << "if (CORBA::is_nil (c))" << std::endl
         << "{" << "KESTO_THROW (" << INVALID_CONNECTION << " ());"
         << std::endl
         << "}" << "this->vanto_uses_" << p << "_ =" << std::endl;
      T (u); os << "::_duplicate (c);" << std::endl
         << "}";

      // disconnect_{p}
      T (u); os << "_ptr" << std::endl;
      os << C << "_Context::disconnect_" << p << " (" << std::endl
         << ENV_SINGLE_ARG_DECL << ")" << std::endl
         << Throws {NO_CONNECTION}
         << "{" << "if (CORBA::is_nil (this->vanto_uses_" << p
         << "_.in ()))" << std::endl
         << "{" << THROW_RETURN << " (" << std::endl
         << NO_CONNECTION << " ()," << std::endl;
      T (u); os << "::_nil ());" << std::endl
         << "}" << "return this->vanto_uses_" << p << "_._retn ();"
         << std::endl
         << "}";
    }

    virtual void
    traverse (SG3::Emitter& e)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (e.name ());

      // push_{p}: nothing to push to while no consumer is connected.
      os << "void" << std::endl
         << C << "_Context::push_" << p << " (" << std::endl;
      T (e); os << " *ev" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << THROW_SPEC_SYSTEM << std::endl
         << "{" << "if (CORBA::is_nil (this->vanto_emits_" << p
         << "_consumer_.in ()))" << std::endl
         << "{" << "return;" << std::endl
         << "}" << "this->vanto_emits_" << p << "_consumer_->push_";
      E (e); os << " (" << std::endl
         << "ev" << std::endl
         << ENV_ARG_PARAMETER << ");" << std::endl
         << "}";

      // connect_{p}
      os << "void" << std::endl
         << C << "_Context::connect_" << p << " (" << std::endl;
      T (e); os << "Consumer_ptr c" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {ALREADY_CONNECTED}
         << "{" << "if (CORBA::is_nil (c))" << std::endl
         << "{" << "KESTO_THROW (CORBA::BAD_PARAM ());" << std::endl
         << "}" << std::endl
         << "if (! CORBA::is_nil (this->vanto_emits_" << p
         << "_consumer_.in ()))" << std::endl
         << "{" << "KESTO_THROW (" << ALREADY_CONNECTED << " ());"
         << std::endl
         << "}" << std::endl
         << "this->vanto_emits_" << p << "_consumer_ = " << std::endl;
      T (e); os << "Consumer::_duplicate (c);" << std::endl
         << "}";

      // disconnect_{p}
      T (e); os << "Consumer_ptr" << std::endl;
      os << C << "_Context::disconnect_" << p << " (" << std::endl
         << ENV_SINGLE_ARG_DECL << ")" << std::endl
         << Throws {NO_CONNECTION}
         << "{" << "if (CORBA::is_nil (this->vanto_emits_" << p
         << "_consumer_.in ()))" << std::endl
         << "{" << THROW_RETURN << " (" << std::endl
         << NO_CONNECTION << " ()," << std::endl;
      T (e); os << "Consumer::_nil ());" << std::endl
         << "}" << std::endl
         << "return this->vanto_emits_" << p << "_consumer_._retn ();"
         << std::endl
         << "}";
    }

    virtual void
    traverse (SG3::MultiUser& u)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (u.name ());
      SG::ScopedName P (u.scoped_name ());

      // get_connections_{p}
      os << P << "Connections *" << std::endl
         << C << "_Context::get_connections_" << p << " (" << std::endl
         << ENV_SINGLE_ARG_DECL << ")" << std::endl
         << THROW_SPEC_SYSTEM << std::endl
         << "{" << P << "Connections *tmp_retv = 0;" << "KESTO_NEW_THROW_EX ("
         << std::endl
         << "tmp_retv," << std::endl
         << P << "Connections (" << std::endl
         << "this->vanto_uses_" << p << "_.current_size ())," << std::endl
         << "CORBA::NO_MEMORY ());" << std::endl
         << std::endl
         << P << "Connections_var retv" << " = tmp_retv;" << std::endl
         << "retv->length (this->vanto_uses_" << p << "_.current_size ());"
         << std::endl
         << "CORBA::ULong i = 0;" << std::endl
         << "for (KESTO_Active_Map_Manager< " << std::endl;
      T (u); os << "_var>::iterator iter =" << std::endl
         << "       this->vanto_uses_" << p << "_.begin ();"
         << "     iter != this->vanto_uses_" << p << "_.end ();"
         << "     ++iter)" << std::endl
         << "{" << "KESTO_Active_Map_Manager< " << std::endl;
      T (u); os << "_var>::ENTRY & entry = *iter;" << std::endl
         << "retv[i].objref = "; T (u); os << "::_narrow (" << std::endl
         << "entry.int_id_.in ()" << std::endl
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (0);" << std::endl
         << "KESTO_NEW_THROW_EX (" << std::endl
         << "retv[i].ck," << std::endl
         << "VANTO::Map_Key_Cookie (entry.ext_id_)," << std::endl
         << "CORBA::NO_MEMORY ());" << std::endl
         << "++i;" << std::endl
         << "}" << "return retv._retn ();" << std::endl
         << "}";

      // connect_{p}
      os << COOKIE << " *" << std::endl
         << C << "_Context::connect_" << p << " (" << std::endl;
      T (u); os << "_ptr c" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {EXCEEDED_CONNECTION_LIMIT, INVALID_CONNECTION}
         << "{" << "if (CORBA::is_nil (c))" << std::endl
         << "{" << THROW_RETURN << " (" << INVALID_CONNECTION << " (), 0);"
         << std::endl
         << "}"; T (u); os << "_var conn = "; T (u);
      os << "::_duplicate (c);" << "KESTO_Active_Map_Manager_Key key;"
         << std::endl
         << "if (this->vanto_uses_" << p << "_.bind (conn.in (), key) == -1)"
         << std::endl
         << "{" << THROW_RETURN << " (" << INVALID_CONNECTION << " (), 0);"
         << std::endl
         << "}" << "conn._retn ();" << std::endl
         << COOKIE << " * ck = 0;" << "KESTO_NEW_THROW_EX (" << std::endl
         << "ck," << std::endl
         << "VANTO::Map_Key_Cookie (key)," << std::endl
         << "CORBA::NO_MEMORY ());" << std::endl
         << "return ck;" << std::endl
         << "}";

      // disconnect_{p}
      T (u); os << "_ptr" << std::endl;
      os << C << "_Context::disconnect_" << p << " (" << std::endl
         << COOKIE << " * ck" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {INVALID_CONNECTION}
         << "{"; T (u); os << "_var retv;"
         << "KESTO_Active_Map_Manager_Key key;" << std::endl
         << "if (ck == 0 || ! VANTO::Map_Key_Cookie::extract (ck, key))"
         << std::endl
         << "{" << THROW_RETURN << " (" << std::endl
         << INVALID_CONNECTION << " ()," << std::endl;
      T (u); os << "::_nil ());" << std::endl
         << "}" << "if (this->vanto_uses_" << p << "_.unbind (key, retv) != 0)"
         << std::endl
         << "{" << THROW_RETURN << " (" << std::endl
         << INVALID_CONNECTION << " ()," << std::endl;
      T (u); os << "::_nil ());" << std::endl
         << "}" << "return retv._retn ();" << std::endl
         << "}";
    }

    virtual void
    traverse (SG3::Publisher& pub)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (pub.name ());

      // push_{p}
      os << "void" << std::endl
         << C << "_Context::push_" << p << " (" << std::endl;
      T (pub); os << " *ev" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << THROW_SPEC_SYSTEM << std::endl
         << "{" << "for (KESTO_Active_Map_Manager< " << std::endl;
      T (pub); os << "Consumer_var>::iterator iter =" << std::endl
         << "this->vanto_publishes_" << p << "_map_.begin ();"
         << "iter != this->vanto_publishes_" << p << "_map_.end ();"
         << "++iter)" << std::endl
         << "{" << "(*iter).int_id_->push_"; E (pub); os << " (" << std::endl
         << "ev" << std::endl
         << ENV_ARG_PARAMETER << ");" << "KESTO_CHECK;" << std::endl
         << "}" << "for (KESTO_Active_Map_Manager< " << std::endl
         << EVENT_CONSUMER_BASE << "_var>::iterator giter =" << std::endl
         << "this->vanto_publishes_" << p << "_generic_map_.begin ();"
         << "giter != this->vanto_publishes_" << p << "_generic_map_.end ();"
         << "++giter)" << std::endl
         << "{" << "(*giter).int_id_->push_event" << " (" << std::endl
         << "ev" << std::endl
         << ENV_ARG_PARAMETER << ");" << "KESTO_CHECK;" << std::endl
         << "}" << "}";

      // subscribe_{p}, subscribe_{p}_generic
      subscribe (pub, false);
      subscribe (pub, true);

      // unsubscribe_{p}
      T (pub); os << "Consumer_ptr" << std::endl;
      os << C << "_Context::unsubscribe_" << p << " (" << std::endl
         << COOKIE << " *ck" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {INVALID_CONNECTION}
         << "{" << "KESTO_Active_Map_Manager_Key key;" << std::endl
         << "if (ck == 0 || ::VANTO::Map_Key_Cookie::extract (ck, key) == "
         << "false)" << std::endl
         << "{" << THROW_RETURN << " (" << std::endl
         << INVALID_CONNECTION << " ()," << std::endl;
      T (pub); os << "Consumer::_nil ());" << std::endl
         << "}"; T (pub); os << "Consumer_var retv;"
         << "if (this->vanto_publishes_" << p
         << "_map_.unbind (key, retv) == 0)" << std::endl
         << "{" << "return retv._retn ();" << std::endl
         << "}" << EVENT_CONSUMER_BASE << "_var ecb;" << std::endl
         << "if (this->vanto_publishes_" << p
         << "_generic_map_.unbind (key, ecb) != 0)" << std::endl
         << "{" << THROW_RETURN << " (" << std::endl
         << INVALID_CONNECTION << " ()," << std::endl;
      T (pub); os << "Consumer::_nil ());" << std::endl
         << "}" << "return "; T (pub); os << "Consumer::_nil ();" << std::endl
         << "}";
    }

  private:
    // A subscription binds into its map and hands out the key as a cookie;
    // the reference stays with the map only once the bind has succeeded.
    void
    subscribe (SG3::Publisher& pub, bool generic)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (pub.name ());

      os << COOKIE << " *" << std::endl
         << C << "_Context::subscribe_" << p
         << (generic ? "_generic (" : " (") << std::endl;
      consumer (pub, generic); os << "_ptr c" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {EXCEEDED_CONNECTION_LIMIT}
         << "{" << "if (CORBA::is_nil (c))" << std::endl
         << "{" << THROW_RETURN << " (CORBA::BAD_PARAM (), 0);" << std::endl
         << "}"; consumer (pub, generic); os << "_var sub =" << std::endl;
      consumer (pub, generic); os << "::_duplicate (c);" << std::endl
         << "KESTO_Active_Map_Manager_Key key;"
         << "if (this->vanto_publishes_" << p
         << (generic ? "_generic_map_" : "_map_")
         << ".bind (sub.in (), key) == -1)" << std::endl
         << "{" << THROW_RETURN << " (" << EXCEEDED_CONNECTION_LIMIT
         << " (), 0);" << std::endl
         << "}" << "sub._retn ();" << std::endl
         << COOKIE << " * retv = 0;" << "KESTO_NEW_THROW_EX (" << std::endl
         << "retv," << std::endl
         << "::VANTO::Map_Key_Cookie (key)," << std::endl
         << "CORBA::NO_MEMORY ());" << std::endl
         << "return retv;" << std::endl
         << "}";
    }

    void
    consumer (SG3::Publisher& pub, bool generic)
    {
      if (generic)
        os << EVENT_CONSUMER_BASE;
      else
      {
        T (pub);
        os << "Consumer";
      }
    }

    template <typename P>
    void
    T (P& port)
    {
      type_name.traverse (port.belongs ());
    }

    template <typename P>
    void
    E (P& port)
    {
      simple_type_name.traverse (port.belongs ());
    }

  private:
    TypeNameEmitter type_name_emitter;
    SimpleTypeNameEmitter simple_type_name_emitter;
    TR::Belongs type_name;
    TR::Belongs simple_type_name;
    SG3::Component& scope;
  };


  // One branch of get_registered_consumers: the typed subscribers of a
  // publishes port.
  class ContextEmitter::SwappableGetConsumersEmitter
    : public TR3::PortDataTemplate<SG3::Publisher>,
      public TR3::PortDataTemplate<SG3::Emitter>,
      public EmitterBase
  {
  public:
    explicit
    SwappableGetConsumersEmitter (Context& c)
        : EmitterBase (c), type_name_emitter (c.os)
    {
      type_name.node_traverser (type_name_emitter);
    }

    virtual void
    traverse (SG3::Publisher& pub)
    {
      SG::SimpleName p (pub.name ());

      os << "if (KESTO_OS::strcmp (publisher_name, \"" << p << "\") == 0)"
         << std::endl
         << "{" << "_vanto_size = this->vanto_publishes_" << p
         << "_map_.current_size ();" << std::endl
         << "KESTO_NEW_THROW_EX (" << std::endl
         << "tmp," << std::endl
         << CONSUMER_DESCRIPTIONS << " (_vanto_size)," << std::endl
         << "CORBA::NO_MEMORY ());" << std::endl
         << "retval = tmp;" << "retval->length (_vanto_size);" << std::endl
         << "KESTO_Active_Map_Manager<" << std::endl;
      T (pub); os << "Consumer_var>::iterator end =" << std::endl
         << "  this->vanto_publishes_" << p << "_map_.end ();" << std::endl
         << "for (KESTO_Active_Map_Manager<" << std::endl;
      T (pub); os << "Consumer_var>::iterator iter =" << std::endl
         << "  this->vanto_publishes_" << p << "_map_.begin ();"
         << "iter != end;" << "++iter)" << std::endl
         << "{" << "KESTO_Active_Map_Manager<" << std::endl;
      T (pub); os << "Consumer_var>::entry &e = *iter;" << std::endl;
      T (pub); os << "Consumer_var c =" << std::endl;
      T (pub); os << "Consumer::_narrow (" << std::endl
         << "e.int_id_.in ()" << std::endl
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (0);" << std::endl
         << "if (CORBA::is_nil (c.in ()))" << "{" << THROW_RETURN << " ("
         << INVALID_CONNECTION << " (), 0);" << "}"
         << "::Components::ConsumerDescription *cd = 0;"
         << "KESTO_NEW_THROW_EX (" << std::endl
         << "cd," << std::endl
         << "OBV_Components::ConsumerDescription ()," << std::endl
         << "CORBA::NO_MEMORY ());" << std::endl
         << "::Components::ConsumerDescription_var safe = cd;"
         << "safe->name (\"\");" << "safe->type_id (\"\");"
         << "safe->consumer (c.in ());" << std::endl
         << "retval[_vanto_index++] = safe;" << "}"
         << "return retval._retn ();" << "}";
    }

    virtual void
    traverse (SG3::Emitter&)
    {
    }

  private:
    void
    T (SG3::Publisher& pub)
    {
      type_name.traverse (pub.belongs ());
    }

  private:
    TypeNameEmitter type_name_emitter;
    TR::Belongs type_name;
  };


  ContextEmitter::
  ContextEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void ContextEmitter::
  pre (SG3::Component& c)
  {
    bool upgradeable (ctx.upgradeable ());

    SG::SimpleName C (c.name ());
    SG::ScopedName S (c.scoped_name ().scope_name ());

    // The facet servants of the component's provides ports.
    {
      TR3::PortTemplate<SG3::Provider> provider;
      TR::Belongs belongs;
      FacetEmitter facet (ctx);

      provider.edge_traverser (belongs);
      belongs.node_traverser (facet);

      ComponentClosure closure (provider);
      closure.traverse (c);
    }

    os << C << "_Context::" << C << "_Context (" << std::endl
       << "::Components::CCMHome_ptr h," << std::endl
       << "::VANTO::Session_Container *c," << std::endl
       << C << "_Servant *sv)" << std::endl
       << "  : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), "
       << std::endl
       << "    ctx_svnt_base (h, c, sv)";

    if (upgradeable)
      os << "," << std::endl << "    ug_ctx_svnt_base (h, c, sv)";

    os << std::endl
       << "{" << "}";

    os << C << "_Context::~" << C << "_Context (void)" << std::endl
       << "{" << "}";

    os << "// Operations for " << C << " receptacles" << " and event sources,"
       << std::endl
       << "// defined in " << S << "::CCM_" << C << "_Context." << std::endl
       << std::endl;

    walk_definitions<ContextPortsEmitter> (c, ctx, c);

    if (upgradeable)
    {
      os << "// Operations defined in " << S << "::CCM_" << C << "_Context"
         << std::endl
         << "// that enable component swapping in the container" << std::endl
         << std::endl
         << CONSUMER_DESCRIPTIONS << " *" << std::endl
         << C << "_Context::get_registered_consumers (" << std::endl
         << "const char *publisher_name" << std::endl
         << ENV_ARG_DECL << ")" << std::endl
         << Throws {INVALID_NAME, INVALID_CONNECTION}
         << "{" << "if (publisher_name == 0)" << std::endl
         << "{" << THROW_RETURN << " (" << INVALID_NAME << " (), 0);" << "}"
         << CONSUMER_DESCRIPTIONS << " *tmp = 0;"
         << CONSUMER_DESCRIPTIONS << "_var retval;"
         << "CORBA::ULong _vanto_index = 0;"
         << "CORBA::ULong _vanto_size = 0;"
         << UNUSED_ARG << " (tmp);"
         << UNUSED_ARG << " (retval);"
         << UNUSED_ARG << " (_vanto_index);"
         << UNUSED_ARG << " (_vanto_size);" << std::endl;

      walk_definitions<SwappableGetConsumersEmitter> (c, ctx);

      os << THROW_RETURN << " (" << INVALID_NAME << " (), 0);" << "}";
    }

    os << "// VANTO-specific." << std::endl
       << std::endl
       << C << "_Context *" << std::endl
       << C << "_Context::_narrow (" << std::endl
       << SESSION_CONTEXT << "_ptr p" << std::endl
       << ENV_ARG_DECL_NOT_USED << ")" << std::endl
       << "{" << "return dynamic_cast<" << C << "_Context *> (p);" << std::endl
       << "}";
  }

  void ContextEmitter::
  post (SG3::Component&)
  {
  }
}
