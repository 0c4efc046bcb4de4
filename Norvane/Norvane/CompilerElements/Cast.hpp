#ifndef NORVANE_COMPILER_ELEMENTS_CAST_HPP
#define NORVANE_COMPILER_ELEMENTS_CAST_HPP

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Norvane
{
  namespace CompilerElements
  {
    // dynamic_cast answered from memory after the first time for each
    // dynamic class. The parsers ask it of every token they try a rule on
    // and name lookup of every graph node it passes; the platform's cast
    // walks the whole base graph each time.
    //
    // For classes in which From and To are each present at most once
    // (single lines of bases, as tokens have, or virtual bases, as graph
    // elements have): whether an object converts, and where its To part
    // lies from its From part, then depends on its class alone. To carries
    // the constness of From.
    template <typename To, typename From>
    To*
    cached_cast (From* p)
    {
      if (p == 0) return 0;

      struct Entry
      {
        std::type_info const* type;
        std::ptrdiff_t offset;
        bool converts;
      };

      // Direct-mapped; a collision only costs a cast.
      static Entry table[256];

      std::type_info const* t (&typeid (*p));

      std::uintptr_t const h (
        (reinterpret_cast<std::uintptr_t> (t) * 0x9E3779B97F4A7C15ull) >> 56);

      Entry& e (table[h]);

      char const* const from (reinterpret_cast<char const*> (p));

      if (e.type != t)
      {
        To* r (dynamic_cast<To*> (p));

        e.type = t;
        e.converts = r != 0;
        e.offset = r != 0 ? reinterpret_cast<char const*> (r) - from : 0;

        return r;
      }

      if (!e.converts) return 0;

      return reinterpret_cast<To*> (const_cast<char*> (from + e.offset));
    }
  }
}

#endif
