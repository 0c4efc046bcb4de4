/*
 * Writes the IDL text of a collected component as two local interfaces, CCM_{C} for its executor
 * and CCM_{C}_Context for its context. The Norvane traversal walks the component and calls the
 * hooks overridden here; each hook adds a fragment to one shared stream, so a declaration is
 * complete only after post has run. The monolith emitter wires the traversers of its own members,
 * while the context emitter wires only its base and needs ContextPortEmitter attached for the
 * rest.
 */
#include "ExecutorMapping/ComponentExecutors.hpp"

#include "Literals.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace IDL3SG = Norvane::IDL3::SemanticGraph;
namespace IDL3Traversal = Norvane::IDL3::Traversal;

namespace ExecutorMapping
{
  namespace
  {
    // Taken by position from the shared literal table, so the index has to follow any reordering
    // there; a wrong one can still compile and change the IDL written.
    char const* const ENTERPRISE_COMPONENT = StringLiterals::STRS[26];
    char const* const SESSION_CONTEXT = StringLiterals::STRS[27];
  }


  // ComponentEmitter
  //
  ComponentEmitter::
  ComponentEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o)
  {
  }

  // Drops a component that is not in ctx.components before any hook runs, so it leaves no text.
  // The set holds node addresses: the test is on the graph node, not on its name.
  void ComponentEmitter::
  traverse (IDL3SG::Component& c)
  {
    if (ctx.components.count (&c)) IDL3Traversal::Component::traverse (c);
  }


  // MonolithEmitter
  //
  MonolithEmitter::
  MonolithEmitter (Context& c, std::ostream& o)
      : ComponentEmitter (c, o),
        executor_name_ (c, o, "CCM_", ""),
        attribute_ (c, o),
        consumer_ (o),
        provider_ (o),
        type_name_ (c, o)
  {
    edge_traverser (inherits_);
    inherits_.node_traverser (executor_name_);

    // Receptacles and event sources get no emitter here, because they belong to the context
    // interface.
    edge_traverser (defines_);
    defines_.node_traverser (attribute_);
    defines_.node_traverser (consumer_);
    defines_.node_traverser (provider_);

    attribute_.edge_traverser (belongs_);
    consumer_.edge_traverser (belongs_);
    belongs_.node_traverser (type_name_);

    // A facet's accessor returns the executor of the facet's interface.
    provider_.edge_traverser (facet_belongs_);
    facet_belongs_.node_traverser (executor_name_);
  }

  void MonolithEmitter::
  pre (IDL3SG::Component&)
  {
    os << "local interface ";
  }

  void MonolithEmitter::
  name (IDL3SG::Component& c)
  {
    os << "CCM_" << c.name ();
  }

  void MonolithEmitter::
  inherits_pre (IDL3SG::Component&)
  {
    os << " : ";
  }

  // With a base component or without one, something follows the colon, which is what lets
  // supports_pre open with a comma.
  void MonolithEmitter::
  inherits_none (IDL3SG::Component&)
  {
    os << " : " << ENTERPRISE_COMPONENT;
  }

  void MonolithEmitter::
  supports_pre (IDL3SG::Component&)
  {
    os << ", ";
  }

  void MonolithEmitter::
  comma (IDL3SG::Component&)
  {
    os << ", ";
  }

  void MonolithEmitter::
  names_pre (IDL3SG::Component&)
  {
    os << "{";
  }

  void MonolithEmitter::
  names_post (IDL3SG::Component&)
  {
    os << "}";
  }

  void MonolithEmitter::
  post (IDL3SG::Component&)
  {
    os << ";";
  }


  // MonolithEmitter::Consumer
  //
  MonolithEmitter::Consumer::
  Consumer (std::ostream& o)
      : os (o)
  {
  }

  // The event type is written as the parameter, not as the result. A sink s of type E gives void
  // push_s (in E e); with E coming through belongs_.
  void MonolithEmitter::Consumer::
  returns (IDL3SG::Consumer&)
  {
    os << "void";
  }

  void MonolithEmitter::Consumer::
  name (IDL3SG::Consumer& p)
  {
    os << " push_" << p.name ();
  }

  void MonolithEmitter::Consumer::
  receives_pre (IDL3SG::Consumer&)
  {
    os << " (in ";
  }

  void MonolithEmitter::Consumer::
  receives_post (IDL3SG::Consumer&)
  {
    os << " e)";
  }

  void MonolithEmitter::Consumer::
  post (IDL3SG::Consumer&)
  {
    os << ";";
  }


  // MonolithEmitter::Provider
  //
  MonolithEmitter::Provider::
  Provider (std::ostream& o)
      : os (o)
  {
  }

  void MonolithEmitter::Provider::
  name (IDL3SG::Provider& p)
  {
    os << " get_" << p.name ();
  }

  void MonolithEmitter::Provider::
  receives_pre (IDL3SG::Provider&)
  {
    os << " (";
  }

  void MonolithEmitter::Provider::
  receives_post (IDL3SG::Provider&)
  {
    os << ")";
  }

  void MonolithEmitter::Provider::
  post (IDL3SG::Provider&)
  {
    os << ";";
  }


  // ContextEmitter
  //
  ContextEmitter::
  ContextEmitter (Context& c, std::ostream& o, CommandLine const& cl)
      : ComponentEmitter (c, o),
        context_name_ (c, o, "CCM_", "_Context"),
        cl_ (cl)
  {
    edge_traverser (inherits_);
    inherits_.node_traverser (context_name_);
  }

  void ContextEmitter::
  pre (IDL3SG::Component&)
  {
    os << "local interface ";
  }

  void ContextEmitter::
  name (IDL3SG::Component& c)
  {
    os << "CCM_" << c.name () << "_Context";
  }

  void ContextEmitter::
  inherits_pre (IDL3SG::Component&)
  {
    os << " : ";
  }

  // A base component's context is the base whatever the container.
  void ContextEmitter::
  inherits_none (IDL3SG::Component&)
  {
    // Only the exact value upgradeable switches the base; any other value falls through to the
    // session context.
    if (cl_.get_value ("custom-container", "") == "upgradeable")
      os << " : ::VANTO::UpgradeableContext";
    else
      os << " : " << SESSION_CONTEXT;
  }

  void ContextEmitter::
  names_pre (IDL3SG::Component&)
  {
    os << "{";
  }

  void ContextEmitter::
  names_post (IDL3SG::Component&)
  {
    os << "}";
  }

  void ContextEmitter::
  post (IDL3SG::Component&)
  {
    os << ";";
  }


  // ContextPortEmitter
  //
  ContextPortEmitter::
  ContextPortEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o)
  {
  }

  // The connections type lives in the scope of the declaring component.
  void ContextPortEmitter::
  returns (IDL3SG::MultiUser& p)
  {
    // The first edge that names the port leads to its declaring scope. The port must have a name,
    // and a scope that is not a component makes the reference cast throw std::bad_cast. Port r of
    // C ends up as C::rConnections.
    IDL3SG::Component& c (
      dynamic_cast<IDL3SG::Component&> ((*p.named_begin ())->scope ()));

    os << c.scoped_name () << "::" << p.name () << "Connections";
  }

  void ContextPortEmitter::
  name (IDL3SG::MultiUser& p)
  {
    os << " get_connections_" << p.name ();
  }

  void ContextPortEmitter::
  receives_pre (IDL3SG::MultiUser&)
  {
    os << " (";
  }

  void ContextPortEmitter::
  receives_post (IDL3SG::MultiUser&)
  {
    os << ")";
  }

  void ContextPortEmitter::
  post (IDL3SG::MultiUser&)
  {
    os << ";";
  }

  void ContextPortEmitter::
  name (IDL3SG::SingleUser& p)
  {
    os << " get_connection_" << p.name ();
  }

  void ContextPortEmitter::
  receives_pre (IDL3SG::SingleUser&)
  {
    os << " (";
  }

  void ContextPortEmitter::
  receives_post (IDL3SG::SingleUser&)
  {
    os << ")";
  }

  void ContextPortEmitter::
  post (IDL3SG::SingleUser&)
  {
    os << ";";
  }

  // Publishers and emitters give the same text: port p of event type E becomes void push_p (in E
  // e);
  void ContextPortEmitter::
  returns (IDL3SG::Publisher&)
  {
    os << "void";
  }

  void ContextPortEmitter::
  name (IDL3SG::Publisher& p)
  {
    os << " push_" << p.name ();
  }

  void ContextPortEmitter::
  receives_pre (IDL3SG::Publisher&)
  {
    os << " (in ";
  }

  void ContextPortEmitter::
  receives_post (IDL3SG::Publisher&)
  {
    os << " e)";
  }

  void ContextPortEmitter::
  post (IDL3SG::Publisher&)
  {
    os << ";";
  }

  void ContextPortEmitter::
  returns (IDL3SG::Emitter&)
  {
    os << "void";
  }

  void ContextPortEmitter::
  name (IDL3SG::Emitter& p)
  {
    os << " push_" << p.name ();
  }

  void ContextPortEmitter::
  receives_pre (IDL3SG::Emitter&)
  {
    os << " (in ";
  }

  void ContextPortEmitter::
  receives_post (IDL3SG::Emitter&)
  {
    os << " e)";
  }

  void ContextPortEmitter::
  post (IDL3SG::Emitter&)
  {
    os << ";";
  }
}
