#include "Norvane/IDL2/SemanticAction/Impl/Elements.hpp"

#include <set>

#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/Union.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        void Base::
        check_acyclic (Scope& node, Scope& base)
        {
          // A cycle of bases would make every walk over them endless.
          // Iterative, and each scope once: chains and diamonds of bases
          // are as large as the input makes them.
          //
          std::vector<Scope const*> work (1, &base);
          std::set<Scope const*> seen;

          while (!work.empty ())
          {
            Scope const* s (work.back ());
            work.pop_back ();

            if (s == &node) throw WrongType (base.scoped_name ());

            if (!seen.insert (s).second) continue;

            for (Scope::ExtendsIterator i (s->extends_begin ());
                 i != s->extends_end ();
                 ++i)
            {
              work.push_back (&(*i)->extendee ());
            }
          }
        }

        void Base::
        check_member_type (Type& type)
        {
          // The body of a struct or union is its definition, so the node
          // counts as defined while it is parsed; a member of its own type
          // would still make it infinitely large.
          //
          if (CompilerElements::cached_cast<Struct> (&type) == 0 &&
              CompilerElements::cached_cast<Union> (&type) == 0)
          {
            return;
          }

          Nameable const* target (&type);

          // Up through the first namings, which lead from each open scope
          // to the one that encloses it, as far as the file's root.
          //
          for (Scope const* s (ctx.scope); s != 0;)
          {
            if (static_cast<Nameable const*> (s) == target)
              throw NotComplete (type.scoped_name ());

            if (CompilerElements::cached_cast<Root const> (s) != 0) break;

            Nameable::NamedIterator i (s->named_begin ());
            if (i == s->named_end ()) break;

            s = &(*i)->scope ();
          }
        }

        void Base::
        trace (char const* text) const
        {
          if (ctx.trace) std::cerr << text << std::endl;
        }
      }
    }
  }
}
