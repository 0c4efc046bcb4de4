#ifndef NORVANE_COMPILER_ELEMENTS_POOL_HPP
#define NORVANE_COMPILER_ELEMENTS_POOL_HPP

#include <cstddef>

namespace Norvane
{
  namespace CompilerElements
  {
    namespace Detail
    {
      // The memory of the small objects a compilation makes by the million
      // and keeps to its end: tokens, graph nodes and edges. Kept in large
      // blocks with a free list per size, they cost little to make and to
      // delete, and carry no per-object header. The blocks stay with the
      // process. Under the address sanitizer every object is an ordinary
      // allocation, so that misuse of a deleted one is still caught.
      //
      // Aligned for pointers and 64-bit integers only: for classes and
      // containers whose members need no more.
#if defined(__SANITIZE_ADDRESS__)
#  define NORVANE_SMALL_POOL 0
#elif defined(__has_feature)
#  if __has_feature(address_sanitizer)
#    define NORVANE_SMALL_POOL 0
#  endif
#endif
#ifndef NORVANE_SMALL_POOL
#  define NORVANE_SMALL_POOL 1
#endif

      std::size_t const small_granule = 8;
      std::size_t const small_classes = 128; // sizes up to 1 KiB

      struct SmallFree
      {
        SmallFree* next;
      };

      // Zero before anything runs, and never destroyed: objects that
      // outlive the static objects of the program may still be deleted.
      struct SmallPool
      {
        SmallFree* free[small_classes];
        char* cursor;
        char* end;
      };

      extern SmallPool small_pool;

      // A size of no class, or a block used up.
      void*
      allocate_small_slow (std::size_t size);

      void
      deallocate_large (void* p) noexcept;

      inline void*
      allocate_small (std::size_t size)
      {
#if NORVANE_SMALL_POOL
        std::size_t const c ((size + small_granule - 1) / small_granule);

        if (c - 1 < small_classes)
        {
          if (SmallFree* b = small_pool.free[c - 1])
          {
            small_pool.free[c - 1] = b->next;
            return b;
          }

          std::size_t const bytes (c * small_granule);

          if (static_cast<std::size_t> (small_pool.end - small_pool.cursor) >=
              bytes)
          {
            void* r (small_pool.cursor);
            small_pool.cursor += bytes;
            return r;
          }
        }
#endif
        return allocate_small_slow (size);
      }

      inline void
      deallocate_small (void* p, std::size_t size) noexcept
      {
#if NORVANE_SMALL_POOL
        if (p == 0) return;

        std::size_t const c ((size + small_granule - 1) / small_granule);

        if (c - 1 < small_classes)
        {
          SmallFree* b (static_cast<SmallFree*> (p));
          b->next = small_pool.free[c - 1];
          small_pool.free[c - 1] = b;
          return;
        }
#else
        (void) size;
#endif
        deallocate_large (p);
      }
    }

    // A base that puts the objects of a class, and of the classes derived
    // from it, in that memory. Deleted through a virtual destructor, they
    // give their own size back.
    class SmallObject
    {
    public:
      static void*
      operator new (std::size_t size)
      {
        return Detail::allocate_small (size);
      }

      static void
      operator delete (void* p, std::size_t size) noexcept
      {
        Detail::deallocate_small (p, size);
      }
    };

    // A standard allocator over the same memory, for the small containers
    // that such objects hold: the lists of a graph node, a scope's name map.
    template <typename T>
    class SmallAllocator
    {
    public:
      typedef T value_type;

      SmallAllocator () noexcept
      {
      }

      template <typename U>
      SmallAllocator (SmallAllocator<U> const&) noexcept
      {
      }

      T*
      allocate (std::size_t n)
      {
        static_assert (alignof (T) <= alignof (void*) ||
                       alignof (T) <= alignof (long long),
                       "the small-object memory is aligned for pointers");

        return static_cast<T*> (Detail::allocate_small (n * sizeof (T)));
      }

      void
      deallocate (T* p, std::size_t n) noexcept
      {
        Detail::deallocate_small (p, n * sizeof (T));
      }

      friend bool
      operator== (SmallAllocator const&, SmallAllocator const&) noexcept
      {
        return true;
      }

      friend bool
      operator!= (SmallAllocator const&, SmallAllocator const&) noexcept
      {
        return false;
      }
    };
  }
}

#endif
