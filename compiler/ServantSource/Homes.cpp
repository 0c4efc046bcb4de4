/*
 * Writes the source of a home servant, from its constructor to the function that creates it. pre
 * prints the constructor and destructor, then walks the home and its bases once for each section
 * of members; post adds the creation function. The nested emitters fill in signatures and bodies
 * through the hooks of the shared operation templates, and managed inserts the name of the
 * component the home manages. All of them print as they go, so statements here must stay in the
 * order of the generated text.
 */
#include "ServantSource/Homes.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"

#include "ServantSource/Delegation.hpp"

namespace ServantSource
{
  using namespace Text;

  namespace
  {
    // Hands the home's Manages edge, the managed component, to d.
    void
    managed (SG3::Home& h, TR::EdgeDispatcherBase& d)
    {
      // Which form of the name is written depends on the node traverser wired to d. Without a
      // Manages edge nothing is written, and the text around the call is left as it is.
      if (SG3::Manages* e = h.manages ()) d.traverse (*e);
    }

    // Hands what h and its bases reach through edges of kind E (Defines,
    // Supports), the most basic first, to each of xs.
    template <typename E, typename... X>
    void
    walk_home (SG3::Home& h, X&... xs)
    {
      TR3::Home home;
      TR::Inherits inherits;
      E edge;

      // home leads back to itself through inherits, so the walk climbs the whole chain. inherits
      // is added before edge to put bases first: with H derived from B and B from A, the members
      // come out as A's, B's, H's.
      home.edge_traverser (inherits);
      inherits.node_traverser (home);
      home.edge_traverser (edge);
      (edge.node_traverser (xs), ...);

      home.traverse (h);
    }
  }


  // The home's own operations, without the component-swapping prologue;
  // factories and finders have their own section.
  class HomeEmitter::HomeOperationEmitter
    : public OperationEmitter<SG3::Home>,
      public TR::Node<SG3::HomeFactory>,
      public TR::Node<SG3::HomeFinder>
  {
  public:
    HomeOperationEmitter (Context& c, SG3::Home& h)
        : OperationEmitter<SG3::Home> (c, h)
    {
    }

    virtual void
    gen_swap_related (SG::Operation&)
    {
    }

    // A factory is also an SG::Operation, and the walk over Defines reaches it here too. This
    // empty overload and the next keep factories and finders from being written as plain
    // operations. The using-declaration below brings back the inherited traverse overloads that
    // these two would hide.
    virtual void
    traverse (SG3::HomeFactory&)
    {
    }

    virtual void
    traverse (SG3::HomeFinder&)
    {
    }

    using OperationEmitter<SG3::Home>::traverse;
  };


  // The executor's part of a factory's call: the result goes to a local.
  class HomeEmitter::HomeOpExecReturnEmitter : public TR::Type
  {
  public:
    explicit
    HomeOpExecReturnEmitter (std::ostream& os_)
        : os (os_)
    {
    }

    virtual void
    traverse (SG::Type&)
    {
      // The type visited is ignored: the local has the same general type for each factory, and
      // FactoryOperationEmitter::post narrows it. The text stops after the arrow so that the call
      // written next completes the statement.
      os << ENTERPRISE_COMPONENT << "_var _vanto_ec =\n"
            "this->executor_->";
    }

  private:
    std::ostream& os;
  };


  namespace
  {
    // The signature of a factory or finder as a member of the home
    // servant; the body is the user's.
    template <typename F>
    class HomeMemberEmitter : public SignatureDefinition<F>
    {
    public:
      HomeMemberEmitter (Context& c, SG3::Home& h)
          : SignatureDefinition<F> (c), home (h), return_type_emitter (c.os)
      {
        return_type.node_traverser (return_type_emitter);
      }

      virtual void
      returns (F& f)
      {
        TR::OperationTemplate<F>::returns (f, return_type);
        // os is a member of a base that depends on F, so it is found only through this->.
        this->os << '\n';
      }

      virtual void
      name (F& f)
      {
        // home is the home being written, not the one that declares f: a factory create that H
        // inherits from B is defined as H_Servant::create.
        this->os << home.name () << "_Servant::" << CxxName::of (f.name ());
      }

      using TR::OperationTemplate<F>::returns;

    protected:
      SG3::Home& home;

    private:
      ReturnTypeNameEmitter return_type_emitter;
      TR::Returns return_type;
    };
  }


  // A factory creates the component through the executor and activates
  // it.
  class HomeEmitter::FactoryOperationEmitter
    : public HomeMemberEmitter<SG3::HomeFactory>
  {
  public:
    FactoryOperationEmitter (Context& c, SG3::Home& h)
        : HomeMemberEmitter<SG3::HomeFactory> (c, h),
          enclosing_name_emitter (c.os),
          simple_name_emitter (c.os),
          type_name_emitter (c.os)
    {
      // One edge traverser for each form of the component's name. A single one wired to all three
      // emitters would write all the forms at each use.
      enclosing_name.node_traverser (enclosing_name_emitter);
      simple_name.node_traverser (simple_name_emitter);
      type_name.node_traverser (type_name_emitter);
    }

    // Writes the body in four steps: call the executor, narrow the result to the component's
    // executor type, check the environment after each of these, and activate the component. A
    // failed check returns a nil reference of the component's type.
    virtual void
    post (SG3::HomeFactory& f)
    {
      os << "{";

      {
        OperationExecEmitter call (ctx);
        TR::Receives receives;
        TR::Belongs belongs;
        ParameterExecEmitter<SG::InParameter> in_argument (os);
        ParameterExecEmitter<SG::InOutParameter> inout_argument (os);
        ParameterExecEmitter<SG::OutParameter> out_argument (os);
        HomeOpExecReturnEmitter result (os);

        // Parameters go to an emitter by direction, and the return type goes to result, which
        // opens the declaration of _vanto_ec.
        call.edge_traverser (receives);
        call.edge_traverser (belongs);
        receives.node_traverser (in_argument);
        receives.node_traverser (inout_argument);
        receives.node_traverser (out_argument);
        belongs.node_traverser (result);

        call.traverse (static_cast<SG::Operation&> (f));
      }

      os << CHECK_RETURN << " ("; managed (home, type_name);
      os << "::_nil ());\n";
      // For component Foo in scope M these lines give M::CCM_Foo_var _vanto_comp =
      // M::CCM_Foo::_narrow (...).
      managed (home, enclosing_name); os << "::CCM_";
      managed (home, simple_name); os << "_var _vanto_comp =\n";
      managed (home, enclosing_name); os << "::CCM_";
      managed (home, simple_name); os << "::_narrow (\n"
            "_vanto_ec.in ()\n"
         << ENV_ARG_PARAMETER << ");\n"
         << CHECK_RETURN << " ("; managed (home, type_name);
      os << "::_nil ());\n"
            "return this->_vanto_activate_component (\n"
            "_vanto_comp.in ()\n"
         << ENV_ARG_PARAMETER << ");\n"
            "}";
    }

  private:
    EnclosingTypeNameEmitter enclosing_name_emitter;
    SimpleTypeNameEmitter simple_name_emitter;
    TypeNameEmitter type_name_emitter;
    TR3::Manages enclosing_name;
    TR3::Manages simple_name;
    TR3::Manages type_name;
  };


  // Finders are not implemented.
  class HomeEmitter::FinderOperationEmitter
    : public HomeMemberEmitter<SG3::HomeFinder>
  {
  public:
    FinderOperationEmitter (Context& c, SG3::Home& h)
        : HomeMemberEmitter<SG3::HomeFinder> (c, h), type_name_emitter (c.os)
    {
      type_name.node_traverser (type_name_emitter);
    }

    virtual void
    post (SG3::HomeFinder& f)
    {
      os << "{" << THROW_RETURN << " (\n"
            "::CORBA::NO_IMPLEMENT (),\n";
      // This is the inherited two-argument returns, which the using-declaration in
      // HomeMemberEmitter keeps visible. It writes just the type's name, to be completed by ::_nil
      // ().
      returns (f, type_name);
      os << "::_nil ());" "}";
    }

  private:
    TypeNameEmitter type_name_emitter;
    TR::Returns type_name;
  };


  HomeEmitter::
  HomeEmitter (Context& c)
      : EmitterBase (c), repo_id_emitter (c.os), flat_name_emitter (c.os)
  {
    repo_id.node_traverser (repo_id_emitter);
    flat_name.node_traverser (flat_name_emitter);
  }

  void HomeEmitter::
  pre (SG3::Home& h)
  {
    SG::SimpleName H (h.name ());
    SG::ScopedName HS (h.scoped_name ().scope_name ());

    os << H << "_Servant::" << H << "_Servant (\n"
       << CxxName::of (HS) << "::CCM_" << H << "_ptr exe,\n"
          "const char *ins_name,\n"
          "::VANTO::Session_Container *c)\n"
          "  : KESTO_NESTED_CLASS (VANTO, Home_Servant_Impl_Base (c)),\n"
          "    home_svnt_base (exe, c, ins_name";

    // An upgradeable container's base takes two more arguments. The first is a single literal,
    // opened before the composition name and closed after the component's flat name: Comp and X
    // give "CompX". The second is the component's repository id.
    if (ctx.upgradeable ())
    {
      os << ", \"" << ctx.composition_name;
      managed (h, flat_name);
      os << "\", ";
      managed (h, repo_id);
    }

    os << ")\n"
          "{" "}";

    os << H << "_Servant::~" << H << "_Servant (void)\n"
          "{" "}";

    os << "// Home operations.\n\n";
    {
      HomeOperationEmitter operation (ctx, h);
      SignaturePrinters signature (os);

      signature.wire (operation);

      walk_home<TR::Defines> (h, operation);
    }

    os << "// Home supported interface operations.\n\n";
    {
      InterfaceMembers<AttributeEmitter<SG3::Home>,
                       OperationEmitter<SG3::Home> > members (ctx, h);

      // Follows Supports edges instead of Defines, so this section holds the members of the
      // interfaces that the home and its bases support.
      walk_home<TR::Supports> (h, members.interface);
    }

    os << "// Home factory and finder operations.\n\n";
    {
      FactoryOperationEmitter factory (ctx, h);
      FinderOperationEmitter finder (ctx, h);
      SignaturePrinters signature (os);

      signature.wire (factory);
      signature.wire (finder);

      walk_home<TR::Defines> (h, factory, finder);
    }

    os << "// Home attribute operations.\n\n";
    {
      AttributeEmitter<SG3::Home> attribute (ctx, h);
      walk_home<TR::Defines> (h, attribute);
    }
  }

  void HomeEmitter::
  post (SG3::Home& h)
  {
    SG::SimpleName H (h.name ());
    SG::ScopedName HS (h.scoped_name ().scope_name ());

    // For home H the function is createH_Servant; C linkage keeps that name unmangled, so it can
    // be looked up as written. It returns 0 for a null executor, a failed narrow or a nil result.
    // Its parameters end with container, then instance name, while the servant's constructor takes
    // them the other way round.
    os << "extern \"C\" " << ctx.export_macro << " ::PortableServer::Servant\n"
          "create" << H << "_Servant (\n"
          "::Components::HomeExecutorBase_ptr p,\n"
          "VANTO::Session_Container *c,\n"
          "const char *ins_name\n"
       << ENV_ARG_DECL << ")\n"
          "{" "if (p == 0)\n"
          "{" "return 0;\n"
          "}" << CxxName::of (HS) << "::CCM_" << H << "_var x =\n"
       << CxxName::of (HS) << "::CCM_" << H << "::_narrow (\n"
          "p\n"
       << ENV_ARG_PARAMETER << ");" << CHECK_RETURN << " (0);\n"
          "if (::CORBA::is_nil (x.in ()))\n"
          "{" "return 0;\n"
          "}" "return new\n"
       << H << "_Servant (\n"
          "x.in (),\n"
          "ins_name,\n"
          "c);\n"
          "}";
  }
}
