#ifndef NORVANE_IDL2_TRAVERSAL_DISPATCHER_HPP
#define NORVANE_IDL2_TRAVERSAL_DISPATCHER_HPP

#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "Norvane/CompilerElements/Introspection.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace Traversal
    {
      // Untyped visitor: the dispatcher hands it the element as it is.
      template <typename T>
      class Traverser
      {
      public:
        virtual ~Traverser () {}

        virtual void
        trampoline (T& e) = 0;
      };

      // Keeps the traversers registered for each element kind and calls,
      // for a given element, those of its most derived registered kinds.
      //
      // Kinds are ordered by their encoded type names compared byte by
      // byte. type_info::before may order by address on some platforms;
      // the order here decides which of two unrelated kinds runs first,
      // so it has to be the same on every run and every platform.
      template <typename T>
      class Dispatcher
      {
      public:
        struct TypeIdComparator
        {
          bool
          operator() (Utility::Introspection::TypeId const& x,
                      Utility::Introspection::TypeId const& y) const
          {
            return std::strcmp (x.name (), y.name ()) < 0;
          }
        };

        struct TypeInfoComparator
        {
          bool
          operator() (Utility::Introspection::TypeInfo const& x,
                      Utility::Introspection::TypeInfo const& y) const
          {
            return TypeIdComparator () (x.id (), y.id ());
          }
        };

        typedef std::vector<Traverser<T>*> Traversers;

        typedef std::map<Utility::Introspection::TypeId,
                         Traversers,
                         TypeIdComparator>
        TraversalMap;

        typedef std::map<Utility::Introspection::TypeInfo,
                         unsigned long,
                         TypeInfoComparator>
        LevelMap;

        typedef std::set<Utility::Introspection::TypeInfo, TypeInfoComparator>
        TypeInfoSet;

      public:
        virtual ~Dispatcher () {}

        void
        map (Utility::Introspection::TypeId id, Traverser<T>& t)
        {
          traversal_map_[id].push_back (&t);
        }

        TraversalMap const&
        traversal_map () const
        {
          return traversal_map_;
        }

        virtual void
        traverse (T& e)
        {
          using Utility::Introspection::TypeInfo;

          LevelMap levels;
          unsigned long max (compute_levels (e.type_info (), 0, levels));

          for (unsigned long l (0); l < max + 1; ++l)
          {
            TypeInfoSet covered;

            for (typename LevelMap::const_iterator i (levels.begin ());
                 i != levels.end ();
                 ++i)
            {
              if (i->second != l)
                continue;

              typename TraversalMap::const_iterator t (
                traversal_map_.find (i->first.id ()));

              if (t == traversal_map_.end ())
                continue;

              // Indexed so that a registration made from inside a
              // trampoline cannot invalidate the walk.
              Traversers const& list (t->second);
              for (typename Traversers::size_type k (0); k < list.size (); ++k)
                list[k]->trampoline (e);

              flatten_tree (i->first, covered);
            }

            for (typename TypeInfoSet::const_iterator i (covered.begin ());
                 i != covered.end ();
                 ++i)
              levels.erase (*i);
          }
        }

        // Gives every kind of ti's base graph its longest distance, in
        // base links, from ti's kind; returns the greatest.
        static unsigned long
        compute_levels (Utility::Introspection::TypeInfo const& ti,
                        unsigned long level,
                        LevelMap& levels)
        {
          typename LevelMap::iterator i (levels.find (ti));

          if (i == levels.end ())
            levels.insert (typename LevelMap::value_type (ti, level));
          else if (i->second < level)
            i->second = level;

          unsigned long max (level);

          for (Utility::Introspection::TypeInfo::BaseIterator
                 b (ti.begin_base ());
               b != ti.end_base ();
               ++b)
          {
            unsigned long r (compute_levels (b->base (), level + 1, levels));
            if (r > max)
              max = r;
          }

          return max;
        }

        static void
        flatten_tree (Utility::Introspection::TypeInfo const& ti,
                      TypeInfoSet& set)
        {
          set.insert (ti);

          for (Utility::Introspection::TypeInfo::BaseIterator
                 b (ti.begin_base ());
               b != ti.end_base ();
               ++b)
            flatten_tree (b->base (), set);
        }

      private:
        TraversalMap traversal_map_;
      };

      // Copies into `to` every registration that `from` holds now, in map
      // order. The snapshot is taken first so that wiring a dispatcher
      // into itself duplicates its entries once instead of looping.
      template <typename T>
      void
      copy_registrations (Dispatcher<T> const& from, Dispatcher<T>& to)
      {
        typename Dispatcher<T>::TraversalMap snapshot (from.traversal_map ());

        for (typename Dispatcher<T>::TraversalMap::const_iterator
               i (snapshot.begin ());
             i != snapshot.end ();
             ++i)
        {
          for (typename Dispatcher<T>::Traversers::const_iterator
                 t (i->second.begin ());
               t != i->second.end ();
               ++t)
            to.map (i->first, **t);
        }
      }
    }
  }
}

#endif
