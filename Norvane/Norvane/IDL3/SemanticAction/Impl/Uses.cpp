/*
 * Turns a uses declaration into a SingleUser or MultiUser port. The calls build on each other:
 * multiple, if it comes, sets a flag, type stores the interface found, and name picks the port
 * kind from the flag.
 */
#include "Norvane/IDL3/SemanticAction/Impl/Uses.hpp"

#include "Norvane/IDL3/SemanticAction/Impl/Port.hpp"

namespace Norvane
{
  namespace IDL3
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;
        using namespace IDL2::SemanticAction::Impl;

        using IDL2::IdentifierPtr;
        using IDL2::SimpleIdentifierPtr;

        namespace
        {
          DeclarationTexts const texts = {
            "uses",
            "interface",
            0,
            "using non-interface type in uses declaration is illegal"};
        }

        Uses::
        Uses (Context& c)
            : Base (c), is_multiple (false), port_type (0)
        {
        }

        Uses::
        ~Uses ()
        {
        }

        void Uses::
        multiple ()
        {
          is_multiple = true;
        }

        void Uses::
        type (IdentifierPtr const& id)
        {
          // Reads the flag, so multiple has to be called before type for the trace to show it.
          char const* trace_text (is_multiple ? "uses multiple " : "uses ");

          resolve_port_type (ctx, id, trace_text, texts, port_type);
        }

        void Uses::
        name (SimpleIdentifierPtr const& id)
        {
          if (is_multiple) define_port<MultiUser> (ctx, id, port_type);
          else define_port<SingleUser> (ctx, id, port_type);

          // Cleared even when no port was made; otherwise the next plain uses declaration handled
          // by this object would become a MultiUser.
          is_multiple = false;
        }
      }
    }
  }
}
