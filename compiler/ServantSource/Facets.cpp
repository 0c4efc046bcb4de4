#include "ServantSource/Facets.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

#include "Literals.hpp"
#include "TypeNameEmitter.hpp"

#include "ServantSource/Delegation.hpp"

namespace ServantSource
{
  // The members are those of the template, whatever interface declares
  // them, and never activate a component.
  //
  class FacetEmitter::FacetOperationEmitter
    : public OperationEmitter<SG::UnconstrainedInterface>
  {
  public:
    FacetOperationEmitter (Context& c, SG::UnconstrainedInterface& i)
        : OperationEmitter<SG::UnconstrainedInterface> (c, i)
    {
    }

    virtual void
    pre (SG::Operation&)
    {
      os << "template <typename T>" << std::endl;
    }

    virtual void
    name (SG::Operation& o)
    {
      os << std::endl << scope.name () << "_Servant_T<T>::" << o.name ();
    }

    virtual void
    gen_swap_related (SG::Operation&)
    {
    }
  };

  class FacetEmitter::FacetWriteAttributeEmitter
    : public WriteAttributeEmitter<SG::Interface>
  {
  public:
    FacetWriteAttributeEmitter (Context& c, SG::Interface& i)
        : WriteAttributeEmitter<SG::Interface> (c, i, false)
    {
    }

    virtual void
    pre (SG::ReadWriteAttribute&)
    {
      os << "template <typename T>" << std::endl << "void" << std::endl;
    }

    virtual void
    name (SG::ReadWriteAttribute& a)
    {
      os << scope.name () << "_Servant_T<T>::" << a.name () << " ("
         << std::endl;
      belongs (a, in_type);
      os << " " << a.name () << std::endl
         << Text::ENV_ARG_DECL << ")" << std::endl;
    }
  };

  class FacetEmitter::FacetAttributeEmitter
    : public AttributeEmitter<SG::Interface>
  {
  public:
    FacetAttributeEmitter (Context& c, SG::Interface& i)
        : AttributeEmitter<SG::Interface> (c, i)
    {
    }

    virtual void
    pre (SG::ReadAttribute& a)
    {
      write_pre (a);
    }

    virtual void
    pre (SG::ReadWriteAttribute& a)
    {
      write_pre (a);
    }

    virtual void
    name (SG::ReadAttribute& a)
    {
      write_name (a);
    }

    virtual void
    name (SG::ReadWriteAttribute& a)
    {
      write_name (a);
    }

    virtual void
    gen_swapping_get (SG::ReadAttribute&)
    {
    }

    virtual void
    gen_swapping_get (SG::ReadWriteAttribute&)
    {
    }

    virtual void
    gen_write_operation (SG::ReadWriteAttribute& a, bool)
    {
      FacetWriteAttributeEmitter write (ctx, scope);
      write.traverse (a);
    }

  private:
    void
    write_pre (SG::Attribute& a)
    {
      os << "template <typename T>" << std::endl;
      write_return_type (a);
      os << std::endl;
    }

    void
    write_name (SG::Attribute& a)
    {
      os << scope.name () << "_Servant_T<T>::" << a.name () << " ("
         << std::endl << Text::ENV_SINGLE_ARG_DECL << ")" << std::endl;
    }
  };


  FacetEmitter::
  FacetEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void FacetEmitter::
  traverse (SG::UnconstrainedInterface& i)
  {
    if (!ctx.facets.insert (&i).second) return;

    SG::SimpleName n (i.name ());
    SG::ScopedName s (i.scoped_name ().scope_name ());

    os << "template <typename T>" << std::endl
       << n << "_Servant_T<T>::" << n << "_Servant_T (" << std::endl
       << s << "::CCM_" << n << "_ptr executor," << std::endl
       << "::Components::CCMContext_ptr c)" << std::endl
       << ": executor_ (" << s << "::CCM_" << n << "::_duplicate (executor)),"
       << std::endl
       << "ctx_ (::Components::CCMContext::_duplicate (c))" << std::endl
       << "{" << "}";

    os << "template <typename T>" << std::endl
       << n << "_Servant_T<T>::~" << n << "_Servant_T (void)" << std::endl
       << "{" << "}";

    {
      InterfaceMembers<FacetAttributeEmitter, FacetOperationEmitter> members (
        ctx, i);

      members.interface.inherits (i, members.inherits);
      members.interface.names (i, members.defines);
    }

    os << "template <typename T>" << std::endl
       << "CORBA::Object_ptr" << std::endl
       << n << "_Servant_T<T>::_get_component (" << std::endl
       << Text::ENV_SINGLE_ARG_DECL << ")" << std::endl
       << Text::THROW_SPEC_SYSTEM << std::endl
       << "{" << Text::SESSION_CONTEXT << "_var sc =" << std::endl
       << Text::SESSION_CONTEXT << "::_narrow (" << std::endl
       << "this->ctx_.in ()" << std::endl
       << Text::ENV_ARG_PARAMETER << ");"
       << Text::CHECK_RETURN << " (CORBA::Object::_nil ());" << std::endl
       << "if (! CORBA::is_nil (sc.in ()))" << std::endl
       << "{" << "return sc->get_CCM_object (" << std::endl
       << Text::ENV_SINGLE_ARG_PARAMETER << ");" << std::endl
       << "}" << "::Components::EntityContext_var ec =" << std::endl
       << "::Components::EntityContext::_narrow (" << std::endl
       << "this->ctx_.in ()" << std::endl
       << Text::ENV_ARG_PARAMETER << ");"
       << Text::CHECK_RETURN << " (CORBA::Object::_nil ());" << std::endl
       << "if (! CORBA::is_nil (ec.in ()))" << std::endl
       << "{" << "return ec->get_CCM_object (" << std::endl
       << Text::ENV_SINGLE_ARG_PARAMETER << ");" << std::endl
       << "}" << Text::THROW_RETURN << " (CORBA::INTERNAL (), 0);" << std::endl
       << "}" << std::endl;
  }
}
