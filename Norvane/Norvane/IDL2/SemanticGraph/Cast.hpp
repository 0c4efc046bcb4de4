#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_CAST_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_CAST_HPP

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // dynamic_cast between graph kinds, answered from memory after the
      // first time for each element class.
      //
      // Every kind of the graph derives from its bases virtually, so each
      // kind is present at most once in an element: whether an element of
      // a given class converts, and where its To part lies from its From
      // part, depends on that class alone. Name lookup asks it of every
      // node it passes, and the platform's cast walks the whole base graph
      // each time.
      template <typename To, typename From>
      To*
      graph_cast (From* p)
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
}

#endif
