/*
 * Declares the action that builds one enum at a time, carrying the current enum node from begin to
 * the enumerator calls that follow.
 */
#ifndef NORVANE_IDL2_SEMANTIC_ACTION_IMPL_ENUM_HPP
#define NORVANE_IDL2_SEMANTIC_ACTION_IMPL_ENUM_HPP

#include "Norvane/IDL2/SemanticGraph/Enum.hpp"
#include "Norvane/IDL2/SemanticAction/Enum.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // Enumerators are instances of their enum, reached through their
        // Belongs edges only; no scope names them.
        class Enum : public SemanticAction::Enum, public Base
        {
        public:
          explicit
          Enum (Context& c);

          virtual void
          begin (SimpleIdentifierPtr const& id);

          virtual void
          enumerator (SimpleIdentifierPtr const& id);

          virtual void
          end ();

          virtual
          ~Enum ();

        private:
          // Null until begin stores a new node, and replaced by the next begin; end leaves it set.
          // The node is created through the translation unit and is not deleted here.
          SemanticGraph::Enum* enum_node;
        };
      }
    }
  }
}

#endif
