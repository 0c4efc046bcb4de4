#include "Norvane/IDL2/SemanticAction/Impl/ValueTypeFactory.hpp"

#include "Norvane/IDL2/SemanticGraph/Exception.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        ValueTypeFactory::
        ValueTypeFactory (Context& c)
            : Base (c), node (0)
        {
        }

        ValueTypeFactory::
        ~ValueTypeFactory ()
        {
        }

        void ValueTypeFactory::
        name (SimpleIdentifierPtr const& id)
        {
          trace (" ", id);

          node = 0;

          SemanticGraph::ValueType& result (
            dynamic_cast<SemanticGraph::ValueType&> (*ctx.scope));

          SimpleName name (id->lexeme ());

          node = &ctx.translation_unit.new_node<
            SemanticGraph::ValueTypeFactory> ();

          ctx.translation_unit.new_edge<Returns> (*node, result);
          ctx.translation_unit.new_edge<Defines> (*ctx.scope, *node, name);
        }

        void ValueTypeFactory::
        parameter (IdentifierPtr const& type_id,
                   SimpleIdentifierPtr const& name_id)
        {
          // Two blanks after "in": the line keeps the slot of a direction
          // word, and a factory's parameters are all in.
          if (ctx.trace)
          {
            std::cerr << "parameter in " << " " << type_id.in () << " "
                      << name_id.in () << std::endl;
          }

          if (node == 0) return;

          Name name (type_id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              Type& t (resolve<Type> (from, name, Flags::complete));

              InParameter& p (
                ctx.translation_unit.new_node<InParameter> (
                  name_id->lexeme ()));

              ctx.translation_unit.new_edge<Belongs> (p, t);
              ctx.translation_unit.new_edge<Receives> (*node, p);
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid parameter declaration"
                        << std::endl;
              throw;
            }
          }
          catch (NotFound const&)
          {
            std::cerr << "no type with name '" << name
                      << "' visible from scope '" << from << "'"
                      << std::endl;
          }
          catch (WrongType const&)
          {
            std::cerr << "declaration with name '" << name
                      << "' visible from scope '" << from
                      << "' is not a type declaration" << std::endl;

            std::cerr << "using non-type as an factory parameter type is "
                      << "illegal" << std::endl;
          }
          catch (NotComplete const& e)
          {
            std::cerr << "type '" << e.name () << "' is not complete"
                      << std::endl;
          }
        }

        void ValueTypeFactory::
        raises (IdentifierPtr const& id)
        {
          trace ("raises ", id);

          if (node == 0) return;

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              SemanticGraph::Exception& e (
                resolve<SemanticGraph::Exception> (from, name));

              ctx.translation_unit.new_edge<Raises> (*node, e);
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid raises declaration" << std::endl;
              throw;
            }
          }
          catch (NotFound const&)
          {
            std::cerr << "no exception with name '" << name
                      << "' visible from scope '" << from << "'"
                      << std::endl;
          }
          catch (WrongType const&)
          {
            std::cerr << "declaration with name '" << name
                      << "' visible from scope '" << from
                      << "' is not an exception declaration" << std::endl;

            std::cerr << "using non-exception type in raises declaration is "
                      << "illegal" << std::endl;
          }
        }
      }
    }
  }
}
