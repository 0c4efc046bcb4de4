#include "Norvane/IDL3/SemanticAction/Impl/Provides.hpp"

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

        Provides::
        Provides (Context& c)
            : Base (c), port_type (0)
        {
        }

        Provides::
        ~Provides ()
        {
        }

        void Provides::
        type (IdentifierPtr const& id)
        {
          // The line is ended by name.
          if (ctx.trace)
          {
            std::cerr << "provides ";
            id->print (std::cerr);
          }

          port_type = 0;

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              port_type = &resolve<SemanticGraph::Interface> (from, name);
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid provides declaration" << std::endl;
              throw;
            }
          }
          catch (NotFound const&)
          {
            std::cerr << "no interface with name '" << name
                      << "' visible from scope '" << from << "'"
                      << std::endl;
          }
          catch (WrongType const&)
          {
            std::cerr << "using non-interface type in provides declaration is "
                      << "illegal" << std::endl;
          }
        }

        void Provides::
        name (SimpleIdentifierPtr const& id)
        {
          if (ctx.trace)
          {
            std::cerr << " ";
            id->print (std::cerr);
            std::cerr << std::endl;
          }

          if (port_type == 0) return;

          Provider& port (ctx.translation_unit.new_node<Provider> ());

          ctx.translation_unit.new_edge<Belongs> (port, *port_type);
          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, port, SimpleName (id->lexeme ()));
        }
      }
    }
  }
}
