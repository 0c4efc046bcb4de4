/*
 * Resolves scoped names across the source regions of a compilation and defines the edges that tie
 * units, regions and roots together. A region lookup walks the region and what it includes, and
 * passes the name without its root part to each root found. A unit lookup does the same for its
 * regions, but takes the roots from a cached list that roots () rebuilds when a walked Contains
 * list has changed length. The cache holds only roots, not lookup results, so names added inside a
 * root need no rebuild.
 */
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include <typeinfo>
#include <vector>

#include "Norvane/CompilerElements/Cast.hpp"
#include "Norvane/IDL2/SemanticGraph/Scratch.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      using Utility::Introspection::Access;
      using Utility::Introspection::TypeInfo;

      namespace
      {
        // Each init function describes one class and its direct base, and the object below it
        // keeps the result for static_type_info ().
        TypeInfo
        translation_unit_init_ ()
        {
          TypeInfo ti (typeid (TranslationUnit));
          ti.add_base (Access::PUBLIC, true, Container::static_type_info ());
          return ti;
        }

        TypeInfo translation_unit_ (translation_unit_init_ ());

        TypeInfo
        translation_region_init_ ()
        {
          TypeInfo ti (typeid (TranslationRegion));
          ti.add_base (Access::PUBLIC, true, Container::static_type_info ());
          return ti;
        }

        TypeInfo translation_region_ (translation_region_init_ ());

        TypeInfo
        root_init_ ()
        {
          TypeInfo ti (typeid (Root));
          ti.add_base (Access::PUBLIC, true, Scope::static_type_info ());
          return ti;
        }

        TypeInfo root_ (root_init_ ());

        TypeInfo
        contains_principal_init_ ()
        {
          TypeInfo ti (typeid (ContainsPrincipal));
          ti.add_base (Access::PUBLIC, true, Contains::static_type_info ());
          return ti;
        }

        TypeInfo contains_principal_ (contains_principal_init_ ());

        TypeInfo
        contains_implied_init_ ()
        {
          TypeInfo ti (typeid (ContainsImplied));
          ti.add_base (Access::PUBLIC, true, Contains::static_type_info ());
          return ti;
        }

        TypeInfo contains_implied_ (contains_implied_init_ ());

        TypeInfo
        contains_root_init_ ()
        {
          TypeInfo ti (typeid (ContainsRoot));
          ti.add_base (Access::PUBLIC, true, Contains::static_type_info ());
          return ti;
        }

        TypeInfo contains_root_ (contains_root_init_ ());

        TypeInfo
        includes_init_ ()
        {
          TypeInfo ti (typeid (Includes));
          ti.add_base (Access::PUBLIC, true, Contains::static_type_info ());
          return ti;
        }

        TypeInfo includes_ (includes_init_ ());

        TypeInfo
        quote_includes_init_ ()
        {
          TypeInfo ti (typeid (QuoteIncludes));
          ti.add_base (Access::PUBLIC, true, Includes::static_type_info ());
          return ti;
        }

        // Must stay below includes_, which the init function reads through
        // Includes::static_type_info (). In the other order the base would be read before it is
        // constructed. The same holds for bracket_includes_.
        TypeInfo quote_includes_ (quote_includes_init_ ());

        TypeInfo
        bracket_includes_init_ ()
        {
          TypeInfo ti (typeid (BracketIncludes));
          ti.add_base (Access::PUBLIC, true, Includes::static_type_info ());
          return ti;
        }

        TypeInfo bracket_includes_ (bracket_includes_init_ ());
      }


      // Root
      //
      TypeInfo const& Root::
      static_type_info ()
      {
        return root_;
      }

      Root::
      Root ()
      {
        type_info (static_type_info ());
      }

      Root::
      ~Root ()
      {
      }

      SimpleName Root::
      name () const
      {
        return SimpleName ("");
      }

      ScopedName Root::
      scoped_name () const
      {
        return ScopedName ("");
      }

      // Takes the edge but records nothing, so a root has no way back to its region through this
      // class.
      void Root::
      add_edge_right (ContainsRoot&)
      {
      }


      // TranslationRegion
      //
      TypeInfo const& TranslationRegion::
      static_type_info ()
      {
        return translation_region_;
      }

      TranslationRegion::
      TranslationRegion ()
      {
        type_info (static_type_info ());
      }

      TranslationRegion::
      ~TranslationRegion ()
      {
      }

      namespace
      {
        // Walks a region and the regions it includes, directly or through
        // others, each once, in include order, with a work list: include
        // chains are as long as the input makes them. Calls on_region for
        // each region as it is entered and on_root for each of its roots in
        // order; an element that is neither a root nor a region ends the
        // walk with std::bad_cast.
        template <typename OnRegion, typename OnRoot>
        void
        walk_regions (TranslationRegion const& top,
                      OnRegion on_region,
                      OnRoot on_root)
        {
          // Up to 16 waiting and 16 visited regions fit in these two objects without using the
          // heap.
          Detail::InlineStack<TranslationRegion const*, 16> work;
          Detail::InlineSet<TranslationRegion const*, 16> seen;
          // Declared outside the loop so that its storage is reused from one region to the next.
          std::vector<TranslationRegion const*> included;

          work.push (&top);

          while (!work.empty ())
          {
            TranslationRegion const& region (*work.pop ());

            // Checked when a region is taken off the stack, not when it is pushed, so a region may
            // wait there more than once. If top includes A and B, and A includes B as well, B is
            // entered right after A and its older entry is dropped here. This check also ends
            // include cycles.
            if (!seen.insert (&region)) continue;

            on_region (region);

            included.clear ();

            for (Container::ContainsIterator i (region.contains_begin ());
                 i != region.contains_end ();
                 ++i)
            {
              Node& element ((*i)->element ());

              if (Root* root =
                    CompilerElements::cached_cast<Root> (&element))
              {
                // Roots are reported at once while included regions wait until the whole list is
                // read. A region's own roots therefore come before those of its includes, even
                // when an include edge stands first in the list.
                on_root (*root);
              }
              else
              {
                TranslationRegion* inner (
                  CompilerElements::cached_cast<TranslationRegion> (&element));

                if (inner == 0) throw std::bad_cast ();

                included.push_back (inner);
              }
            }

            // Reversed so that included regions are searched in include
            // order.
            for (std::vector<TranslationRegion const*>::reverse_iterator
                   i (included.rbegin ());
                 i != included.rend ();
                 ++i)
              work.push (*i);
          }
        }
      }

      void TranslationRegion::
      lookup (ScopedName const& name, NameableSet& result) const
      {
        // The iterators point into the caller's name, which stays alive for the whole call.
        lookup (name.begin (), name.end (), result);
      }

      void TranslationRegion::
      lookup (Name::Iterator begin,
              Name::Iterator end,
              NameableSet& result) const
      {
        // Without its root part; a one-part name has no rest.
        bool const simple (end - begin == 1);

        // The range must hold at least the root part, since begin + 1 is formed for any length
        // other than one. For ::A::B the length is 3, and each root is asked for A::B; for the
        // root part alone the roots themselves are the result. Matches from all roots are
        // gathered, and the walk does not stop at the first.
        walk_regions (
          *this,
          [] (TranslationRegion const&) {},
          [&] (Root& root)
          {
            if (simple)
              result.insert (&root);
            else
              root.lookup (begin + 1, end, result);
          });
      }

      NameableSet TranslationRegion::
      lookup (ScopedName const& name) const
      {
        NameableSet result;
        lookup (name, result);
        return result;
      }

      // Does nothing, so a region does not learn which unit or region contains it.
      void TranslationRegion::
      add_edge_right (Contains&)
      {
      }


      // TranslationUnit
      //
      TypeInfo const& TranslationUnit::
      static_type_info ()
      {
        return translation_unit_;
      }

      TranslationUnit::
      TranslationUnit ()
      {
        type_info (static_type_info ());
      }

      TranslationUnit::
      ~TranslationUnit ()
      {
      }

      NameableSet TranslationUnit::
      lookup (ScopedName const& name) const
      {
        NameableSet result;
        lookup (name.begin (), name.end (), result);
        return result;
      }

      void TranslationUnit::
      lookup (Name::Iterator begin,
              Name::Iterator end,
              NameableSet& result) const
      {
        // What the lookup of each region gives: its roots for the root's
        // name alone, otherwise what the rest of the name denotes in each
        // of them.
        std::vector<Root*> const& roots (this->roots ().roots);

        bool const simple (end - begin == 1);

        // The list can name a root twice, when two regions of the unit reach the same included
        // region; that root is then simply searched again.
        for (std::vector<Root*>::const_iterator i (roots.begin ());
             i != roots.end ();
             ++i)
        {
          if (simple) result.insert (*i);
          else (*i)->lookup (begin + 1, end, result);
        }
      }

      // The reference points into roots_ and holds until a later call rebuilds the list. The
      // method is const but may replace the mutable cache, so calls on one unit must not overlap
      // between threads.
      TranslationUnit::Roots const& TranslationUnit::
      roots () const
      {
        if (roots_)
        {
          bool valid (true);

          // Compares each walked list's present length with the recorded one and stops at the
          // first difference. If the unit had 2 regions and now has 3, or a deeply included region
          // gained one include, the lengths differ and the list is rebuilt. A change that keeps
          // the length would go unnoticed.
          for (std::vector<std::pair<Container const*, std::size_t> >::
                 const_iterator i (roots_->walked.begin ());
               valid && i != roots_->walked.end ();
               ++i)
          {
            valid = std::size_t (i->first->contains_end () -
                                 i->first->contains_begin ()) == i->second;
          }

          if (valid) return *roots_;
        }

        // Each region of the unit walked as its own lookup walks it.
        std::unique_ptr<Roots> r (new Roots);

        // The unit's own list is recorded too; without it a region added to the unit later would
        // not be noticed.
        r->walked.push_back (
          std::make_pair (static_cast<Container const*> (this),
                          std::size_t (contains_end () - contains_begin ())));

        for (ContainsIterator u (contains_begin ()); u != contains_end (); ++u)
        {
          TranslationRegion* top (
            CompilerElements::cached_cast<TranslationRegion> (
              &(*u)->element ()));

          // The unit may hold regions only: unlike in walk_regions, a root placed directly in it
          // also ends in std::bad_cast.
          if (top == 0) throw std::bad_cast ();

          // Each top region gets a walk with its own visited set, so a region shared by two of
          // them is recorded under both. This keeps the order and the content the same as separate
          // region lookups would give.
          walk_regions (
            *top,
            [&r] (TranslationRegion const& region)
            {
              // Every entered region is recorded, even one without roots, because an include or
              // root added to it later must also make the cache stale.
              r->walked.push_back (
                std::make_pair (static_cast<Container const*> (&region),
                                std::size_t (region.contains_end () -
                                             region.contains_begin ())));
            },
            [&r] (Root& root)
            {
              r->roots.push_back (&root);
            });
        }

        // Stored only once the walk has finished. If a cast fails midway, the partial list is
        // dropped with r and roots_ keeps its former state, so the next call tries again.
        roots_ = std::move (r);
        return *roots_;
      }


      // ContainsPrincipal
      //
      TypeInfo const& ContainsPrincipal::
      static_type_info ()
      {
        return contains_principal_;
      }

      ContainsPrincipal::
      ContainsPrincipal ()
      {
        type_info (static_type_info ());
      }

      ContainsPrincipal::
      ~ContainsPrincipal ()
      {
      }


      // ContainsImplied
      //
      TypeInfo const& ContainsImplied::
      static_type_info ()
      {
        return contains_implied_;
      }

      ContainsImplied::
      ContainsImplied (std::string const& name)
          : name_ (name)
      {
        // The implied name is kept on the edge and not on the region it leads to.
        type_info (static_type_info ());
      }

      ContainsImplied::
      ~ContainsImplied ()
      {
      }


      // ContainsRoot
      //
      TypeInfo const& ContainsRoot::
      static_type_info ()
      {
        return contains_root_;
      }

      ContainsRoot::
      ContainsRoot ()
      {
        type_info (static_type_info ());
      }

      ContainsRoot::
      ~ContainsRoot ()
      {
      }


      // Includes
      //
      TypeInfo const& Includes::
      static_type_info ()
      {
        return includes_;
      }

      Includes::
      Includes (boost::filesystem::path const& file)
          : file_ (file)
      {
        type_info (static_type_info ());
      }

      Includes::
      ~Includes ()
      {
      }


      // QuoteIncludes
      //
      TypeInfo const& QuoteIncludes::
      static_type_info ()
      {
        return quote_includes_;
      }

      // Includes is a virtual base without a default constructor, so the most derived class must
      // initialise it. A class derived from QuoteIncludes would have to pass the file to Includes
      // itself; the call here would then be skipped.
      QuoteIncludes::
      QuoteIncludes (boost::filesystem::path const& file)
          : Includes (file)
      {
        type_info (static_type_info ());
      }

      QuoteIncludes::
      ~QuoteIncludes ()
      {
      }


      // BracketIncludes
      //
      TypeInfo const& BracketIncludes::
      static_type_info ()
      {
        return bracket_includes_;
      }

      BracketIncludes::
      BracketIncludes (boost::filesystem::path const& file)
          : Includes (file)
      {
        // The Includes constructor has already made this call with its own type, so the one for
        // the most derived class comes last.
        type_info (static_type_info ());
      }

      BracketIncludes::
      ~BracketIncludes ()
      {
      }
    }
  }
}
