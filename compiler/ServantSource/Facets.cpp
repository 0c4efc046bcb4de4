/*
 * Writes the member definitions of a class template Foo_Servant_T for an IDL interface Foo.
 * FacetEmitter::traverse prints the constructor, destructor and _get_component as fixed text and,
 * between them, walks the interface's members with the nested emitters. Those override the header
 * hooks of the shared operation and attribute emitters, so that a definition opens with a template
 * line and a Foo_Servant_T qualifier. Everything goes straight to one stream, so the order of
 * calls is the order of the generated text.
 */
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
      // A member of a class template defined outside its class needs its own template header,
      // hence one per operation.
      os << "template <typename T>\n";
    }

    virtual void
    name (SG::Operation& o)
    {
      os << '\n' << scope.name () << "_Servant_T<T>::"
         << CxxName::of (o.name ());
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
      // A setter returns void whatever the attribute's type, so the return type is fixed text
      // here; write_pre derives the getter's from the attribute.
      os << "template <typename T>\n" "void\n";
    }

    virtual void
    name (SG::ReadWriteAttribute& a)
    {
      os << scope.name () << "_Servant_T<T>::" << CxxName::of (a.name ())
         << " (\n";
      belongs (a, in_type);
      os << " " << CxxName::of (a.name ()) << '\n'
         << Text::ENV_ARG_DECL << ")\n";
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

    // Both attribute kinds need the same getter, so each pair of overloads forwards to one helper
    // that takes the common SG::Attribute.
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
      // The setter needs a different header from the getter, so a second emitter with the same
      // context and interface writes it. The bool is not used.
      FacetWriteAttributeEmitter write (ctx, scope);
      write.traverse (a);
    }

  private:
    void
    write_pre (SG::Attribute& a)
    {
      os << "template <typename T>\n";
      write_return_type (a);
      os << '\n';
    }

    void
    write_name (SG::Attribute& a)
    {
      os << scope.name () << "_Servant_T<T>::" << CxxName::of (a.name ())
         << " (\n"
         << Text::ENV_SINGLE_ARG_DECL << ")\n";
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
    // insert reports false for a node already in the set, so an interface offered by two ports is
    // written once; a second definition of the same members would not compile.
    if (!ctx.facets.insert (&i).second) return;

    SG::SimpleName n (i.name ());
    SG::ScopedName s (i.scoped_name ().scope_name ());

    // The generated servant keeps both references, so it duplicates them and the caller still owns
    // the ones it passed.
    os << "template <typename T>\n"
       << n << "_Servant_T<T>::" << n << "_Servant_T (\n"
       << CxxName::of (s) << "::CCM_" << n << "_ptr executor,\n"
          "::Components::CCMContext_ptr c)\n"
          ": executor_ (" << CxxName::of (s) << "::CCM_" << n
       << "::_duplicate (executor)),\n"
          "ctx_ (::Components::CCMContext::_duplicate (c))\n"
          "{" "}";

    os << "template <typename T>\n"
       << n << "_Servant_T<T>::~" << n << "_Servant_T (void)\n"
          "{" "}";

    {
      InterfaceMembers<FacetAttributeEmitter, FacetOperationEmitter> members (
        ctx, i);

      // Members of base interfaces come out first, then those i defines itself.
      members.interface.inherits (i, members.inherits);
      members.interface.names (i, members.defines);
    }

    // The generated function tries the context as a session context, then as an entity context,
    // and asks the first that is not nil for the component. If neither narrows, it ends in
    // CORBA::INTERNAL.
    os << "template <typename T>\n"
          "CORBA::Object_ptr\n"
       << n << "_Servant_T<T>::_get_component (\n"
       << Text::ENV_SINGLE_ARG_DECL << ")\n"
       << Text::THROW_SPEC_SYSTEM << '\n'
       << "{" << Text::SESSION_CONTEXT << "_var sc =\n"
       << Text::SESSION_CONTEXT << "::_narrow (\n"
          "this->ctx_.in ()\n"
       << Text::ENV_ARG_PARAMETER << ");"
       << Text::CHECK_RETURN << " (CORBA::Object::_nil ());\n"
          "if (! CORBA::is_nil (sc.in ()))\n"
          "{" "return sc->get_CCM_object (\n"
       << Text::ENV_SINGLE_ARG_PARAMETER << ");\n"
          "}" "::Components::EntityContext_var ec =\n"
          "::Components::EntityContext::_narrow (\n"
          "this->ctx_.in ()\n"
       << Text::ENV_ARG_PARAMETER << ");"
       << Text::CHECK_RETURN << " (CORBA::Object::_nil ());\n"
          "if (! CORBA::is_nil (ec.in ()))\n"
          "{" "return ec->get_CCM_object (\n"
       << Text::ENV_SINGLE_ARG_PARAMETER << ");\n"
          "}" << Text::THROW_RETURN << " (CORBA::INTERNAL (), 0);\n"
          "}\n";
  }
}
