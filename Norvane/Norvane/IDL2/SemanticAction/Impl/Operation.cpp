/*
 * Builds the graph for one operation across a sequence of calls. one_way or two_way creates the
 * node, type resolves the return type, name links both into the graph, then parameter and raises
 * attach the rest. operation_node and return_type carry the state between calls, so the kind must
 * be set before type, and type must run before name. Names are resolved through
 * Resolution::declaration, which writes the common error lines; the oneway rules are checked here.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Operation.hpp"

#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Resolution.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        namespace
        {
          // The first text completes "error: invalid operation declaration" and the second "no
          // type with name 'X' visible from scope '...'"; the last two are written when X names
          // something that is not a type.
          DeclarationTexts const return_texts = {
            "operation",
            "type",
            "a type declaration",
            "using non-type as an operation return type is illegal"};

          DeclarationTexts const parameter_texts = {
            "parameter",
            "type",
            "a type declaration",
            "using non-type as an operation parameter type is illegal"};
        }

        Operation::
        Operation (Context& c)
            : Base (c), return_type (0), operation_node (0)
        {
        }

        Operation::
        ~Operation ()
        {
        }

        // The node's dynamic type is the only record of the kind, so before one_way or two_way has
        // run the answer is false.
        bool Operation::
        one_way_operation () const
        {
          return operation_node != 0 &&
            dynamic_cast<OneWayOperation*> (operation_node) != 0;
        }

        // The head of an operation is one trace line written in three
        // pieces: one_way or two_way, type, name.

        void Operation::
        one_way ()
        {
          if (ctx.trace) std::cerr << "oneway ";

          // The node has no name yet: it joins the scope only when name adds the Defines edge.
          operation_node = &ctx.translation_unit.new_node<OneWayOperation> ();
        }

        void Operation::
        two_way ()
        {
          if (ctx.trace) std::cerr << "twoway ";

          operation_node = &ctx.translation_unit.new_node<TwoWayOperation> ();
        }

        void Operation::
        type (IdentifierPtr const& id)
        {
          if (ctx.trace) std::cerr << "operation " << id.in ();

          // Cleared first so that a type which fails to resolve can't leave the previous
          // operation's return type for name to use.
          return_type = 0;

          // Deriving from Resolve makes declaration write its "error: invalid" line and rethrow.
          // None of its outer handlers matches this type, so the exception then reaches the catch
          // below, which adds the specific line.
          struct NotVoid : Resolve {};

          try
          {
            Resolution (ctx).declaration (
              id, return_texts,
              [&] (ScopedName const& from, Name const& name)
              {
                Type& t (resolve<Type> (from, name, Flags::complete));

                // The check needs the resolved type, so it follows resolve. For "oneway long f
                // ()", long resolves but is not Void, the throw skips the assignment, and
                // return_type stays null.
                if (one_way_operation () && dynamic_cast<Void*> (&t) == 0)
                  throw NotVoid ();

                return_type = &t;
              });
          }
          catch (NotVoid const&)
          {
            std::cerr << "oneway operation should have void as a return "
                      << "type" << std::endl;
          }
        }

        void Operation::
        name (SimpleIdentifierPtr const& id)
        {
          if (ctx.trace) std::cerr << " " << id.in () << std::endl;

          SimpleName name (id->lexeme ());

          if (operation_node == 0) return;

          ctx.translation_unit.new_edge<Defines> (
            *ctx.scope, *operation_node, name);

          // An operation whose return type was rejected is still defined in the scope, but without
          // a Returns edge, so code walking the graph can't count on one.
          if (return_type != 0)
          {
            ctx.translation_unit.new_edge<Returns> (
              *operation_node, *return_type);
          }
        }

        void Operation::
        parameter (Direction::Value direction,
                   IdentifierPtr const& type_id,
                   SimpleIdentifierPtr const& name_id)
        {
          if (ctx.trace)
          {
            std::cerr << "parameter " << direction << " " << type_id.in ()
                      << " " << name_id.in () << std::endl;
          }

          // Travels through declaration in the same way as NotVoid in type.
          struct NotIn : Resolve {};

          try
          {
            Resolution (ctx).declaration (
              type_id, parameter_texts,
              [&] (ScopedName const& from, Name const& name)
              {
                // Tested before the type is resolved, so a oneway operation with an out parameter
                // of unknown type gets only the direction message.
                if (one_way_operation () && direction != Direction::in)
                  throw NotIn ();

                Type& t (resolve<Type> (from, name, Flags::complete));

                // Placed after resolve so that a bad type name is reported even when there is no
                // operation to attach the parameter to.
                if (operation_node == 0) return;

                std::string const& n (name_id->lexeme ());
                Parameter* p (0);

                switch (direction)
                {
                case Direction::in:
                  {
                    p = &ctx.translation_unit.new_node<InParameter> (n);
                    break;
                  }
                case Direction::out:
                  {
                    p = &ctx.translation_unit.new_node<OutParameter> (n);
                    break;
                  }
                // Takes every direction other than in and out, so p is never null when the edges
                // are added.
                default:
                  {
                    p = &ctx.translation_unit.new_node<InOutParameter> (n);
                    break;
                  }
                }

                // Reached only once the type has resolved, so a rejected parameter leaves neither
                // a node nor edges, and the operation simply has one parameter fewer.
                ctx.translation_unit.new_edge<Belongs> (*p, t);
                ctx.translation_unit.new_edge<Receives> (*operation_node, *p);
              });
          }
          catch (NotIn const&)
          {
            std::cerr << "parameter of oneway operation should have 'in' "
                      << "direction" << std::endl;
          }
        }

        void Operation::
        raises (IdentifierPtr const& id)
        {
          trace ("raises ", id);

          struct OneWay : Resolve {};

          try
          {
            Resolution (ctx).declaration (
              id, Resolution::raises,
              [&] (ScopedName const& from, Name const& name)
              {
                // Comes before the lookup: on a oneway operation even an unknown exception name is
                // reported as a oneway error.
                if (one_way_operation ()) throw OneWay ();

                SemanticGraph::Exception& e (
                  resolve<SemanticGraph::Exception> (from, name));

                // As in parameter, the name is checked first, and only the edge depends on having
                // a node.
                if (operation_node == 0) return;

                ctx.translation_unit.new_edge<Raises> (*operation_node, e);
              });
          }
          catch (OneWay const&)
          {
            std::cerr << "oneway operation may not raise exceptions"
                      << std::endl;
          }
        }
      }
    }
  }
}
