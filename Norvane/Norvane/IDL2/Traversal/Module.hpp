/*
 * Walks a module as opening hook, name, contents and closing hook; the contents come from
 * ScopeTemplate, which sends the Names edges to the own edge dispatcher.
 */
#ifndef NORVANE_IDL2_TRAVERSAL_MODULE_HPP
#define NORVANE_IDL2_TRAVERSAL_MODULE_HPP

#include "Norvane/IDL2/SemanticGraph/Module.hpp"

#include "Norvane/IDL2/Traversal/Scope.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      struct Module : ScopeTemplate<SemanticGraph::Module>
      {
        virtual void
        traverse (SemanticGraph::Module& m)
        {
          pre (m);
          name (m);
          // Runs names_pre and names_post even when the module is empty.
          names (m);
          post (m);
        }

        virtual void
        pre (SemanticGraph::Module&)
        {
        }

        virtual void
        name (SemanticGraph::Module&)
        {
        }

        virtual void
        post (SemanticGraph::Module&)
        {
        }
      };
    }
  }
}

#endif
