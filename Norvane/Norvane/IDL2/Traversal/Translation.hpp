#ifndef NORVANE_IDL2_TRAVERSAL_TRANSLATION_HPP
#define NORVANE_IDL2_TRAVERSAL_TRANSLATION_HPP

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      // Edges from the unit to its regions and from a region to its roots
      // and to the regions of the files it includes.
      //
      struct ContainsPrincipal : Edge<SemanticGraph::ContainsPrincipal>
      {
        virtual void
        traverse (SemanticGraph::ContainsPrincipal& e)
        {
          node_traverser ().traverse (e.element ());
        }
      };

      struct ContainsRoot : Edge<SemanticGraph::ContainsRoot>
      {
        virtual void
        traverse (SemanticGraph::ContainsRoot& e)
        {
          node_traverser ().traverse (e.element ());
        }
      };

      struct Includes : Edge<SemanticGraph::Includes>
      {
        virtual void
        traverse (SemanticGraph::Includes& e)
        {
          node_traverser ().traverse (e.element ());
        }
      };

      struct QuoteIncludes : Edge<SemanticGraph::QuoteIncludes>
      {
        virtual void
        traverse (SemanticGraph::QuoteIncludes& e)
        {
          node_traverser ().traverse (e.element ());
        }
      };

      struct BracketIncludes : Edge<SemanticGraph::BracketIncludes>
      {
        virtual void
        traverse (SemanticGraph::BracketIncludes& e)
        {
          node_traverser ().traverse (e.element ());
        }
      };


      // Hand every contained edge, in order, to the own edge dispatcher;
      // what is followed is up to the edge traversers wired in.
      //
      struct TranslationUnit : Node<SemanticGraph::TranslationUnit>
      {
        virtual void
        traverse (SemanticGraph::TranslationUnit& u);
      };

      struct TranslationRegion : Node<SemanticGraph::TranslationRegion>
      {
        virtual void
        traverse (SemanticGraph::TranslationRegion& r);
      };
    }
  }
}

#endif
