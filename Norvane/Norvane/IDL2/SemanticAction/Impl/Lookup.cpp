#include "Norvane/IDL2/SemanticAction/Impl/Lookup.hpp"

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
            Scope& s (dynamic_cast<Scope&> (**i));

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
            result = unit.lookup (ScopedName (name));
          }
          else
          {
            ScopedName level (from);

            for (;;)
            {
              NameableSet scopes (unit.lookup (level));

              for (NameableSet::const_iterator i (scopes.begin ());
                   i != scopes.end ();
                   ++i)
              {
                if (Scope* s = dynamic_cast<Scope*> (*i))
                {
                  s->lookup (name, result);
                }
              }

              if (!result.empty () || level.simple ()) break;

              level = level.scope_name ();
            }
          }

          if (result.empty ()) throw NotFound ();

          return result;
        }
      }
    }
  }
}
