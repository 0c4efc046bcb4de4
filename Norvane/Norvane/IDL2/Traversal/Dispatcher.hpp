#ifndef NORVANE_IDL2_TRAVERSAL_DISPATCHER_HPP
#define NORVANE_IDL2_TRAVERSAL_DISPATCHER_HPP

#include <cstring>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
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
        Dispatcher ()
            : depth_ (0), stale_ (false)
        {
        }

        // Registrations are copied; the resolved lists are not, they are
        // rebuilt on demand.
        Dispatcher (Dispatcher const& other)
            : traversal_map_ (other.traversal_map_), depth_ (0), stale_ (false)
        {
        }

        Dispatcher&
        operator= (Dispatcher const& other)
        {
          if (this != &other)
          {
            traversal_map_ = other.traversal_map_;
            invalidate ();
          }

          return *this;
        }

        virtual ~Dispatcher () {}

        void
        map (Utility::Introspection::TypeId id, Traverser<T>& t)
        {
          std::pair<typename TraversalMap::iterator, bool> r (
            traversal_map_.insert (
              typename TraversalMap::value_type (id, Traversers ())));

          r.first->second.push_back (&t);

          // A kind with a list already keeps its place in every ranking,
          // and the ranked walks read its list as it is now.
          if (r.second) invalidate ();
        }

        TraversalMap const&
        traversal_map () const
        {
          return traversal_map_;
        }

        // Which registered kinds run for e, and in what order, depends only
        // on e's type record and on the set of registered kinds, so it is
        // ranked once per record and kept until a kind is added.
        virtual void
        traverse (T& e)
        {
          Utility::Introspection::TypeInfo const& ti (e.type_info ());

          if (stale_ && depth_ == 0)
          {
            resolved_.clear ();
            stale_ = false;
          }

          Depth depth (depth_);

          if (stale_)
          {
            // Registrations changed under a walk of this dispatcher, whose
            // lists must stay alive: rank afresh until the walk is over.
            traverse_ranked (e, ti);
            return;
          }

          typename ResolvedMap::iterator i (resolved_.find (&ti));

          if (i == resolved_.end ())
          {
            Lists lists;
            resolve (ti, lists);
            i = resolved_.insert (
              typename ResolvedMap::value_type (&ti, lists)).first;
          }

          // Neither the ranking nor the lists are released while a walk is
          // on, and the lists are indexed, so that a registration made from
          // inside a trampoline cannot invalidate the walk.
          Lists const& lists (i->second);
          for (typename Lists::size_type l (0); l < lists.size (); ++l)
          {
            Traversers const& list (*lists[l]);
            for (typename Traversers::size_type k (0); k < list.size (); ++k)
              list[k]->trampoline (e);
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
        // Ranks ti's kinds and walks them level by level: at each level the
        // registered kinds, in type-identifier order, give their lists, and
        // each covers itself and all its bases for the levels after.
        template <typename F>
        void
        walk_ranked (Utility::Introspection::TypeInfo const& ti, F call) const
        {
          LevelMap levels;
          unsigned long max (compute_levels (ti, 0, levels));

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

              call (t->second);

              flatten_tree (i->first, covered);
            }

            for (typename TypeInfoSet::const_iterator i (covered.begin ());
                 i != covered.end ();
                 ++i)
              levels.erase (*i);
          }
        }

        // The lists of the kinds that run for ti, in call order.
        typedef std::vector<Traversers const*> Lists;

        void
        resolve (Utility::Introspection::TypeInfo const& ti,
                 Lists& out) const
        {
          walk_ranked (ti, [&out] (Traversers const& list)
          {
            out.push_back (&list);
          });
        }

        void
        traverse_ranked (T& e, Utility::Introspection::TypeInfo const& ti)
        {
          walk_ranked (ti, [&e] (Traversers const& list)
          {
            for (typename Traversers::size_type k (0); k < list.size (); ++k)
              list[k]->trampoline (e);
          });
        }

        void
        invalidate ()
        {
          if (depth_ == 0) resolved_.clear ();
          else stale_ = true;
        }

        // Counts the traverse calls in progress on this dispatcher, whatever
        // leaves them.
        class Depth
        {
        public:
          explicit
          Depth (unsigned long& d)
              : d_ (d)
          {
            ++d_;
          }

          ~Depth ()
          {
            --d_;
          }

        private:
          Depth (Depth const&);
          Depth& operator= (Depth const&);

          unsigned long& d_;
        };

        // Keyed by the record's address: records are static and never
        // change once elements carry them. Node-based, so a ranking stays
        // put while others are added.
        typedef std::unordered_map<Utility::Introspection::TypeInfo const*,
                                   Lists>
        ResolvedMap;

        TraversalMap traversal_map_;
        ResolvedMap resolved_;
        unsigned long depth_;
        bool stale_;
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
