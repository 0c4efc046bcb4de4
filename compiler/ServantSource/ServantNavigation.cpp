// The servant's port tables, its facet executor lookup and its attribute
// configuration.

#include "ServantSource/Servant.hpp"

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL2/Traversal/Attribute.hpp"

#include "TypeNameEmitter.hpp"

namespace ServantSource
{
  using namespace Text;

  ServantEmitter::ServantTypeNameEmitter::
  ServantTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void ServantEmitter::ServantTypeNameEmitter::
  traverse (SG::Type& t)
  {
    // The simple name is used, without its scope: a facet of type M::Reader gives Reader_Servant.
    os << t.name () << "_Servant";
  }


  // Creates the reference of every facet and every consumer as the servant
  // is built. Receptacles and event sources have nothing to create.
  class ServantEmitter::PortTablePopulator
    : public TR3::PortDataTemplate<SG3::Provider>,
      public TR3::PortDataTemplate<SG3::User>,
      public TR3::PortDataTemplate<SG3::Publisher>,
      public TR3::PortDataTemplate<SG3::Emitter>,
      public TR3::PortDataTemplate<SG3::Consumer>,
      public EmitterBase
  {
  public:
    explicit
    PortTablePopulator (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    traverse (SG3::Provider& p)
    {
      // The next facet may overwrite obj_var, because provide_{p}_i has already passed the new
      // reference to add_facet before returning it. The enclosing generated function has to
      // declare obj_var. KESTO_CHECK takes no value, which suits a function returning void.
      os << "obj_var =\n"
            "this->provide_" << p.name () << "_i (\n"
         << ENV_SINGLE_ARG_PARAMETER << ");" "KESTO_CHECK;\n";
    }

    virtual void
    traverse (SG3::User&)
    {
    }

    virtual void
    traverse (SG3::Publisher&)
    {
    }

    virtual void
    traverse (SG3::Emitter&)
    {
    }

    virtual void
    traverse (SG3::Consumer& p)
    {
      // Consumers are assigned to ecb_var and facets to obj_var, so the enclosing generated
      // function has to declare both.
      os << "ecb_var =\n"
            "this->get_consumer_" << p.name () << "_i (\n"
         << ENV_SINGLE_ARG_PARAMETER << ");" "KESTO_CHECK;\n";
    }
  };


  // One branch of get_facet_executor: the executor's facet of that name.
  class ServantEmitter::NavigationGetFacetExecEmitter
    : public TR3::PortDataTemplate<SG3::Provider>,
      public EmitterBase
  {
  public:
    explicit
    NavigationGetFacetExecEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    traverse (SG3::Provider& p)
    {
      SG::SimpleName n (p.name ());

      // A facet named data gives a branch that compares name with "data" and returns the
      // executor's get_data. A name that does not match drops to the following branch, so the text
      // written after the last branch decides what an unknown name yields.
      os << "if (KESTO_OS::strcmp (name, \"" << n << "\") == 0)\n"
            "{" "return this->executor_->get_" << n << " ("
         << ENV_SINGLE_ARG_PARAMETER << ");\n"
            "}";
    }
  };


  // One block of the loop of set_attributes per read-write attribute,
  // as its type allows.
  class ServantEmitter::SetAttributesEmitter
    : public TR::ReadWriteAttribute,
      public EmitterBase
  {
  public:
    explicit
    SetAttributesEmitter (Context& c)
        : EmitterBase (c)
    {
    }

    virtual void
    pre (SG::ReadWriteAttribute& a)
    {
      // The delegation emitter holds a reference to one attribute, so a new one is built for each.
      // Walking the attribute's belongs edge selects the overload for its type: a long gets a
      // block that extracts and sets the value, a struct gets one that logs an error.
      TR::Belongs belongs_;
      SetAttributeDelegationEmitter delegation (os, a);

      belongs_.node_traverser (delegation);
      belongs (a, belongs_);
    }

    using TR::ReadWriteAttribute::belongs;
  };


  void ServantEmitter::
  emit_attribute_settings (SG3::Component& c)
  {
    walk_definitions<SetAttributesEmitter> (c, ctx);
  }

  void ServantEmitter::
  emit_facet_executor_branches (SG3::Component& c)
  {
    walk_definitions<NavigationGetFacetExecEmitter> (c, ctx);
  }

  void ServantEmitter::
  emit_port_tables (SG3::Component& c)
  {
    walk_definitions<PortTablePopulator> (c, ctx);
  }
}
