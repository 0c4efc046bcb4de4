/*
 * Visits a struct's name first, then its members through the inherited scope walk.
 */
#include "Norvane/IDL2/Traversal/Struct.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      void Struct::
      traverse (SemanticGraph::Struct& s)
      {
        pre (s);
        name (s);
        names (s);
        post (s);
      }
    }
  }
}
