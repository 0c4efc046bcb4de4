/*
 * Declares the traversers that frame the servant classes with include lines and namespaces. Each
 * joins a Norvane traversal base, which calls it during the walk, to EmitterBase, which gives it
 * the shared context and output stream.
 */
#ifndef PENDRIC_SERVANT_HEADER_FRAME_HPP
#define PENDRIC_SERVANT_HEADER_FRAME_HPP

#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL2/Traversal/Module.hpp"
#include "Norvane/IDL2/Traversal/Translation.hpp"

#include "Norvane/CIDL/SemanticGraph/Composition.hpp"
#include "Norvane/CIDL/Traversal/Composition.hpp"

#include "ServantHeader/Common.hpp"

namespace ServantHeader
{
  // The include line of the skeleton header of a file that the input
  // includes.
  class IncludesEmitter
    : public Norvane::IDL2::Traversal::QuoteIncludes,
      public Norvane::IDL2::Traversal::BracketIncludes,
      public EmitterBase
  {
  public:
    explicit
    IncludesEmitter (Context& c);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::QuoteIncludes& i);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::BracketIncludes& i);
  };

  // A namespace for each module visited; as post closes what pre opened, nested modules give
  // nested namespaces.
  class ModuleEmitter
    : public Norvane::IDL2::Traversal::Module,
      public EmitterBase
  {
  public:
    explicit
    ModuleEmitter (Context& c);

    virtual void
    pre (Norvane::IDL2::SemanticGraph::Module& m);

    virtual void
    post (Norvane::IDL2::SemanticGraph::Module&);
  };

  // The namespace of a composition, which holds its servant classes.
  class CompositionEmitter
    : public Norvane::CIDL::Traversal::CompositionTemplate<
        Norvane::CIDL::SemanticGraph::Composition>,
      public EmitterBase
  {
  public:
    explicit
    CompositionEmitter (Context& c);

    // Empties the context's set of declared facets, so it must run before any facet of this
    // composition is written.
    virtual void
    pre (Norvane::CIDL::SemanticGraph::Composition& c);

    virtual void
    post (Norvane::CIDL::SemanticGraph::Composition&);
  };
}

#endif
