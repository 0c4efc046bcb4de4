#include "Norvane/IDL3/SemanticAction/Impl/Publishes.hpp"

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

        Publishes::
        Publishes (Context& c)
            : Base (c), port_type (0)
        {
        }

        Publishes::
        ~Publishes ()
        {
        }

        void Publishes::
        type (IdentifierPtr const& id)
        {
          // The line is ended by name.
          if (ctx.trace)
          {
            std::cerr << "publishes ";
            id->print (std::cerr);
          }

          port_type = 0;

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              port_type = &resolve<SemanticGraph::EventType> (from, name);
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid publishes declaration" << std::endl;
              throw;
            }
          }
          catch (NotFound const&)
          {
            std::cerr << "no eventtype with name '" << name
                      << "' visible from scope '" << from << "'"
                      << std::endl;
          }
          catch (WrongType const&)
          {
            std::cerr << "declaration with name '" << name
                      << "' visible from scope '" << from
                      << "' is not an eventtype declaration" << std::endl;

            std::cerr << "using non-eventtype in publishes declaration is illegal"
                      << std::endl;
          }
        }

        void Publishes::
        name (SimpleIdentifierPtr const& id)
        {
          if (ctx.trace)
          {
            std::cerr << " ";
            id->print (std::cerr);
            std::cerr << std::endl;
          }

          if (port_type == 0) return;

          Publisher& port (ctx.translation_unit.new_node<Publisher> ());

          ctx.translation_unit.new_edge<Belongs> (port, *port_type);
          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, port, SimpleName (id->lexeme ()));
        }
      }
    }
  }
}
