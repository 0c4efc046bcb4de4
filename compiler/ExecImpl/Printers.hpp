#ifndef PENDRIC_EXEC_IMPL_PRINTERS_HPP
#define PENDRIC_EXEC_IMPL_PRINTERS_HPP

// What the emitters of the executor implementation header and source
// share: the printers of a type's names, the printers behind an
// operation's edges, and the walks over interfaces and over a component or
// home with its bases.

#include <ostream>
#include <set>

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Operation.hpp"

#include "CxxName.hpp"
#include "TypeNameEmitter.hpp"

namespace ExecImpl
{
  // Type names, for the parts of a signature that are no C++ type of the
  // IDL type itself: the scoped name, the simple name, and the scope
  // around the type (nothing at file level). The simple name is a part of
  // names made by joining text to it and is written as the input writes
  // it; the others as C++ spells them.
  //
  struct TypeNameEmitter : Norvane::IDL2::Traversal::Type
  {
    explicit
    TypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  struct SimpleTypeNameEmitter : Norvane::IDL2::Traversal::Type
  {
    explicit
    SimpleTypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  struct EnclosingTypeNameEmitter : Norvane::IDL2::Traversal::Type
  {
    explicit
    EnclosingTypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };


  // What an operation traverser o needs behind its edges: the parameters,
  // each written by Parameter<its direction> after the argument type of
  // that direction, the return type and the names of raised exceptions.
  template <template <typename> class Parameter>
  struct OperationWiring
  {
    OperationWiring (std::ostream& os,
                     Norvane::IDL2::Traversal::NodeDispatcher& o)
        : in_param (os),
          inout_param (os),
          out_param (os),
          in_type (os),
          inout_type (os),
          out_type (os),
          return_type (os),
          exception_name (os)
    {
      in_belongs.node_traverser (in_type);
      inout_belongs.node_traverser (inout_type);
      out_belongs.node_traverser (out_type);

      in_param.edge_traverser (in_belongs);
      inout_param.edge_traverser (inout_belongs);
      out_param.edge_traverser (out_belongs);

      receives.node_traverser (in_param);
      receives.node_traverser (inout_param);
      receives.node_traverser (out_param);

      returns.node_traverser (return_type);
      raises.node_traverser (exception_name);

      o.edge_traverser (receives);
      o.edge_traverser (returns);
      o.edge_traverser (raises);
    }

    Parameter<Norvane::IDL2::SemanticGraph::InParameter> in_param;
    Parameter<Norvane::IDL2::SemanticGraph::InOutParameter> inout_param;
    Parameter<Norvane::IDL2::SemanticGraph::OutParameter> out_param;

    INArgTypeNameEmitter in_type;
    INOUTArgTypeNameEmitter inout_type;
    OUTArgTypeNameEmitter out_type;
    ReturnTypeNameEmitter return_type;
    TypeNameEmitter exception_name;

    Norvane::IDL2::Traversal::Belongs in_belongs;
    Norvane::IDL2::Traversal::Belongs inout_belongs;
    Norvane::IDL2::Traversal::Belongs out_belongs;

    Norvane::IDL2::Traversal::Receives receives;
    // Takes the Returns edge, a kind of Belongs.
    Norvane::IDL2::Traversal::Belongs returns;
    Norvane::IDL2::Traversal::Raises raises;
  };


  // Walks each interface that reaches it once, its bases first, with the
  // edge traversers given to it; writes nothing itself. Interfaces of
  // every kind: an executor interface inherits the abstract and local
  // interfaces that a component or home supports, and a facet's executor
  // interface the abstract bases of its interface, so their members are
  // the executor's to implement.
  struct InterfaceEmitter
    : Norvane::IDL2::Traversal::InterfaceTemplate<
        Norvane::IDL2::SemanticGraph::Interface>
  {
    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Interface& i);

  private:
    std::set<Norvane::IDL2::SemanticGraph::Interface const*> entered_;
  };


  // Hands what n, a component or home, and its bases reach through edges
  // of kind E (Defines, Supports) to each of xs, the most basic first. T is
  // n's traverser.
  template <typename T, typename E, typename N, typename... X>
  void
  walk_with_bases (N& n, X&... xs)
  {
    T walker;
    Norvane::IDL2::Traversal::Inherits inherits;
    E edge;

    inherits.node_traverser (walker);
    walker.edge_traverser (inherits);

    (edge.node_traverser (xs), ...);
    walker.edge_traverser (edge);

    walker.traverse (n);
  }
}

#endif
