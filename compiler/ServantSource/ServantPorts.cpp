// The servant's facets and receptacles: the facet references it creates
// and caches, and the selection of a receptacle by name.

#include "ServantSource/Servant.hpp"
#include "ServantSource/PortActivation.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

namespace ServantSource
{
  using namespace Text;

  // provide_{p}, which hands out the cached facet reference, and
  // provide_{p}_i, which creates it through a port activator; built for
  // the component whose servant is written.
  class ServantEmitter::FacetProvidesEmitter
    : public TR3::PortDataTemplate<SG3::Provider>,
      public EmitterBase
  {
  public:
    FacetProvidesEmitter (Context& c, SG3::Component& comp)
        : EmitterBase (c),
          scope (comp),
          type_name_emitter (c.os),
          simple_type_name_emitter (c.os),
          enclosing_type_name_emitter (c.os),
          servant_type_name_emitter (c.os),
          repo_id_emitter (c.os)
    {
      // Each of the five edges leads from the port to its type but ends in a different emitter, so
      // the edge passed to belongs chooses which form of the name is written. All five emitters
      // write to the same stream as the surrounding text.
      type_name.node_traverser (type_name_emitter);
      simple_type_name.node_traverser (simple_type_name_emitter);
      enclosing_type_name.node_traverser (enclosing_type_name_emitter);
      servant_type_name.node_traverser (servant_type_name_emitter);
      repo_id.node_traverser (repo_id_emitter);
    }

    virtual void
    traverse (SG3::Provider& p)
    {
      SG::SimpleName C (scope.name ());
      SG::SimpleName n (p.name ());

      // provide_{p}
      I (p); os << "_ptr\n"
         << C << "_Servant::provide_" << n << " (\n"
         << ENV_SINGLE_ARG_DECL << ")\n"
         << THROW_SPEC_SYSTEM << '\n'
         << "{";

      // For an upgradeable servant the activation call comes before the cache test, so it runs on
      // each call of provide_{p}, even when the reference is already cached.
      if (ctx.upgradeable ())
      {
        os << "this->activate_component (" << ENV_SINGLE_ARG_PARAMETER
           << ");" << CHECK_RETURN << " ("; I (p); os << "::_nil ());\n";
      }

      // The cached _var keeps its own reference, so the caller is given a duplicate that it must
      // release itself. Returning the cached pointer without _duplicate would let the caller's
      // release drop the reference that the servant still holds.
      os << "if (! ::CORBA::is_nil (this->provide_" << n << "_.in ()))\n"
            "{" "return "; I (p); os << "::_duplicate (this->provide_"
         << n << "_.in ());" "}"
            "::CORBA::Object_var obj =\n"
            "this->provide_" << n << "_i (" << ENV_SINGLE_ARG_PARAMETER
         << ");" << CHECK_RETURN << " ("; I (p); os << "::_nil ());\n";
      I (p); os << "_var fo =\n";
      I (p); os << "::_narrow (\n"
            "obj.in ()\n"
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (";
      // If the narrowing yields nil, the cache stays nil and the next call creates the reference
      // again. Otherwise the assignment from one _var to the other duplicates, so the cache
      // outlives the local fo.
      I (p); os << "::_nil ());\n"
            "this->provide_" << n << "_ = fo;" "return ";
      I (p); os << "::_duplicate (this->provide_" << n << "_.in ());\n"
            "}";

      // provide_{p}_i
      port_lookup (os, C, "::CORBA::Object_ptr", "provide_", n,
                   "lookup_facet");
      // The same argument list is written twice, for the tmp pointer and for the activator typedef
      // below. Both go through one helper because the two must name the same template instance.
      activator_arguments (p);
      os << "  > *tmp = 0;\n"
            "typedef VANTO::Port_Activator_T<\n";
      activator_arguments (p);
      // The type name and the repository id are passed as callables because they write straight to
      // the stream instead of returning text. They have to run at the moment port_activation
      // reaches their place in the output.
      port_activation (os, n, "Facet", "0",
                       [&] { I (p); },
                       [&] { belongs (p, repo_id); });
      // add_facet must come before the return: it borrows the reference through in (), while _retn
      // gives up ownership to the caller and leaves obj nil.
      os << "this->add_facet (\n"
            "\"" << n << "\",\n"
            "obj.in ());\n"
            "return obj._retn ();\n"
            "}";
    }

    using TR3::PortDataTemplate<SG3::Provider>::belongs;

  private:
    // Writes only the bare type name; the caller appends _ptr, _var or ::_nil. Since it writes at
    // once and returns nothing, it cannot stand inside a chain of << operators, which is why the
    // statements in traverse are broken up around it.
    void
    I (SG3::Provider& p)
    {
      belongs (p, type_name);
    }

    // The facet servant, the facet executor, the context and the
    // component servant.
    void
    activator_arguments (SG3::Provider& p)
    {
      os << "    "; belongs (p, servant_type_name); os << ",\n"
            "    "; belongs (p, enclosing_type_name); os << "::CCM_";
      // The CCM_ prefix belongs on the last part of the executor's name, after its scope. That is
      // why the scope and the simple name come from two separate emitters instead of one scoped
      // name.
      belongs (p, simple_type_name); os << ",\n"
            "    ::Components::CCMContext,\n"
            "    " << scope.name () << "_Servant\n";
    }

  private:
    SG3::Component& scope;

    TypeNameEmitter type_name_emitter;
    SimpleTypeNameEmitter simple_type_name_emitter;
    EnclosingTypeNameEmitter enclosing_type_name_emitter;
    ServantTypeNameEmitter servant_type_name_emitter;
    RepoIdEmitter repo_id_emitter;

    TR::Belongs type_name;
    TR::Belongs simple_type_name;
    TR::Belongs enclosing_type_name;
    TR::Belongs servant_type_name;
    TR::Belongs repo_id;
  };


  // One branch of the generic connect per receptacle: the connection
  // narrowed to the port's interface goes to the servant's connect_{p}.
  class ServantEmitter::UsesConnectEmitter
    : public TR3::PortDataTemplate<SG3::SingleUser>,
      public TR3::PortDataTemplate<SG3::MultiUser>,
      public EmitterBase
  {
  public:
    explicit
    UsesConnectEmitter (Context& c)
        : EmitterBase (c), type_name_emitter (c.os)
    {
      type_name.node_traverser (type_name_emitter);
    }

    virtual void
    traverse (SG3::SingleUser& u)
    {
      head (u, u.belongs (), "// Simplex connect.");

      // A simplex connect_{p} returns void, while the generic connect must return a cookie, so
      // this branch returns 0 after a successful connection. No comma is written before the
      // environment argument here; the ENV_ARG texts are used where other arguments precede it,
      // the ENV_SINGLE_ARG ones where it stands alone.
      os << "this->connect_" << u.name () << " (\n"
            "_vanto_conn.in ()\n"
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (0);\n"
            "return 0;\n"
            "}";
    }

    virtual void
    traverse (SG3::MultiUser& u)
    {
      head (u, u.belongs (), "// Multiplex connect.");

      // The cookie made by the port's own connect is returned directly, so this branch needs no
      // environment check and no separate return.
      os << "return this->connect_" << u.name () << " (\n"
            "_vanto_conn.in ()\n"
         << ENV_ARG_PARAMETER << ");" "}";
    }

  private:
    // Opens the branch and leaves its brace open for the caller to close. The generated text
    // compares the port name, narrows the connection to the port's interface, and raises the
    // invalid connection exception when the result is nil. The newline after the comment argument
    // is essential: it is a // comment and would otherwise swallow the code that follows.
    void
    head (SG3::User& u, SG::Belongs& type, char const* comment)
    {
      os << "if (KESTO_OS::strcmp (name, \"" << u.name () << "\") == 0)\n"
            "{"; type_name.traverse (type); os << "_var _vanto_conn =\n";
      type_name.traverse (type); os << "::_narrow (\n"
            "connection\n"
         << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (0);\n"
            "if (::CORBA::is_nil (_vanto_conn.in ()))\n"
            "{" << THROW_RETURN << " (" << INVALID_CONNECTION << " (), 0);\n"
            "}" << comment << '\n';
    }

  private:
    TypeNameEmitter type_name_emitter;
    TR::Belongs type_name;
  };


  // One branch of the generic disconnect per receptacle.
  class ServantEmitter::UsesDisconnectEmitter
    : public TR3::PortDataTemplate<SG3::SingleUser>,
      public TR3::PortDataTemplate<SG3::MultiUser>,
      public EmitterBase
  {
  public:
    explicit
    UsesDisconnectEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    traverse (SG3::SingleUser& u)
    {
      head (u, "// Simplex disconnect.");

      // The cookie of the generic disconnect is not passed on, since a simplex receptacle holds
      // one connection and needs nothing to identify it.
      os << "return this->disconnect_" << u.name () << " ("
         << ENV_SINGLE_ARG_PARAMETER << ");\n"
            "}";
    }

    virtual void
    traverse (SG3::MultiUser& u)
    {
      head (u, "// Multiplex disconnect.");

      // Here ck, the cookie parameter of the enclosing generated function, tells which of the
      // port's connections to drop.
      os << "return this->disconnect_" << u.name () << " (\n"
            "ck\n"
         << ENV_ARG_PARAMETER << ");\n"
            "}";
    }

  private:
    // Leaves the brace open for the caller, and ends the // comment with a newline so that the
    // return statement after it stays code.
    void
    head (SG3::User& u, char const* comment)
    {
      os << "if (KESTO_OS::strcmp (name, \"" << u.name () << "\") == 0)\n"
            "{" << comment << '\n';
    }
  };


  void ServantEmitter::
  emit_facets (SG3::Component& c)
  {
    // The first argument is the component to walk; the rest match the emitter's constructor, which
    // needs the component again to name the servant class.
    walk_definitions<FacetProvidesEmitter> (c, ctx, c);
  }

  void ServantEmitter::
  emit_connect_branches (SG3::Component& c)
  {
    walk_definitions<UsesConnectEmitter> (c, ctx);
  }

  void ServantEmitter::
  emit_disconnect_branches (SG3::Component& c)
  {
    walk_definitions<UsesDisconnectEmitter> (c, ctx);
  }

  void ServantEmitter::
  emit_receptacles (SG3::Component& c)
  {
    walk_definitions<UsesEmitter> (c, ctx, c);
  }


  ServantEmitter::UsesEmitter::
  UsesEmitter (Context& c, SG3::Component& comp)
      : EmitterBase (c), type_name_emitter (c.os), scope (comp)
  {
    type_name.node_traverser (type_name_emitter);
  }

  // Writes connect, disconnect and get_connection for a receptacle with a single connection. Each
  // body only forwards to the servant's context, which keeps the connection; no cookie is
  // involved, and a second connect is covered by the already connected exception in the throw
  // list.
  void ServantEmitter::UsesEmitter::
  traverse (SG3::SingleUser& u)
  {
    SG::SimpleName C (scope.name ());
    SG::SimpleName p (u.name ());

    os << "void\n"
       << C << "_Servant::connect_" << p << " (\n";
    belongs (u, type_name);
    os << "_ptr c\n"
       << ENV_ARG_DECL << ")\n"
       << Throws {ALREADY_CONNECTED, INVALID_CONNECTION}
       << "{" "this->context_->connect_" << p << " (\n"
          "c\n"
       << ENV_ARG_PARAMETER << ");\n"
          "}";

    belongs (u, type_name);
    os << "_ptr\n"
       << C << "_Servant::disconnect_" << p << " (\n"
       << ENV_SINGLE_ARG_DECL << ")\n"
       << Throws {NO_CONNECTION}
       << "{" "return this->context_->disconnect_" << p << " (\n"
       << ENV_SINGLE_ARG_PARAMETER << ");\n"
          "}";

    belongs (u, type_name);
    os << "_ptr\n"
       << C << "_Servant::get_connection_" << p << " (\n"
       << ENV_SINGLE_ARG_DECL << ")\n"
       << THROW_SPEC_SYSTEM << '\n'
       << "{" "return this->context_->get_connection_" << p << " (\n"
       << ENV_SINGLE_ARG_PARAMETER << ");\n"
          "}";
  }

  // Differs from the simplex form in that connect returns a cookie, disconnect requires it back,
  // and the exception list has a connection limit in place of already connected.
  void ServantEmitter::UsesEmitter::
  traverse (SG3::MultiUser& u)
  {
    SG::SimpleName C (scope.name ());
    SG::SimpleName p (u.name ());

    os << COOKIE << " *\n"
       << C << "_Servant::connect_" << p << " (\n";
    belongs (u, type_name);
    os << "_ptr c\n"
       << ENV_ARG_DECL << ")\n"
       << Throws {EXCEEDED_CONNECTION_LIMIT, INVALID_CONNECTION}
       << "{" "return this->context_->connect_" << p << " (\n"
          "c\n"
       << ENV_ARG_PARAMETER << ");\n"
          "}";

    belongs (u, type_name);
    os << "_ptr\n"
       << C << "_Servant::disconnect_" << p << " (\n"
       << COOKIE << " * ck\n"
       << ENV_ARG_DECL << ")\n"
       << Throws {INVALID_CONNECTION}
       << "{" "return this->context_->disconnect_" << p << " (\n"
          "ck\n"
       << ENV_ARG_PARAMETER << ");\n"
          "}";

    // This type name is derived from the receptacle's own scoped name, not from the interface it
    // uses, unlike the other return types here.
    os << CxxName::before (u.scoped_name ()) << "Connections *\n"
       << C << "_Servant::get_connections_" << p << " (\n"
       << ENV_SINGLE_ARG_DECL << ")\n"
       << THROW_SPEC_SYSTEM << '\n'
       << "{" "return this->context_->get_connections_" << p << " (\n"
       << ENV_SINGLE_ARG_PARAMETER << ");\n"
          "}";
  }
}
