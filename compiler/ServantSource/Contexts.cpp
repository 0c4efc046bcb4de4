/*
 * Writes the C++ source of a component's context class. ContextEmitter::pre drives it and sends
 * text to one output stream in the order it has to appear: facet servants, constructor and
 * destructor, port operations, narrowing function. For the ports it walks the component with a
 * nested emitter, which writes complete member definitions for each port node it is given. An
 * upgradeable context also gets a lookup of subscribers by publisher name: pre writes its head and
 * tail, and a second port emitter writes the branches between. Those parts meet only in the
 * written text, so the variable and field names spelled in the strings must agree.
 */
#include "ServantSource/Contexts.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

#include "ServantSource/Facets.hpp"

namespace ServantSource
{
  using namespace Text;

  // The operations of one port of the context class. T is the port's type,
  // E its event type's simple name and TC the scoped name of the event
  // type's consumer; C the component whose context this is, whatever
  // component declares the port.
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
          consumer_name_emitter (c.os),
          scope (component)
    {
      // Each Belongs traverser gets one emitter of its own. Following the same edge from a port to
      // its type then prints the type's name, its simple name or its consumer's name, depending on
      // which traverser is used.
      type_name.node_traverser (type_name_emitter);
      simple_type_name.node_traverser (simple_type_name_emitter);
      consumer_name.node_traverser (consumer_name_emitter);
    }

    // This kind of uses port holds at most one reference, in vanto_uses_{p}_, and a nil field
    // means "not connected". The three operations written here read, fill and empty that field.
    virtual void
    traverse (SG3::SingleUser& u)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (u.name ());

      // get_connection_{p}
      T (u); os << "_ptr\n";
      // _duplicate gives the caller a reference of its own, so releasing it leaves the stored
      // connection intact. On an unconnected port the result is nil, because duplicating nil
      // yields nil.
      os << C << "_Context::get_connection_" << p << " (\n"
         << ENV_SINGLE_ARG_DECL_NOT_USED << ")\n"
         << THROW_SPEC_SYSTEM << '\n'
         << "{" "return "; T (u); os << "::_duplicate (\n"
            "this->vanto_uses_" << p << "_.in ());\n"
            "}";

      // connect_{p}
      os << "void\n"
         << C << "_Context::connect_" << p << " (\n";
      // The occupied port is tested before the argument: a nil c passed to a connected port raises
      // ALREADY_CONNECTED, not INVALID_CONNECTION. The field takes a duplicate because c itself
      // stays the caller's.
      T (u); os << "_ptr c\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {ALREADY_CONNECTED, INVALID_CONNECTION}
         << "{" "if (!CORBA::is_nil (this->vanto_uses_" << p
         << "_.in ()))\n"
            "{" "KESTO_THROW (" << ALREADY_CONNECTED << " ());\n"
            "}" "if (CORBA::is_nil (c))\n"
            "{" "KESTO_THROW (" << INVALID_CONNECTION << " ());\n"
            "}" "this->vanto_uses_" << p << "_ =\n";
      T (u); os << "::_duplicate (c);\n"
            "}";

      // disconnect_{p}
      T (u); os << "_ptr\n";
      // _retn passes the stored reference to the caller without releasing it and leaves the field
      // nil. The nil field is what lets a later connect_{p} succeed.
      os << C << "_Context::disconnect_" << p << " (\n"
         << ENV_SINGLE_ARG_DECL << ")\n"
         << Throws {NO_CONNECTION}
         << "{" "if (CORBA::is_nil (this->vanto_uses_" << p
         << "_.in ()))\n"
            "{" << THROW_RETURN << " (\n"
         << NO_CONNECTION << " (),\n";
      T (u); os << "::_nil ());\n"
            "}" "return this->vanto_uses_" << p << "_._retn ();\n"
            "}";
    }

    virtual void
    traverse (SG3::Emitter& e)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (e.name ());

      // push_{p}: nothing to push to while no consumer is connected.
      os << "void\n"
         << C << "_Context::push_" << p << " (\n";
      T (e); os << " *ev\n"
         << ENV_ARG_DECL << ")\n"
         << THROW_SPEC_SYSTEM << '\n'
         << "{" "if (CORBA::is_nil (this->vanto_emits_" << p
         << "_consumer_.in ()))\n"
            "{" "return;\n"
            "}" "this->vanto_emits_" << p << "_consumer_->push_";
      // The context's operation is named after the port, the consumer's after the event type. For
      // a port "out" of event type Tick in component Clock, Clock_Context::push_out calls
      // vanto_emits_out_consumer_->push_Tick.
      E (e); os << " (\n"
            "ev\n"
         << ENV_ARG_PARAMETER << ");\n"
            "}";

      // connect_{p}
      os << "void\n"
         << C << "_Context::connect_" << p << " (\n";
      // Here the argument is tested first, unlike in the single uses port: a nil c raises
      // BAD_PARAM even when a consumer is already connected. BAD_PARAM is a CORBA system
      // exception, so it is not among the exceptions named in Throws.
      TC (e); os << "_ptr c\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {ALREADY_CONNECTED}
         << "{" "if (CORBA::is_nil (c))\n"
            "{" "KESTO_THROW (CORBA::BAD_PARAM ());\n"
            "}\n"
            "if (! CORBA::is_nil (this->vanto_emits_" << p
         << "_consumer_.in ()))\n"
            "{" "KESTO_THROW (" << ALREADY_CONNECTED << " ());\n"
            "}\n"
            "this->vanto_emits_" << p << "_consumer_ = \n";
      TC (e); os << "::_duplicate (c);\n"
            "}";

      // disconnect_{p}
      TC (e); os << "_ptr\n";
      os << C << "_Context::disconnect_" << p << " (\n"
         << ENV_SINGLE_ARG_DECL << ")\n"
         << Throws {NO_CONNECTION}
         << "{" "if (CORBA::is_nil (this->vanto_emits_" << p
         << "_consumer_.in ()))\n"
            "{" << THROW_RETURN << " (\n"
         << NO_CONNECTION << " (),\n";
      TC (e); os << "::_nil ());\n"
            "}\n"
            "return this->vanto_emits_" << p << "_consumer_._retn ();\n"
            "}";
    }

    // This kind of uses port keeps its references in an active map, which assigns a key to each
    // one on bind. The key travels to the client inside a cookie, and the cookie is the only way
    // disconnect_{p} learns which connection is meant.
    virtual void
    traverse (SG3::MultiUser& u)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (u.name ());
      // The Connections sequence takes its name from the port's own scoped name, while the
      // function belongs to C. For a port inherited from a base component the two differ, so C
      // cannot be used to build the sequence's name.
      SG::ScopedName P (u.scoped_name ());

      // get_connections_{p}
      os << CxxName::before (P) << "Connections *\n"
         << C << "_Context::get_connections_" << p << " (\n"
         << ENV_SINGLE_ARG_DECL << ")\n"
         << THROW_SPEC_SYSTEM << '\n'
         << "{" << CxxName::before (P) << "Connections *tmp_retv = 0;"
            "KESTO_NEW_THROW_EX (\n"
            "tmp_retv,\n"
         << CxxName::before (P) << "Connections (\n"
            "this->vanto_uses_" << p << "_.current_size ()),\n"
            "CORBA::NO_MEMORY ());\n\n"
         << CxxName::before (P) << "Connections_var retv" " = tmp_retv;\n"
            "retv->length (this->vanto_uses_" << p << "_.current_size ());\n"
            "CORBA::ULong i = 0;\n"
            "for (KESTO_Active_Map_Manager< \n";
      T (u); os << "_var>::iterator iter =\n"
            "       this->vanto_uses_" << p << "_.begin ();"
            "     iter != this->vanto_uses_" << p << "_.end ();"
            "     ++iter)\n"
            "{" "KESTO_Active_Map_Manager< \n";
      // The length is set before this loop because sequence elements may only be indexed below it.
      // Each element pairs a narrowed reference with a new cookie built from the entry's key, so a
      // cookie from this list serves disconnect_{p} as well as the one connect_{p} returned.
      T (u); os << "_var>::ENTRY & entry = *iter;\n"
            "retv[i].objref = "; T (u); os << "::_narrow (\n"
            "entry.int_id_.in ()\n"
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (0);\n"
            "KESTO_NEW_THROW_EX (\n"
            "retv[i].ck,\n"
            "VANTO::Map_Key_Cookie (entry.ext_id_),\n"
            "CORBA::NO_MEMORY ());\n"
            "++i;\n"
            "}" "return retv._retn ();\n"
            "}";

      // connect_{p}
      os << COOKIE << " *\n"
         << C << "_Context::connect_" << p << " (\n";
      T (u); os << "_ptr c\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {EXCEEDED_CONNECTION_LIMIT, INVALID_CONNECTION}
         << "{" "if (CORBA::is_nil (c))\n"
            "{" << THROW_RETURN << " (" << INVALID_CONNECTION << " (), 0);\n"
            "}"; T (u); os << "_var conn = "; T (u);
      // conn owns the duplicate while the bind can still fail, so the early return releases it.
      // After a successful bind the map holds that reference, and conn._retn () gives it up
      // without a release; otherwise the map would keep a reference already released.
      os << "::_duplicate (c);" "KESTO_Active_Map_Manager_Key key;\n"
            "if (this->vanto_uses_" << p << "_.bind (conn.in (), key) == -1)\n"
            "{" << THROW_RETURN << " (" << INVALID_CONNECTION << " (), 0);\n"
            "}" "conn._retn ();\n"
         << COOKIE << " * ck = 0;" "KESTO_NEW_THROW_EX (\n"
            "ck,\n"
            "VANTO::Map_Key_Cookie (key),\n"
            "CORBA::NO_MEMORY ());\n"
            "return ck;\n"
            "}";

      // disconnect_{p}
      T (u); os << "_ptr\n";
      // The null test must stay in front of extract, so that the cookie is looked into only when
      // there is one. A cookie of another kind and a key the map no longer holds both end in
      // INVALID_CONNECTION, so disconnecting twice with one cookie fails the second time.
      os << C << "_Context::disconnect_" << p << " (\n"
         << COOKIE << " * ck\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {INVALID_CONNECTION}
         << "{"; T (u); os << "_var retv;"
            "KESTO_Active_Map_Manager_Key key;\n"
            "if (ck == 0 || ! VANTO::Map_Key_Cookie::extract (ck, key))\n"
            "{" << THROW_RETURN << " (\n"
         << INVALID_CONNECTION << " (),\n";
      T (u); os << "::_nil ());\n"
            "}" "if (this->vanto_uses_" << p << "_.unbind (key, retv) != 0)\n"
            "{" << THROW_RETURN << " (\n"
         << INVALID_CONNECTION << " (),\n";
      // unbind has moved the map's reference into retv, and _retn passes it on to the caller.
      T (u); os << "::_nil ());\n"
            "}" "return retv._retn ();\n"
            "}";
    }

    // A publishes port has two maps of subscribers: vanto_publishes_{p}_map_ for consumers of the
    // port's own event type and vanto_publishes_{p}_generic_map_ for those known only by the
    // consumer base type.
    virtual void
    traverse (SG3::Publisher& pub)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (pub.name ());

      // push_{p}
      os << "void\n"
         << C << "_Context::push_" << p << " (\n";
      T (pub); os << " *ev\n"
         << ENV_ARG_DECL << ")\n"
         << THROW_SPEC_SYSTEM << '\n'
         << "{" "for (KESTO_Active_Map_Manager< \n";
      // Typed subscribers are served first, through push_{E}; the generic ones follow, through
      // push_event, since their base type has no operation named after the event. With both maps
      // empty neither loop runs and the event goes nowhere.
      TC (pub); os << "_var>::iterator iter =\n"
            "this->vanto_publishes_" << p << "_map_.begin ();"
            "iter != this->vanto_publishes_" << p << "_map_.end ();"
            "++iter)\n"
            "{" "(*iter).int_id_->push_"; E (pub); os << " (\n"
            "ev\n"
         << ENV_ARG_PARAMETER << ");" "KESTO_CHECK;\n"
            "}" "for (KESTO_Active_Map_Manager< \n"
         << EVENT_CONSUMER_BASE << "_var>::iterator giter =\n"
            "this->vanto_publishes_" << p << "_generic_map_.begin ();"
            "giter != this->vanto_publishes_" << p << "_generic_map_.end ();"
            "++giter)\n"
            "{" "(*giter).int_id_->push_event" " (\n"
            "ev\n"
         << ENV_ARG_PARAMETER << ");" "KESTO_CHECK;\n"
            "}" "}";

      // subscribe_{p}, subscribe_{p}_generic
      subscribe (pub, false);
      subscribe (pub, true);

      // unsubscribe_{p}
      TC (pub); os << "_ptr\n";
      os << C << "_Context::unsubscribe_" << p << " (\n"
         << COOKIE << " *ck\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {INVALID_CONNECTION}
         << "{" "KESTO_Active_Map_Manager_Key key;\n"
            "if (ck == 0 || ::VANTO::Map_Key_Cookie::extract (ck, key) == "
            "false)\n"
            "{" << THROW_RETURN << " (\n"
         << INVALID_CONNECTION << " (),\n";
      TC (pub); os << "::_nil ());\n"
            "}"; TC (pub); os << "_var retv;"
            "if (this->vanto_publishes_" << p
         << "_map_.unbind (key, retv) == 0)\n"
            "{" "return retv._retn ();\n"
            "}" << EVENT_CONSUMER_BASE << "_var ecb;\n"
            "if (this->vanto_publishes_" << p
         << "_generic_map_.unbind (key, ecb) != 0)\n"
            "{" << THROW_RETURN << " (\n"
         << INVALID_CONNECTION << " (),\n";
      // A consumer found in the generic map is not of the declared return type, so success is
      // reported with nil. Its reference sits in ecb and is released when the function returns.
      TC (pub); os << "::_nil ());\n"
            "}" "return "; TC (pub); os << "::_nil ();\n"
            "}";
    }

  private:
    // A subscription binds into its map and hands out the key as a cookie;
    // the reference stays with the map only once the bind has succeeded.
    void
    subscribe (SG3::Publisher& pub, bool generic)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName p (pub.name ());

      // The flag selects the operation, the consumer type and the map together. For a port "tick",
      // false gives subscribe_tick and vanto_publishes_tick_map_; true gives
      // subscribe_tick_generic and vanto_publishes_tick_generic_map_.
      os << COOKIE << " *\n"
         << C << "_Context::subscribe_" << p
         << (generic ? "_generic (" : " (") << '\n';
      consumer (pub, generic); os << "_ptr c\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {EXCEEDED_CONNECTION_LIMIT}
         << "{" "if (CORBA::is_nil (c))\n"
            "{" << THROW_RETURN << " (CORBA::BAD_PARAM (), 0);\n"
            "}"; consumer (pub, generic); os << "_var sub =\n";
      consumer (pub, generic); os << "::_duplicate (c);\n"
            "KESTO_Active_Map_Manager_Key key;"
            "if (this->vanto_publishes_" << p
         << (generic ? "_generic_map_" : "_map_")
         << ".bind (sub.in (), key) == -1)\n"
            "{" << THROW_RETURN << " (" << EXCEEDED_CONNECTION_LIMIT
         << " (), 0);\n"
            "}" "sub._retn ();\n"
         << COOKIE << " * retv = 0;" "KESTO_NEW_THROW_EX (\n"
            "retv,\n"
            "::VANTO::Map_Key_Cookie (key),\n"
            "CORBA::NO_MEMORY ());\n"
            "return retv;\n"
            "}";
    }

    void
    consumer (SG3::Publisher& pub, bool generic)
    {
      if (generic)
        os << EVENT_CONSUMER_BASE;
      else
        TC (pub);
    }

    // T, E and TC write to the stream directly and return nothing, so they cannot stand inside a
    // chain of <<. Each chain is broken off where a type name belongs, and the order of the
    // statements is the order of the text.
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

    template <typename P>
    void
    TC (P& port)
    {
      consumer_name.traverse (port.belongs ());
    }

  private:
    TypeNameEmitter type_name_emitter;
    SimpleTypeNameEmitter simple_type_name_emitter;
    ConsumerTypeNameEmitter consumer_name_emitter;
    TR::Belongs type_name;
    TR::Belongs simple_type_name;
    TR::Belongs consumer_name;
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
        : EmitterBase (c), consumer_name_emitter (c.os)
    {
      consumer_name.node_traverser (consumer_name_emitter);
    }

    // Every publishes port adds a self-contained "if" that returns from the function when its name
    // matches. The branch uses tmp, retval, _vanto_index and _vanto_size, which pre declares in
    // the function's head.
    virtual void
    traverse (SG3::Publisher& pub)
    {
      SG::SimpleName p (pub.name ());

      // A known port without subscribers gives an empty sequence: _vanto_size is 0 and the loop
      // does not run. retval takes ownership of tmp at once, so an early return from the loop
      // frees the sequence.
      os << "if (KESTO_OS::strcmp (publisher_name, \"" << p << "\") == 0)\n"
            "{" "_vanto_size = this->vanto_publishes_" << p
         << "_map_.current_size ();\n"
            "KESTO_NEW_THROW_EX (\n"
            "tmp,\n"
         << CONSUMER_DESCRIPTIONS << " (_vanto_size),\n"
            "CORBA::NO_MEMORY ());\n"
            "retval = tmp;" "retval->length (_vanto_size);\n"
            "KESTO_Active_Map_Manager<\n";
      TC (pub); os << "_var>::iterator end =\n"
            "  this->vanto_publishes_" << p << "_map_.end ();\n"
            "for (KESTO_Active_Map_Manager<\n";
      TC (pub); os << "_var>::iterator iter =\n"
            "  this->vanto_publishes_" << p << "_map_.begin ();"
            "iter != end;" "++iter)\n"
            "{" "KESTO_Active_Map_Manager<\n";
      TC (pub); os << "_var>::entry &e = *iter;\n";
      TC (pub); os << "_var c =\n";
      TC (pub); os << "::_narrow (\n"
            "e.int_id_.in ()\n"
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (0);\n"
            "if (CORBA::is_nil (c.in ()))" "{" << THROW_RETURN << " ("
         << INVALID_CONNECTION << " (), 0);" "}"
            "::Components::ConsumerDescription *cd = 0;"
            "KESTO_NEW_THROW_EX (\n"
            "cd,\n"
            "OBV_Components::ConsumerDescription (),\n"
            "CORBA::NO_MEMORY ());\n"
            "::Components::ConsumerDescription_var safe = cd;"
            "safe->name (\"\");" "safe->type_id (\"\");"
            "safe->consumer (c.in ());\n"
            "retval[_vanto_index++] = safe;" "}"
            "return retval._retn ();" "}";
    }

    // An emits port adds no branch, so asking for its consumers by name ends in the INVALID_NAME
    // raised after the last branch.
    virtual void
    traverse (SG3::Emitter&)
    {
    }

  private:
    // The scoped name of the consumer of the port's event type.
    void
    TC (SG3::Publisher& pub)
    {
      consumer_name.traverse (pub.belongs ());
    }

  private:
    ConsumerTypeNameEmitter consumer_name_emitter;
    TR::Belongs consumer_name;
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
    // S appears only inside comments of the written source.
    SG::ScopedName S (c.scoped_name ().scope_name ());

    // The facet servants of the component's provides ports.
    {
      // The walk goes from each provides port over its Belongs edge to the interface, where the
      // facet emitter writes the servant.
      TR3::PortTemplate<SG3::Provider> provider;
      TR::Belongs belongs;
      FacetEmitter facet (ctx);

      provider.edge_traverser (belongs);
      belongs.node_traverser (facet);

      ComponentClosure closure (provider);
      closure.traverse (c);
    }

    // The initialiser list is left open, without a line end, because one more base may follow.
    os << C << "_Context::" << C << "_Context (\n"
          "::Components::CCMHome_ptr h,\n"
          "::VANTO::Session_Container *c,\n"
       << C << "_Servant *sv)\n"
          "  : KESTO_NESTED_CLASS (VANTO, Context_Impl_Base (h, c)), \n"
          "    ctx_svnt_base (h, c, sv)";

    // The comma comes with the optional base, so the list is well formed with or without it.
    if (upgradeable)
      os << ",\n" "    ug_ctx_svnt_base (h, c, sv)";

    os << '\n'
       << "{" "}";

    os << C << "_Context::~" << C << "_Context (void)\n"
          "{" "}";

    os << "// Operations for " << CxxName::of (C) << " receptacles"
          " and event sources,\n"
          "// defined in " << CxxName::of (S) << "::CCM_" << C
       << "_Context.\n\n";

    // The component appears twice: first as the one to walk, last as the scope that qualifies each
    // written definition.
    walk_definitions<ContextPortsEmitter> (c, ctx, c);

    if (upgradeable)
    {
      // The null test precedes the branches because they pass publisher_name to strcmp. A
      // component without publishes ports gets no branch that uses the four locals, hence the
      // UNUSED_ARG lines.
      os << "// Operations defined in " << CxxName::of (S) << "::CCM_" << C
         << "_Context\n"
            "// that enable component swapping in the container\n\n"
         << CONSUMER_DESCRIPTIONS << " *\n"
         << C << "_Context::get_registered_consumers (\n"
            "const char *publisher_name\n"
         << ENV_ARG_DECL << ")\n"
         << Throws {INVALID_NAME, INVALID_CONNECTION}
         << "{" "if (publisher_name == 0)\n"
            "{" << THROW_RETURN << " (" << INVALID_NAME << " (), 0);" "}"
         << CONSUMER_DESCRIPTIONS << " *tmp = 0;"
         << CONSUMER_DESCRIPTIONS << "_var retval;"
            "CORBA::ULong _vanto_index = 0;"
            "CORBA::ULong _vanto_size = 0;"
         << UNUSED_ARG << " (tmp);"
         << UNUSED_ARG << " (retval);"
         << UNUSED_ARG << " (_vanto_index);"
         << UNUSED_ARG << " (_vanto_size);\n";

      walk_definitions<SwappableGetConsumersEmitter> (c, ctx);

      // Reached when no branch has matched the name.
      os << THROW_RETURN << " (" << INVALID_NAME << " (), 0);" "}";
    }

    // The cast yields null when p is not a context of this class. No reference is added, so the
    // result is only good while the caller's p is.
    os << "// VANTO-specific.\n\n"
       << C << "_Context *\n"
       << C << "_Context::_narrow (\n"
       << SESSION_CONTEXT << "_ptr p\n"
       << ENV_ARG_DECL_NOT_USED << ")\n"
          "{" "return dynamic_cast<" << C << "_Context *> (p);\n"
          "}";
  }

  void ContextEmitter::
  post (SG3::Component&)
  {
  }
}
