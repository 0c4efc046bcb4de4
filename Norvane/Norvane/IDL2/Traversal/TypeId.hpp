/*
 * Typed visits of the type id and type prefix nodes; both are pure virtual, so a pass that
 * registers for either must supply the visit.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_TYPE_ID_HPP
#define NORVANE_IDL2_TRAVERSAL_TYPE_ID_HPP

#include "Norvane/IDL2/SemanticGraph/TypeId.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      struct TypeId : Node<SemanticGraph::TypeId>
      {
        virtual void
        traverse (SemanticGraph::TypeId&) = 0;
      };

      struct TypePrefix : Node<SemanticGraph::TypePrefix>
      {
        virtual void
        traverse (SemanticGraph::TypePrefix&) = 0;
      };
    }
  }
}

#endif
