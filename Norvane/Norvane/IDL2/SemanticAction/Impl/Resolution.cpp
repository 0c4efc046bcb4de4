/*
 * Holds the message texts shared by several actions and the two non-template steps for factories
 * and finders. Both steps trace first, stop if there is no node, and then resolve the name through
 * declaration, adding nodes and edges only from inside its body, so a name that fails to resolve
 * leaves the graph unchanged.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Resolution.hpp"

#include <string>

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

        // Also used by the raises of ordinary operations, so a change of wording shows there too.
        DeclarationTexts const Resolution::raises = {
          "raises",
          "exception",
          "an exception declaration",
          "using non-exception type in raises declaration is illegal"};

        // The third text runs straight into the name, hence its trailing blank. The last one opens
        // a quote that clause closes: a base V named twice gives "directly inheriting from
        // valuetype 'V' more than once is illegal".
        ClauseTexts const Resolution::value_type_inheritance = {
          "inheritance",
          "valuetype",
          "attempt to inherit from the forward-declared valuetype ",
          "inheritance from a forward-declared valuetype is illegal",
          "directly inheriting from valuetype '"};

        ClauseTexts const Resolution::interface_support = {
          "supports",
          "interface",
          "attempt to support forward-declared interface ",
          "support of forward-declared interface is illegal",
          "directly supporting interface '"};

        void Resolution::
        factory_parameter (TwoWayOperation* node,
                           IdentifierPtr const& type_id,
                           SimpleIdentifierPtr const& name_id,
                           char const* kind)
        {
          // Two blanks after "in": the line keeps the slot of a direction
          // word, and a factory's parameters are all in.
          if (ctx.trace)
          {
            std::cerr << "parameter in " << " " << type_id.in () << " "
                      << name_id.in () << std::endl;
          }

          // The body below dereferences node, so this must stay ahead of declaration.
          if (node == 0) return;

          // Kept in a named string because texts stores only the pointer from c_str; a temporary
          // would be gone before declaration could write the line.
          std::string misuse (
            std::string ("using non-type as an ") + kind +
            " parameter type is illegal");

          DeclarationTexts const texts = {
            "parameter", "type", "a type declaration", misuse.c_str ()};

          declaration (
            type_id, texts,
            [&] (ScopedName const& from, Name const& name)
            {
              Type& t (resolve<Type> (from, name, Flags::complete));

              InParameter& p (
                ctx.translation_unit.new_node<InParameter> (
                  name_id->lexeme ()));

              ctx.translation_unit.new_edge<Belongs> (p, t);
              ctx.translation_unit.new_edge<Receives> (*node, p);
            });
        }

        void Resolution::
        factory_raises (TwoWayOperation* node, IdentifierPtr const& id)
        {
          trace ("raises ", id);

          if (node == 0) return;

          declaration (
            id, raises,
            [&] (ScopedName const& from, Name const& name)
            {
              SemanticGraph::Exception& e (
                resolve<SemanticGraph::Exception> (from, name));

              ctx.translation_unit.new_edge<Raises> (*node, e);
            });
        }
      }
    }
  }
}
