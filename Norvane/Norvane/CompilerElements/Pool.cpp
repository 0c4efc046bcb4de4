#include "Norvane/CompilerElements/Pool.hpp"

#include <cstdint>
#include <new>

#if NORVANE_SMALL_POOL && defined(__linux__)
#  include <sys/mman.h>
#endif

namespace Norvane
{
  namespace CompilerElements
  {
    namespace Detail
    {
      SmallPool small_pool;

#if NORVANE_SMALL_POOL
      namespace
      {
        std::size_t const block_size = std::size_t (2) << 20;

        // A compilation touches all of this memory soon. Each block is
        // aligned to its size and offered to the system as one huge page,
        // so that it costs one fault instead of one per small page; where
        // huge pages are not given, the pages come one fault at a time,
        // which is still cheaper than populating the block up front.
        char*
        new_block ()
        {
#if defined(__linux__)
          void* m (mmap (0, 2 * block_size, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));

          if (m == MAP_FAILED) throw std::bad_alloc ();

          char* const raw (static_cast<char*> (m));
          std::uintptr_t const a (reinterpret_cast<std::uintptr_t> (raw));
          std::size_t const lead (
            (block_size - a % block_size) % block_size);

          // The unaligned ends go back at once.
          if (lead != 0) munmap (raw, lead);
          munmap (raw + lead + block_size, block_size - lead);

#if defined(MADV_HUGEPAGE)
          madvise (raw + lead, block_size, MADV_HUGEPAGE);
#endif
          return raw + lead;
#else
          return static_cast<char*> (::operator new (block_size));
#endif
        }
      }
#endif

      void*
      allocate_small_slow (std::size_t size)
      {
#if NORVANE_SMALL_POOL
        std::size_t const c ((size + small_granule - 1) / small_granule);

        if (c - 1 < small_classes)
        {
          // The rest of the block is left unused: less than a large object.
          small_pool.cursor = new_block ();
          small_pool.end = small_pool.cursor + block_size;

          return allocate_small (size);
        }
#endif
        return ::operator new (size);
      }

      void
      deallocate_large (void* p) noexcept
      {
        ::operator delete (p);
      }
    }
  }
}
