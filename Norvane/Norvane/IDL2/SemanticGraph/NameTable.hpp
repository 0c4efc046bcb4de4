#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_NAME_TABLE_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_NAME_TABLE_HPP

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Norvane/CompilerElements/Pool.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      namespace Detail
      {
        // A scope's map from a name to what it records under that name.
        // Only ever searched by name and added to, never walked and never
        // shrunk. Chained, with a power-of-two table and each entry's hash
        // kept, so that a search costs one hash of the name sought and no
        // division; an entry never moves once made.
        template <typename V>
        class NameTable
        {
        public:
          NameTable ()
              : size_ (0)
          {
          }

          ~NameTable ()
          {
            for (typename Buckets::iterator b (buckets_.begin ());
                 b != buckets_.end ();
                 ++b)
            {
              for (Entry* e (*b); e != 0;)
              {
                Entry* next (e->next);
                delete e;
                e = next;
              }
            }
          }

          // Null when the name has no entry.
          V const*
          find (SimpleName const& name) const
          {
            if (size_ == 0) return 0;

            std::size_t const h (hash (name));

            for (Entry const* e (buckets_[h & (buckets_.size () - 1)]);
                 e != 0;
                 e = e->next)
            {
              if (e->hash == h && e->name == name) return &e->value;
            }

            return 0;
          }

          // The entry for the name, made empty when it is new.
          V&
          operator[] (SimpleName const& name)
          {
            std::size_t const h (hash (name));

            if (!buckets_.empty ())
            {
              for (Entry* e (buckets_[h & (buckets_.size () - 1)]);
                   e != 0;
                   e = e->next)
              {
                if (e->hash == h && e->name == name) return e->value;
              }
            }

            if (size_ + 1 > buckets_.size ()) grow ();

            Entry*& head (buckets_[h & (buckets_.size () - 1)]);
            Entry* e (new Entry (name, h, head));
            head = e;
            ++size_;

            return e->value;
          }

        private:
          struct Entry : CompilerElements::SmallObject
          {
            Entry (SimpleName const& n, std::size_t h, Entry* nx)
                : name (n), hash (h), next (nx)
            {
            }

            SimpleName name;
            std::size_t hash;
            Entry* next;
            V value;
          };

          typedef std::vector<Entry*, CompilerElements::SmallAllocator<Entry*> >
          Buckets;

          // Eight bytes at a time, mixed by multiplication; names are short
          // and the table keeps the low bits.
          static std::size_t
          hash (SimpleName const& name)
          {
            std::string const& s (name.str ());
            unsigned char const* p (
              reinterpret_cast<unsigned char const*> (s.data ()));
            std::size_t n (s.size ());

            std::uint64_t h (0x9E3779B97F4A7C15ull ^ n);

            for (; n >= 8; n -= 8, p += 8)
            {
              std::uint64_t w (0);
              std::memcpy (&w, p, 8);
              h = (h ^ w) * 0xFF51AFD7ED558CCDull;
              h ^= h >> 32;
            }

            std::uint64_t w (0);
            for (std::size_t i (0); i < n; ++i)
              w |= std::uint64_t (p[i]) << (8 * i);

            h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
            h ^= h >> 29;
            h *= 0xFF51AFD7ED558CCDull;
            h ^= h >> 32;

            return static_cast<std::size_t> (h);
          }

          void
          grow ()
          {
            Buckets bigger (buckets_.empty () ? 4 : buckets_.size () * 2, 0);

            for (typename Buckets::iterator b (buckets_.begin ());
                 b != buckets_.end ();
                 ++b)
            {
              for (Entry* e (*b); e != 0;)
              {
                Entry* next (e->next);
                Entry*& head (bigger[e->hash & (bigger.size () - 1)]);
                e->next = head;
                head = e;
                e = next;
              }
            }

            buckets_.swap (bigger);
          }

          NameTable (NameTable const&);
          NameTable& operator= (NameTable const&);

          Buckets buckets_;
          std::size_t size_;
        };
      }
    }
  }
}

#endif
