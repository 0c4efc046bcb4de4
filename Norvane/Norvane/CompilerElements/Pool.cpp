#include "Norvane/CompilerElements/Pool.hpp"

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

        // A compilation touches all of this memory at once; the system is
        // asked to provide each block whole, rather than one small page per
        // fault, which costs more than the work done in the page.
        char*
        new_block ()
        {
#if defined(__linux__) && defined(MAP_POPULATE)
          void* m (mmap (0, block_size, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0));

          if (m == MAP_FAILED) throw std::bad_alloc ();

          return static_cast<char*> (m);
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
