/*
 * Writes the text of a composition's executors: for a component executor a context typedef and a
 * local interface, for a home executor one local interface. Each emitter reaches the implemented
 * component or home through its own implements_ edge, whose name emitter is set up with the CCM_
 * prefix.
 */
#include "ExecutorMapping/CompositionExecutors.hpp"

namespace CIDLSG = Norvane::CIDL::SemanticGraph;
namespace CIDLTraversal = Norvane::CIDL::Traversal;

// Every executor of a collected composition is written: the composition
// emitter has tested the composition already.
namespace ExecutorMapping
{
  // ComponentContextEmitter
  //
  ComponentContextEmitter::
  ComponentContextEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o), context_name_ (c, o, "CCM_", "_Context")
  {
    implements_.node_traverser (context_name_);
  }

  // A typedef puts the type before the new name, so the implements edge is walked here, ahead of
  // name. E implementing C gives typedef CCM_C_Context E_Context;
  void ComponentContextEmitter::
  pre (CIDLSG::ComponentExecutor& e)
  {
    os << "typedef ";
    CIDLTraversal::ComponentExecutor::implements (e, implements_);
  }

  void ComponentContextEmitter::
  name (CIDLSG::ComponentExecutor& e)
  {
    os << " " << e.name () << "_Context;";
  }

  // Empty because pre has already followed this edge.
  void ComponentContextEmitter::
  implements (CIDLSG::ComponentExecutor&)
  {
  }

  void ComponentContextEmitter::
  post (CIDLSG::ComponentExecutor&)
  {
  }


  // ComponentExecutorEmitter
  //
  ComponentExecutorEmitter::
  ComponentExecutorEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o), executor_name_ (c, o, "CCM_", "")
  {
    implements_.node_traverser (executor_name_);
  }

  void ComponentExecutorEmitter::
  pre (CIDLSG::ComponentExecutor&)
  {
    os << "local interface ";
  }

  void ComponentExecutorEmitter::
  name (CIDLSG::ComponentExecutor& e)
  {
    os << e.name ();
  }

  void ComponentExecutorEmitter::
  implements (CIDLSG::ComponentExecutor& e)
  {
    os << " : ";
    // The qualified call picks the base overload that takes the edge traverser. E implementing C
    // gets CCM_C, ::Components::SessionComponent as its bases.
    CIDLTraversal::ComponentExecutor::implements (e, implements_);
    os << ", " "::Components::SessionComponent";
  }

  void ComponentExecutorEmitter::
  post (CIDLSG::ComponentExecutor&)
  {
    os << "{};";
  }


  // HomeExecutorEmitter
  //
  HomeExecutorEmitter::
  HomeExecutorEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o), executor_name_ (c, o, "CCM_", "")
  {
    implements_.node_traverser (executor_name_);
  }

  void HomeExecutorEmitter::
  pre (CIDLSG::HomeExecutor&)
  {
    os << "local interface ";
  }

  void HomeExecutorEmitter::
  name (CIDLSG::HomeExecutor& e)
  {
    os << e.name ();
  }

  // For H implementing home X the whole text is local interface H : CCM_X{};
  void HomeExecutorEmitter::
  implements (CIDLSG::HomeExecutor& e)
  {
    os << " : ";
    CIDLTraversal::HomeExecutor::implements (e, implements_);
  }

  void HomeExecutorEmitter::
  post (CIDLSG::HomeExecutor&)
  {
    os << "{};";
  }
}
