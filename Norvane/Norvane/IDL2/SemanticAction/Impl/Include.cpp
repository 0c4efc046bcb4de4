/*
 * Writes include directives to the error stream when tracing is on and otherwise does nothing,
 * leaving the graph and the current scope untouched.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Include.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        Include::
        Include (Context& c)
            : ctx (c)
        {
        }

        void Include::
        quote (StringLiteralPtr const& s)
        {
          // The flag is read through the shared context on each call, not stored at construction.
          if (ctx.trace) std::cerr << "__qinclude " << s.in () << std::endl;
        }

        void Include::
        bracket (StringLiteralPtr const& s)
        {
          if (ctx.trace) std::cerr << "__binclude " << s.in () << std::endl;
        }

        void Include::
        end ()
        {
          if (ctx.trace) std::cerr << "end" << std::endl;
        }
      }
    }
  }
}
