#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_SCRATCH_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_SCRATCH_HPP

#include <cstddef>
#include <set>
#include <vector>

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // The work lists of one lookup. Lookups run for every name the input
      // uses and their lists hold a few entries, so the first N live in
      // the object itself; only a search that grows past them uses the
      // heap, and then without bound.
      namespace Detail
      {
        // Last in, first out.
        template <typename T, std::size_t N>
        class InlineStack
        {
        public:
          InlineStack ()
              : size_ (0)
          {
          }

          bool
          empty () const
          {
            return size_ == 0 && more_.empty ();
          }

          void
          push (T const& x)
          {
            if (size_ < N && more_.empty ()) items_[size_++] = x;
            else more_.push_back (x);
          }

          T
          pop ()
          {
            if (!more_.empty ())
            {
              T x (more_.back ());
              more_.pop_back ();
              return x;
            }

            return items_[--size_];
          }

          void
          clear ()
          {
            size_ = 0;
            more_.clear ();
          }

        private:
          InlineStack (InlineStack const&);
          InlineStack& operator= (InlineStack const&);

          T items_[N];
          std::size_t size_;
          std::vector<T> more_;
        };

        // Insert-only set; insert tells whether the value is new.
        template <typename T, std::size_t N>
        class InlineSet
        {
        public:
          InlineSet ()
              : size_ (0)
          {
          }

          bool
          insert (T const& x)
          {
            for (std::size_t i (0); i < size_; ++i)
              if (items_[i] == x) return false;

            if (size_ < N)
            {
              items_[size_++] = x;
              return true;
            }

            return more_.insert (x).second;
          }

        private:
          InlineSet (InlineSet const&);
          InlineSet& operator= (InlineSet const&);

          T items_[N];
          std::size_t size_;
          std::set<T> more_;
        };
      }
    }
  }
}

#endif
