#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_LOOKUP_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_LOOKUP_HPP

// Name questions the actions ask of the graph. Both functions work on the
// whole translation unit, so every region (the built-in one, the principal
// file, every included file) and every opening of a module take part. They
// only read the graph and print nothing.
//
//   lookup (unit, scope, name)
//     Is the simple name already declared in this scope? Only the scope's
//     own names count, across all nodes that bear its scoped name (every
//     opening of a module, every file's root); the scopes it extends are
//     not searched, so a declaration in a derived interface never merges
//     with one of its base. Null when absent, the node when one answers,
//     NotUnique when several do. A node bearing the scope's scoped name
//     that is no scope makes it throw std::bad_cast.
//
//   resolve (unit, from, name)
//     The declarations that name denotes when written in the scope whose
//     scoped name is from: an absolute name is looked up as written; a
//     relative one in from and then in each enclosing scope outward, the
//     innermost level that yields anything winning with all it yields.
//     Never empty; NotFound when nothing answers.

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Name.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        class NotUnique {};
        class NotFound {};

        SemanticGraph::Nameable*
        lookup (SemanticGraph::TranslationUnit& unit,
                SemanticGraph::Scope& scope,
                SemanticGraph::SimpleName const& name);

        SemanticGraph::NameableSet
        resolve (SemanticGraph::TranslationUnit& unit,
                 SemanticGraph::ScopedName const& from,
                 SemanticGraph::Name const& name);
      }
    }
  }
}

#endif
