#include "Norvane/IDL2/SemanticAction/Impl/Lookup.hpp"

#include <typeinfo>
#include <vector>

#include "Norvane/CompilerElements/Cast.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        Nameable*
        lookup (TranslationUnit& unit,
                Scope& scope,
                SimpleName const& name)
        {
          NameableSet openings (unit.lookup (scope.scoped_name ()));

          // The scope itself always counts, even if its name led elsewhere.
          openings.insert (&scope);

          NameableSet hits;

          for (NameableSet::const_iterator i (openings.begin ());
               i != openings.end ();
               ++i)
          {
            Scope* sp (CompilerElements::cached_cast<Scope> (*i));
            if (sp == 0) throw std::bad_cast ();

            Scope& s (*sp);

            Scope::NamesRange r (s.names (name));

            for (Scope::NamesIterator j (r.first); j != r.second; ++j)
            {
              hits.insert (&(*j)->named ());
            }
          }

          if (hits.empty ()) return 0;
          if (hits.size () > 1) throw NotUnique ();

          return *hits.begin ();
        }

        NameableSet
        resolve (TranslationUnit& unit,
                 ScopedName const& from,
                 Name const& name)
        {
          NameableSet result;

          if (name.scoped ())
          {
            unit.lookup (name.begin (), name.end (), result);
          }
          else
          {
            // Each level is a leading part of from, down to its root part
            // alone. What the unit's lookup gives for a level is what it
            // gives for the level above it followed by one more part: the
            // nodes that part names in each scope found there. So all the
            // levels are found on the way down to from, once, and are then
            // tried from the innermost outward.
            //
            std::size_t const depth (from.end () - from.begin ());

            // On the stack for the usual nesting.
            std::size_t const inline_depth = 8;
            NameableSet inline_levels[inline_depth];
            std::vector<NameableSet> more_levels (
              depth > inline_depth ? depth : 0);

            NameableSet* const levels (
              depth > inline_depth ? &more_levels[0] : inline_levels);

            unit.lookup (from.begin (), from.begin () + 1, levels[0]);

            for (std::size_t k (1); k < depth; ++k)
            {
              Name::Iterator const part (from.begin () + k);

              for (NameableSet::const_iterator i (levels[k - 1].begin ());
                   i != levels[k - 1].end ();
                   ++i)
              {
                if (Scope* s = CompilerElements::cached_cast<Scope> (*i))
                  s->lookup (part, part + 1, levels[k]);
              }
            }

            for (std::size_t k (depth); k-- > 0;)
            {
              NameableSet const& scopes (levels[k]);

              for (NameableSet::const_iterator i (scopes.begin ());
                   i != scopes.end ();
                   ++i)
              {
                if (Scope* s = CompilerElements::cached_cast<Scope> (*i))
                {
                  s->lookup (name, result);
                }
              }

              if (!result.empty ()) break;
            }
          }

          if (result.empty ()) throw NotFound ();

          return result;
        }
      }
    }
  }
}
