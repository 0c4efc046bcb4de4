#ifndef NORVANE_IDL3_SEMANTIC_ACTION_IMPL_PORT_HPP
#define NORVANE_IDL3_SEMANTIC_ACTION_IMPL_PORT_HPP

// The two operations every port action shares. type resolves the port type
// (an interface or an event type) and name makes the port of the component
// whose body is parsed; the port is made only when its type resolved. The
// trace line is written in two pieces, ended by name.

#include <iostream>

#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Resolution.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        // type becomes the declaration of kind T that id names, or null.
        template <typename T>
        void
        resolve_port_type (
          IDL2::SemanticAction::Impl::Context& ctx,
          IDL2::IdentifierPtr const& id,
          char const* trace_text,
          IDL2::SemanticAction::Impl::DeclarationTexts const& texts,
          T*& type)
        {
          if (ctx.trace)
          {
            std::cerr << trace_text;
            id->print (std::cerr);
          }

          type = 0;

          type = IDL2::SemanticAction::Impl::Resolution (ctx).declared<T> (
            id, texts);
        }

        // A port of kind P and of the resolved type.
        template <typename P, typename T>
        void
        define_port (IDL2::SemanticAction::Impl::Context& ctx,
                     IDL2::SimpleIdentifierPtr const& id,
                     T* type)
        {
          if (ctx.trace)
          {
            std::cerr << " ";
            id->print (std::cerr);
            std::cerr << std::endl;
          }

          if (type != 0)
            IDL2::SemanticAction::Impl::define_instance<P> (ctx, id, *type);
        }
      }
    }
  }
}

#endif
