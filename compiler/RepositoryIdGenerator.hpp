#ifndef PENDRIC_REPOSITORY_ID_GENERATOR_HPP
#define PENDRIC_REPOSITORY_ID_GENERATOR_HPP

#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

// Stores the repository id of every interface, event type, component and
// home that a file scope or module defines, applying the typeid and
// typeprefix declarations in declaration order. Conflicting declarations
// are reported on standard error.
class RepositoryIdGenerator
{
public:
  // False when a typeid or typeprefix declaration was in error.
  bool
  generate (Norvane::IDL2::SemanticGraph::TranslationUnit& u);
};

#endif
