#include "Norvane/IDL3/SemanticAction/Impl/FactoryBase.hpp"

#include "Norvane/IDL2/SemanticGraph/Exception.hpp"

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

        FactoryBase::
        FactoryBase (Context& c, char const* kind)
            : Base (c), node (0), kind_ (kind)
        {
        }

        FactoryBase::
        ~FactoryBase ()
        {
        }

        void FactoryBase::
        add_parameter (IdentifierPtr const& type_id,
                       SimpleIdentifierPtr const& name_id)
        {
          if (ctx.trace)
          {
            std::cerr << "parameter in " << " ";
            type_id->print (std::cerr);
            std::cerr << " ";
            name_id->print (std::cerr);
            std::cerr << std::endl;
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

            std::cerr << "using non-type as an " << kind_
                      << " parameter type is illegal" << std::endl;
          }
          catch (NotComplete const& e)
          {
            std::cerr << "type '" << e.name () << "' is not complete"
                      << std::endl;
          }
        }

        void FactoryBase::
        add_raises (IdentifierPtr const& id)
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
