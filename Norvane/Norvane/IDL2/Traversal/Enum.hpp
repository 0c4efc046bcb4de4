/*
 * Typed visit of enum nodes; the visit is pure virtual, so a pass decides itself what to do with
 * an enum's contents.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_ENUM_HPP
#define NORVANE_IDL2_TRAVERSAL_ENUM_HPP

#include "Norvane/IDL2/SemanticGraph/Enum.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      struct Enum : Node<SemanticGraph::Enum>
      {
        virtual void
        traverse (SemanticGraph::Enum&) = 0;
      };
    }
  }
}

#endif
