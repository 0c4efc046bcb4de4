// The registration of a default value factory for each consumed event
// type. An event type whose factory needs user code (operations,
// factories, private state) has no default one: the generator says so on
// standard error and registers nothing for it.

#include "ServantSource/Servant.hpp"

#include <iostream>
#include <sstream>

#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueTypeMember.hpp"
#include "Norvane/IDL3/SemanticGraph/EventType.hpp"

#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"
#include "Norvane/IDL2/Traversal/ValueType.hpp"
#include "Norvane/IDL2/Traversal/ValueTypeMember.hpp"

namespace ServantSource
{
  class ServantEmitter::RegisterValueFactoryEmitter
    : public TR3::PortDataTemplate<SG3::Consumer>,
      public EmitterBase
  {
  public:
    explicit
    RegisterValueFactoryEmitter (Context& c)
        : EmitterBase (c),
          type_name_emitter (c.os),
          stderr_type_name_emitter (warning),
          register_default_factory (true)
    {
      type_name.node_traverser (type_name_emitter);
      stderr_type_name.node_traverser (stderr_type_name_emitter);
    }

    virtual void
    traverse (SG3::Consumer& p);

    using TR3::PortDataTemplate<SG3::Consumer>::belongs;

  private:
    // The warning names the event type as the input does.
    class InputTypeNameEmitter : public TR::Type
    {
    public:
      explicit
      InputTypeNameEmitter (std::ostream& os_)
          : os (os_)
      {
      }

      virtual void
      traverse (SG::Type& t)
      {
        os << t.scoped_name ();
      }

    private:
      std::ostream& os;
    };

    // Each predicate clears the flag when it meets what it stands for: a
    // node of kind N, walked by T.
    template <typename T, typename N>
    class ExistsEmitter : public T
    {
    public:
      explicit
      ExistsEmitter (RegisterValueFactoryEmitter& r)
          : emitter (r)
      {
      }

      virtual void
      traverse (N&)
      {
        emitter.register_default_factory = false;
      }

    private:
      RegisterValueFactoryEmitter& emitter;
    };

    // A factory of the event type itself.
    typedef ExistsEmitter<TR::OperationTemplate<SG3::EventTypeFactory>,
                          SG3::EventTypeFactory>
    FactoryExistsEmitter;

    // A private state member of the event type itself.
    typedef ExistsEmitter<
      TR::ValueTypeMemberTemplate<SG::ValueTypePrivateMember>,
      SG::ValueTypePrivateMember>
    PrivateExistsEmitter;

    // An operation anywhere along the bases and the supported interfaces;
    // factories are not operations here.
    class OperationExistsEmitter
      : public ExistsEmitter<TR::OperationTemplate<SG::Operation>,
                             SG::Operation>,
        public TR::OperationTemplate<SG::ValueTypeFactory>
    {
    public:
      explicit
      OperationExistsEmitter (RegisterValueFactoryEmitter& r)
          : ExistsEmitter<TR::OperationTemplate<SG::Operation>,
                          SG::Operation> (r)
      {
      }

      virtual void
      traverse (SG::ValueTypeFactory&)
      {
      }

      using ExistsEmitter<TR::OperationTemplate<SG::Operation>,
                          SG::Operation>::traverse;
    };

  private:
    TypeNameEmitter type_name_emitter;
    std::ostringstream warning;
    InputTypeNameEmitter stderr_type_name_emitter;
    TR::Belongs type_name;
    TR::Belongs stderr_type_name;
    bool register_default_factory;
  };


  void ServantEmitter::RegisterValueFactoryEmitter::
  traverse (SG3::Consumer& p)
  {
    register_default_factory = true;

    {
      TR3::PortDataTemplate<SG3::Consumer> consumer;
      TR::Belongs belongs_;

      // The event type, the value types it inherits from and the
      // interfaces any of them supports, with their bases: operations.
      TR::ValueTypeTemplate<SG::ValueType> value_type;
      TR::Inherits inherits;
      TR::Supports supports;
      TR::InterfaceTemplate<SG::Interface> interface;
      TR::Defines defines;
      OperationExistsEmitter operation (*this);

      // The event type alone: factories and private members.
      TR::ValueTypeTemplate<SG::ValueType> event_type;
      TR::Defines own_defines;
      PrivateExistsEmitter private_member (*this);
      FactoryExistsEmitter factory (*this);

      consumer.edge_traverser (belongs_);
      belongs_.node_traverser (value_type);
      belongs_.node_traverser (event_type);

      value_type.edge_traverser (inherits);
      value_type.edge_traverser (supports);
      value_type.edge_traverser (defines);
      inherits.node_traverser (value_type);
      inherits.node_traverser (interface);
      supports.node_traverser (interface);
      interface.edge_traverser (inherits);
      interface.edge_traverser (defines);
      defines.node_traverser (operation);

      event_type.edge_traverser (own_defines);
      own_defines.node_traverser (private_member);
      own_defines.node_traverser (factory);

      consumer.traverse (p);
    }

    if (register_default_factory)
    {
      os << "VANTO_REGISTER_OBV_FACTORY (\n";
      belongs (p, type_name); os << "_init,\n";
      belongs (p, type_name); os << ");\n";
    }
    else
    {
      // Made whole first: standard error writes each piece it is handed.
      warning.str ("");
      warning << "    \n"
                 "event type ";
      belongs (p, stderr_type_name);
      warning << " consumed by " << p.scoped_name () << '\n'
              << "has an operation, factory declaration,"
                 " or private member. "
                 "ORB registration of default factory not generated\n";
      std::cerr << warning.str () << std::flush;
    }
  }


  void ServantEmitter::
  register_value_factories (SG3::Component& c)
  {
    walk_definitions<RegisterValueFactoryEmitter> (c, ctx);
  }
}
