/*
 * Declares the struct traverser: a scope walk with a name step and two outer hooks added.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_STRUCT_HPP
#define NORVANE_IDL2_TRAVERSAL_STRUCT_HPP

#include "Norvane/IDL2/SemanticGraph/Struct.hpp"

#include "Norvane/IDL2/Traversal/Scope.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      struct Struct : ScopeTemplate<SemanticGraph::Struct>
      {
        virtual void
        traverse (SemanticGraph::Struct& s);

        // Runs before the name, whereas the inherited names_pre runs after it, just ahead of the
        // members.
        virtual void
        pre (SemanticGraph::Struct&)
        {
        }

        virtual void
        name (SemanticGraph::Struct&)
        {
        }

        virtual void
        post (SemanticGraph::Struct&)
        {
        }
      };
    }
  }
}

#endif
