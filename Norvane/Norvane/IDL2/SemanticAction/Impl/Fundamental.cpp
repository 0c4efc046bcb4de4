/*
 * Builds the starting state of a translation unit, in which each region is attached to the unit
 * and given one root scope. The implied region comes first and its root is filled with built-in
 * types; the principal region follows with a root that parsing will fill. At the end the context
 * is pointed at the principal region and root, so the declarations that follow are added there and
 * not beside the built-in types.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Fundamental.hpp"

#include <string>

#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        namespace SG = SemanticGraph;

        namespace
        {
          // Creates one node of type T and names it in root. It does not check for an existing
          // name, so two calls with one name would leave two nodes, and a lookup of that name in
          // the scope would throw NotUnique.
          template <typename T>
          void
          define (SG::TranslationUnit& unit, SG::Root& root, char const* name)
          {
            T& t (unit.new_node<T> ());
            unit.new_edge<SG::Defines> (root, t, name);
          }
        }

        void
        prepare_translation_unit (Context& ctx)
        {
          SG::TranslationUnit& unit (ctx.translation_unit);

          SG::TranslationRegion& implied (
            unit.new_node<SG::TranslationRegion> ());
          unit.new_edge<SG::ContainsImplied> (
            unit, implied, std::string (".fundamental"));

          // No edge links this root to the principal one. Names such as "long" are still found
          // from user code because lookups go through the whole translation unit, across all its
          // regions.
          SG::Root& implied_root (unit.new_node<SG::Root> ());
          unit.new_edge<SG::ContainsRoot> (implied, implied_root);

          // The multi-word names are spelt as the lexer delivers them.
          define<SG::Object> (unit, implied_root, "Object");
          define<SG::ValueBase> (unit, implied_root, "ValueBase");
          define<SG::Any> (unit, implied_root, "any");
          define<SG::Boolean> (unit, implied_root, "boolean");
          define<SG::Char> (unit, implied_root, "char");
          define<SG::Double> (unit, implied_root, "double");
          define<SG::Float> (unit, implied_root, "float");
          define<SG::Long> (unit, implied_root, "long");
          define<SG::LongDouble> (unit, implied_root, "long double");
          define<SG::LongLong> (unit, implied_root, "long long");
          define<SG::Octet> (unit, implied_root, "octet");
          define<SG::Short> (unit, implied_root, "short");
          define<SG::String> (unit, implied_root, "string");
          define<SG::UnsignedLong> (unit, implied_root, "unsigned long");
          define<SG::UnsignedLongLong> (
            unit, implied_root, "unsigned long long");
          define<SG::UnsignedShort> (unit, implied_root, "unsigned short");
          define<SG::Void> (unit, implied_root, "void");
          define<SG::Wchar> (unit, implied_root, "wchar");
          define<SG::Wstring> (unit, implied_root, "wstring");

          SG::TranslationRegion& principal (
            unit.new_node<SG::TranslationRegion> ());
          // Takes no name, whereas the implied region above is attached under ".fundamental".
          unit.new_edge<SG::ContainsPrincipal> (unit, principal);

          SG::Root& principal_root (unit.new_node<SG::Root> ());
          unit.new_edge<SG::ContainsRoot> (principal, principal_root);

          // New declarations hang from ctx.scope. For "enum E" at file level, Enum::begin adds a
          // Defines edge from principal_root to the new node, named E.
          ctx.region = &principal;
          ctx.scope = &principal_root;
        }
      }
    }
  }
}
