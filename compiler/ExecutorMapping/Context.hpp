#ifndef PENDRIC_EXECUTOR_MAPPING_CONTEXT_HPP
#define PENDRIC_EXECUTOR_MAPPING_CONTEXT_HPP

#include <map>
#include <set>

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"
#include "Norvane/CIDL/SemanticGraph/Composition.hpp"

// The executor mapping: the IDL file of local executor interfaces. Its
// collection pass decides what gets executors; its emitters write them.
namespace ExecutorMapping
{
  // What the collection pass found. The sets answer membership only: their
  // order, which follows addresses, never reaches the output.
  struct Context
  {
    explicit
    Context (Norvane::IDL2::SemanticGraph::TranslationUnit& unit)
        : tu (unit)
    {
    }

    Norvane::IDL2::SemanticGraph::TranslationUnit& tu;

    std::set<Norvane::IDL3::SemanticGraph::Home*> homes;
    std::set<Norvane::IDL3::SemanticGraph::Component*> components;

    // True until the interface's executor (its definition or a forward
    // declaration of it) has been written.
    std::map<Norvane::IDL2::SemanticGraph::UnconstrainedInterface*, bool>
    interfaces;

    std::set<Norvane::CIDL::SemanticGraph::Composition*> compositions;
  };
}

#endif
