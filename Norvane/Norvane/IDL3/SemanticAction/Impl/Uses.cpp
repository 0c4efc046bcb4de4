#include "Norvane/IDL3/SemanticAction/Impl/Uses.hpp"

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
          // The line is ended by name.
          if (ctx.trace)
          {
            std::cerr << "uses ";
            if (is_multiple) std::cerr << "multiple ";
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
              std::cerr << "error: invalid uses declaration" << std::endl;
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
            std::cerr << "using non-interface type in uses declaration is "
                      << "illegal" << std::endl;
          }
        }

        void Uses::
        name (SimpleIdentifierPtr const& id)
        {
          if (ctx.trace)
          {
            std::cerr << " ";
            id->print (std::cerr);
            std::cerr << std::endl;
          }

          if (port_type != 0)
          {
            SemanticGraph::User* u (0);

            if (is_multiple)
              u = &ctx.translation_unit.new_node<MultiUser> ();
            else
              u = &ctx.translation_unit.new_node<SingleUser> ();

            ctx.translation_unit.new_edge<Belongs> (*u, *port_type);
            ctx.translation_unit.new_edge<Defines> (
              *ctx.scope, *u, SimpleName (id->lexeme ()));
          }

          is_multiple = false;
        }
      }
    }
  }
}
