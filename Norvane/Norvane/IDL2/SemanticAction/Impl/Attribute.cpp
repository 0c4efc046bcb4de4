#include "Norvane/IDL2/SemanticAction/Impl/Attribute.hpp"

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

        Attribute::
        Attribute (Context& c)
            : Base (c),
              read_only (false),
              attribute_type (0),
              attribute_node (0)
        {
        }

        Attribute::
        ~Attribute ()
        {
        }

        void Attribute::
        begin_ro ()
        {
          trace ("readonly attribute");
          read_only = true;
        }

        void Attribute::
        begin_rw ()
        {
          trace ("readwrite attribute");
          read_only = false;
        }

        void Attribute::
        type (IdentifierPtr const& id)
        {
          trace ("", id);

          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          attribute_type = 0;

          try
          {
            try
            {
              attribute_type = &resolve<Type> (from, name, Flags::complete);
            }
            catch (Resolve const&)
            {
              std::cerr << "error: invalid attribute declaration"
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

            std::cerr << "using non-type as an attribute type is illegal"
                      << std::endl;
          }
          catch (NotComplete const& e)
          {
            std::cerr << "type '" << e.name () << "' is not complete"
                      << std::endl;
          }
        }

        void Attribute::
        name (SimpleIdentifierPtr const& id)
        {
          trace ("", id);

          if (attribute_type == 0) return;

          if (read_only)
          {
            attribute_node = &ctx.translation_unit.new_node<ReadAttribute> ();
          }
          else
          {
            attribute_node =
              &ctx.translation_unit.new_node<ReadWriteAttribute> ();
          }

          ctx.translation_unit.new_edge<Belongs> (
            *attribute_node, *attribute_type);

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, *attribute_node, SimpleName (id->lexeme ()));
        }

        SemanticGraph::Exception* Attribute::
        raised (IdentifierPtr const& id)
        {
          Name name (id->lexeme ());
          ScopedName from (ctx.scope->scoped_name ());

          try
          {
            try
            {
              return &resolve<SemanticGraph::Exception> (from, name);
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

          return 0;
        }

        void Attribute::
        get_raises (IdentifierPtr const& id)
        {
          trace ("get-raise ", id);

          SemanticGraph::Exception* e (raised (id));

          // Without a type the declaration made no attribute.
          if (e == 0 || attribute_type == 0 || attribute_node == 0) return;

          ctx.translation_unit.new_edge<GetRaises> (
            dynamic_cast<ReadAttribute&> (*attribute_node), *e);
        }

        void Attribute::
        set_raises (IdentifierPtr const& id)
        {
          trace ("set-raise ", id);

          SemanticGraph::Exception* e (raised (id));

          if (e == 0 || attribute_type == 0 || attribute_node == 0) return;

          ctx.translation_unit.new_edge<SetRaises> (
            dynamic_cast<WriteAttribute&> (*attribute_node), *e);
        }

        void Attribute::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
