#ifndef NORVANE_IDL2_TRAVERSAL_DISPATCHER_HPP
#define NORVANE_IDL2_TRAVERSAL_DISPATCHER_HPP

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <typeinfo>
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

      // A sequence whose first N elements live in the object itself: the
      // dispatchers' lists are short, and traversers are built by the
      // thousand for short walks. Elements are reached by index; adding
      // one may move those past the first N.
      template <typename E, std::size_t N>
      class SmallVector
      {
      public:
        typedef std::size_t size_type;
        typedef E value_type;

        SmallVector ()
            : size_ (0)
        {
        }

        SmallVector (SmallVector const& other)
            : size_ (0)
        {
          *this = other;
        }

        SmallVector (SmallVector&& other) noexcept
            : rest_ (std::move (other.rest_)), size_ (other.size_)
        {
          for (size_type i (0); i < N && i < size_; ++i)
            first_[i] = std::move (other.first_[i]);
          other.size_ = 0;
        }

        SmallVector&
        operator= (SmallVector&& other) noexcept
        {
          if (this != &other)
          {
            for (size_type i (0); i < N && i < other.size_; ++i)
              first_[i] = std::move (other.first_[i]);
            rest_ = std::move (other.rest_);
            size_ = other.size_;
            other.size_ = 0;
          }

          return *this;
        }

        SmallVector&
        operator= (SmallVector const& other)
        {
          if (this != &other)
          {
            size_type const n (other.size_ < N ? other.size_ : N);

            // Registrations are copied by the thousand as passes are wired.
            if (std::is_trivially_copyable<E>::value)
            {
              if (n != 0)
                std::memcpy (static_cast<void*> (first_), other.first_,
                             n * sizeof (E));
            }
            else
            {
              for (size_type i (0); i < n; ++i) first_[i] = other.first_[i];
            }

            rest_.reset (other.rest_ && !other.rest_->empty ()
                         ? new std::vector<E> (*other.rest_)
                         : 0);
            size_ = other.size_;
          }

          return *this;
        }

        size_type
        size () const
        {
          return size_;
        }

        bool
        empty () const
        {
          return size_ == 0;
        }

        E&
        operator[] (size_type i)
        {
          return i < N ? first_[i] : (*rest_)[i - N];
        }

        E const&
        operator[] (size_type i) const
        {
          return i < N ? first_[i] : (*rest_)[i - N];
        }

        E&
        back ()
        {
          return (*this)[size_ - 1];
        }

        void
        push_back (E const& e)
        {
          if (size_ < N)
          {
            first_[size_] = e;
          }
          else
          {
            if (!rest_)
            {
              // Past the first N, lists tend to be long: the family of
              // type printers registers some thirty kinds.
              rest_.reset (new std::vector<E>);
              rest_->reserve (32);
            }
            rest_->push_back (e);
          }

          ++size_;
        }

        void
        push_back (E&& e)
        {
          if (size_ < N)
          {
            first_[size_] = std::move (e);
          }
          else
          {
            if (!rest_)
            {
              // Past the first N, lists tend to be long: the family of
              // type printers registers some thirty kinds.
              rest_.reset (new std::vector<E>);
              rest_->reserve (32);
            }
            rest_->push_back (std::move (e));
          }

          ++size_;
        }

        // n new last elements, left as they are, when they fit in the
        // object itself; 0 otherwise, and nothing is added.
        E*
        grow_in_place (size_type n)
        {
          if (size_ + n > N) return 0;

          E* const p (first_ + size_);
          size_ += n;
          return p;
        }

        // A new last element, default-made.
        E&
        grow ()
        {
          if (size_ < N) return first_[size_++];

          if (!rest_)
          {
            rest_.reset (new std::vector<E>);
            rest_->reserve (32);
          }

          rest_->emplace_back ();
          ++size_;
          return rest_->back ();
        }

        void
        clear ()
        {
          for (size_type i (0); i < N && i < size_; ++i) first_[i] = E ();
          rest_.reset ();
          size_ = 0;
        }

      private:
        E first_[N];
        std::unique_ptr<std::vector<E> > rest_;
        size_type size_;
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

        // One registration: a traverser under a kind's canonical record.
        struct Registration
        {
          std::type_info const* kind;
          Traverser<T>* traverser;
        };

        // The registrations in the order they were made. The traversers of
        // one kind, taken in this order, are that kind's list; the order
        // between kinds decides nothing, since every walk ranks the kinds
        // by type identifier. Registering is appending, and wiring copies
        // the whole sequence.
        typedef SmallVector<Registration, 32> TraversalMap;

        typedef std::map<Utility::Introspection::TypeInfo,
                         unsigned long,
                         TypeInfoComparator>
        LevelMap;

        typedef std::set<Utility::Introspection::TypeInfo, TypeInfoComparator>
        TypeInfoSet;

      private:
        struct Lists;
        struct Sequence;

      public:
        // Where a batch of registrations made from one place last led: the
        // same place registers the same kinds after the same ones, time
        // after time.
        struct BatchMemo
        {
          Sequence const* from = 0;
          Sequence* to = 0;
        };

      public:
        Dispatcher ()
            : sequence_ (empty_sequence ()), last_ (0), depth_ (0),
              stale_ (false), deferred_ (false)
        {
        }

        // Registrations are copied; the resolved lists are not, they are
        // found again on demand.
        Dispatcher (Dispatcher const& other)
            : traversal_map_ (other.traversal_map_),
              sequence_ (other.sequence_),
              last_ (0),
              depth_ (0),
              stale_ (false),
              deferred_ (false)
        {
        }

        Dispatcher&
        operator= (Dispatcher const& other)
        {
          if (this != &other)
          {
            traversal_map_ = other.traversal_map_;
            sequence_ = other.sequence_;
            invalidate ();
          }

          return *this;
        }

        virtual ~Dispatcher () {}

        void
        map (Utility::Introspection::TypeId id, Traverser<T>& t)
        {
          map_canonical (canonical (id), t);
        }

        // Registers t for a kind given by its canonical record.
        void
        map_canonical (std::type_info const* kind, Traverser<T>& t)
        {
          append (kind, t);
          invalidate ();
        }

        // An object with many adaptor bases may have them skip their
        // registrations while it is built, and make them in its own
        // constructor all at once (map_batch).
        void
        defer_registrations ()
        {
          deferred_ = true;
        }

        bool
        registrations_deferred () const
        {
          return deferred_;
        }

        // Registers ts[i] under the canonical record kinds[i] for each i
        // below n, in order, exactly as n calls of map_canonical would.
        // Ends a deferral. memo belongs to the caller's place: the kinds
        // it passes are the same on every call.
        void
        map_batch (std::type_info const* const* kinds,
                   Traverser<T>* const* ts,
                   std::size_t n,
                   BatchMemo& memo)
        {
          deferred_ = false;

          if (n == 0) return;

          // Type printers register some thirty kinds each, by the hundred
          // thousand: where the batch fits in place, it is written there
          // in one plain loop.
          Registration* p (traversal_map_.grow_in_place (n));

          if (p != 0)
          {
            for (std::size_t i (0); i < n; ++i)
            {
              p[i].kind = kinds[i];
              p[i].traverser = ts[i];
            }
          }
          else
          {
            for (std::size_t i (0); i < n; ++i)
            {
              Registration& r (traversal_map_.grow ());
              r.kind = kinds[i];
              r.traverser = ts[i];
            }
          }

          if (memo.from == sequence_)
          {
            sequence_ = memo.to;
          }
          else
          {
            memo.from = sequence_;
            for (std::size_t i (0); i < n; ++i)
              sequence_ = extend (sequence_, kinds[i]);
            memo.to = sequence_;
          }

          invalidate ();
        }

        // The canonical record of K, looked up once.
        template <typename K>
        static std::type_info const*
        canonical_kind ()
        {
          static std::type_info const* const kind (
            canonical (Utility::Introspection::TypeId (typeid (K))));
          return kind;
        }

        // Adds every registration of from, in its order, after those made
        // before. A dispatcher wired into itself duplicates its entries
        // once.
        void
        copy_registrations_of (Dispatcher const& from)
        {
          std::size_t const n (from.traversal_map_.size ());

          // The common wiring: a fresh dispatcher takes another's whole.
          if (traversal_map_.empty () && &from != this)
          {
            traversal_map_ = from.traversal_map_;
            sequence_ = from.sequence_;
            if (n != 0) invalidate ();
            return;
          }

          // Counted before, and each copied by value: from may be this
          // dispatcher.
          for (std::size_t i (0); i < n; ++i)
          {
            Registration const r (from.traversal_map_[i]);
            append (r.kind, *r.traverser);
          }

          if (n != 0) invalidate ();
        }

        // The one record that stands for every type_info of the same type:
        // after it, kinds compare by address. Asked once per address, the
        // names are compared only for an address seen for the first time.
        static std::type_info const*
        canonical (Utility::Introspection::TypeId const& id)
        {
          typedef std::unordered_map<std::type_info const*,
                                     std::type_info const*>
          ByAddress;

          typedef std::map<Utility::Introspection::TypeId,
                           std::type_info const*,
                           TypeIdComparator>
          ByName;

          static ByAddress by_address;
          static ByName by_name;

          std::type_info const* p (&id.type_info ());

          typename ByAddress::const_iterator i (by_address.find (p));
          if (i != by_address.end ()) return i->second;

          std::type_info const* c (
            by_name.insert (typename ByName::value_type (id, p)).first->second);

          by_address.insert (typename ByAddress::value_type (p, c));
          return c;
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
            // Registrations changed under a walk of this dispatcher: rank
            // afresh until the walk is over.
            traverse_ranked (e, ti);
            return;
          }

          // Walks hand a dispatcher runs of elements of one kind: the
          // record found last is tried first.
          std::size_t r (last_);

          if (r >= resolved_.size () || resolved_[r].record != &ti)
          {
            r = 0;
            while (r < resolved_.size () && resolved_[r].record != &ti) ++r;
            last_ = r;
          }

          if (r == resolved_.size ())
          {
            Found& entry (resolved_.grow ());
            entry.record = &ti;
            entry.lists = &resolution (ti);
          }

          // The lists stay where they are, they belong to the sequence;
          // the registrations are read by index, afresh for each call: a
          // trampoline may register more traversers, which moves what the
          // map holds.
          Lists const& lists (*resolved_[r].lists);
          std::size_t const upto (lists.upto);

          for (std::size_t l (0); l < lists.size (); ++l)
          {
            Registration const reg (traversal_map_[lists[l]]);

            reg.traverser->trampoline (e);

            // After a kind's last traverser, those registered under it
            // since the record was resolved, by a trampoline of this walk.
            if (upto == traversal_map_.size ()) continue;

            std::type_info const* const kind (reg.kind);
            bool const last (l + 1 == lists.size () ||
                             traversal_map_[lists[l + 1]].kind != kind);

            if (last)
            {
              for (std::size_t j (upto); j < traversal_map_.size (); ++j)
              {
                if (traversal_map_[j].kind == kind)
                  traversal_map_[j].traverser->trampoline (e);
              }
            }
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
        // The bit of a kind's address in a sequence's marks.
        static std::size_t
        kind_bit (std::type_info const* kind)
        {
          return static_cast<std::size_t> (
            (std::uint64_t (reinterpret_cast<std::uintptr_t> (kind)) *
             0x9E3779B97F4A7C15ULL) >> 56);
        }

        bool
        maybe_registered (std::type_info const* kind) const
        {
          std::size_t const b (kind_bit (kind));
          return ((sequence_->marks[b >> 6] >> (b & 63)) & 1) != 0;
        }

        // Adds a registration at the end; the caller invalidates what was
        // ranked.
        void
        append (std::type_info const* kind, Traverser<T>& t)
        {
          Registration& r (traversal_map_.grow ());
          r.kind = kind;
          r.traverser = &t;

          sequence_ = extend (sequence_, kind);
        }

        // The kinds of a traversal map in registration order, shared by
        // every dispatcher whose map has those kinds in that order. What a
        // walk runs for a record depends on nothing else, so each sequence
        // keeps the lists of the records walked with it: passes build the
        // same dispatchers by the thousand, and each is walked a few times.
        struct Sequence
        {
          // A bit per kind's address, set for every kind of the sequence:
          // a kind whose bit is clear is not registered.
          std::array<std::uint64_t, 4> marks;

          // The sequence one kind longer, by that kind; the one taken last
          // is tried first.
          std::type_info const* memo_kind;
          Sequence* memo_next;
          std::unordered_map<std::type_info const*, Sequence*> next;

          // Record by record, what a walk runs. Few records meet a
          // sequence; the lists never move once made.
          std::vector<std::pair<Utility::Introspection::TypeInfo const*,
                                std::unique_ptr<Lists> > > resolved;
        };

        // Sequences live as long as the program: dispatchers refer to
        // them, and their number is that of the distinct ways passes
        // register traversers.
        static std::deque<Sequence>&
        sequences ()
        {
          static std::deque<Sequence> all;
          return all;
        }

        static Sequence*
        empty_sequence ()
        {
          static Sequence* const empty (make_sequence (0, 0));
          return empty;
        }

        static Sequence*
        make_sequence (Sequence const* prefix, std::type_info const* kind)
        {
          sequences ().emplace_back ();
          Sequence& s (sequences ().back ());

          s.marks.fill (0);
          if (prefix != 0) s.marks = prefix->marks;

          if (kind != 0)
          {
            std::size_t const b (kind_bit (kind));
            s.marks[b >> 6] |= std::uint64_t (1) << (b & 63);
          }

          s.memo_kind = 0;
          s.memo_next = 0;
          return &s;
        }

        static Sequence*
        extend (Sequence* s, std::type_info const* kind)
        {
          if (s->memo_kind == kind) return s->memo_next;

          typename std::unordered_map<std::type_info const*,
                                      Sequence*>::iterator
          i (s->next.find (kind));

          Sequence* n (i != s->next.end () ? i->second : 0);

          if (n == 0)
          {
            n = make_sequence (s, kind);
            s->next.insert (std::make_pair (kind, n));
          }

          s->memo_kind = kind;
          s->memo_next = n;
          return n;
        }

        // What a walk runs for ti with this dispatcher's kinds.
        Lists const&
        resolution (Utility::Introspection::TypeInfo const& ti) const
        {
          Sequence& s (*sequence_);

          for (std::size_t i (0); i < s.resolved.size (); ++i)
          {
            if (s.resolved[i].first == &ti) return *s.resolved[i].second;
          }

          std::unique_ptr<Lists> lists (new Lists);
          resolve (ti, *lists);

          s.resolved.push_back (std::make_pair (&ti, std::move (lists)));
          return *s.resolved.back ().second;
        }

        // The kinds of a record's base graph in the order a walk tries
        // them, level by level and by type identifier within a level, each
        // with the kinds that it covers (itself and all its bases) once it
        // has run. It depends on the record alone and records never
        // change, so it is computed once per record.
        struct Ranking
        {
          std::vector<std::type_info const*> kinds;
          std::vector<std::vector<std::size_t> > covers;
        };

        static Ranking const&
        ranking (Utility::Introspection::TypeInfo const& ti)
        {
          typedef std::unordered_map<Utility::Introspection::TypeInfo const*,
                                     Ranking>
          Rankings;

          static Rankings rankings;

          typename Rankings::iterator r (rankings.find (&ti));
          if (r != rankings.end ()) return r->second;

          LevelMap levels;
          unsigned long max (compute_levels (ti, 0, levels));

          Ranking ranked;
          std::unordered_map<std::type_info const*, std::size_t> index;

          for (unsigned long l (0); l < max + 1; ++l)
          {
            for (typename LevelMap::const_iterator i (levels.begin ());
                 i != levels.end ();
                 ++i)
            {
              if (i->second != l) continue;

              std::type_info const* k (canonical (i->first.id ()));
              index[k] = ranked.kinds.size ();
              ranked.kinds.push_back (k);
            }
          }

          ranked.covers.resize (ranked.kinds.size ());

          for (typename LevelMap::const_iterator i (levels.begin ());
               i != levels.end ();
               ++i)
          {
            TypeInfoSet tree;
            flatten_tree (i->first, tree);

            std::vector<std::size_t>& covers (
              ranked.covers[index[canonical (i->first.id ())]]);

            for (typename TypeInfoSet::const_iterator t (tree.begin ());
                 t != tree.end ();
                 ++t)
              covers.push_back (index[canonical (t->id ())]);
          }

          return rankings.insert (
            typename Rankings::value_type (&ti, ranked)).first->second;
        }

        // Walks ti's kinds in ranked order: each registered kind that no
        // kind run before it covers gives the index of each of its
        // registrations, in order. A kind's bases all lie on later levels
        // than the kind, so what a kind covers never includes another kind
        // of its own level.
        template <typename F>
        void
        walk_ranked (Utility::Introspection::TypeInfo const& ti, F call) const
        {
          Ranking const& r (ranking (ti));

          // Base graphs are small: the marks fit a word but for odd ones.
          std::uint64_t covered_word (0);
          std::vector<bool> covered;
          bool const in_word (r.kinds.size () <= 64);
          if (!in_word) covered.resize (r.kinds.size (), false);

          for (std::size_t k (0); k < r.kinds.size (); ++k)
          {
            if (in_word ? ((covered_word >> k) & 1) != 0 : covered[k])
              continue;

            std::type_info const* const kind (r.kinds[k]);
            if (!maybe_registered (kind)) continue;

            // Read afresh: a call may register more.
            bool found (false);
            for (std::size_t i (0); i < traversal_map_.size (); ++i)
            {
              if (traversal_map_[i].kind != kind) continue;
              found = true;
              call (i);
            }

            if (!found) continue;

            for (std::size_t c (0); c < r.covers[k].size (); ++c)
            {
              std::size_t const m (r.covers[k][c]);
              if (in_word) covered_word |= std::uint64_t (1) << m;
              else covered[m] = true;
            }
          }
        }

        // The registrations that run for a record, in call order, by
        // their index in the traversal map, and how many registrations
        // there were when they were found.
        struct Lists : SmallVector<std::size_t, 3>
        {
          std::size_t upto = 0;
        };

        void
        resolve (Utility::Introspection::TypeInfo const& ti,
                 Lists& out) const
        {
          out.upto = traversal_map_.size ();
          walk_ranked (ti, [&out] (std::size_t i)
          {
            out.push_back (i);
          });
        }

        void
        traverse_ranked (T& e, Utility::Introspection::TypeInfo const& ti)
        {
          walk_ranked (ti, [this, &e] (std::size_t i)
          {
            traversal_map_[i].traverser->trampoline (e);
          });
        }

        void
        invalidate ()
        {
          if (depth_ != 0) stale_ = true;
          else if (!resolved_.empty ()) resolved_.clear ();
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
        // change once elements carry them. A dispatcher meets few records,
        // so a list searched in order serves; its entries are left as they
        // are until used, as dispatchers are built by the thousand.
        struct Found
        {
          Utility::Introspection::TypeInfo const* record;
          Lists const* lists;
        };

        typedef SmallVector<Found, 8> Resolved;

        TraversalMap traversal_map_;
        Sequence* sequence_;
        Resolved resolved_;
        std::size_t last_;
        unsigned long depth_;
        bool stale_;
        bool deferred_;
      };

      // Copies into `to` every registration that `from` holds now, in
      // order.
      template <typename T>
      void
      copy_registrations (Dispatcher<T> const& from, Dispatcher<T>& to)
      {
        to.copy_registrations_of (from);
      }
    }
  }
}

#endif
