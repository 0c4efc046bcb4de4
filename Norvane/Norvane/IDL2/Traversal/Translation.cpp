/*
 * Sends the contained edges of a unit or region to the own edge dispatcher in stored order; no
 * hooks run, and an empty container sends nothing.
 */
#include "Norvane/IDL2/Traversal/Translation.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      void TranslationUnit::
      traverse (SemanticGraph::TranslationUnit& u)
      {
        iterate_and_traverse (
          u.contains_begin (), u.contains_end (), edge_traverser ());
      }

      void TranslationRegion::
      traverse (SemanticGraph::TranslationRegion& r)
      {
        iterate_and_traverse (
          r.contains_begin (), r.contains_end (), edge_traverser ());
      }
    }
  }
}
