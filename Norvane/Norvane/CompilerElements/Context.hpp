#ifndef NORVANE_COMPILER_ELEMENTS_CONTEXT_HPP
#define NORVANE_COMPILER_ELEMENTS_CONTEXT_HPP

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Utility/Hetero/Container.hpp"

namespace Norvane
{
  namespace CompilerElements
  {
    // Key-value store: a key is written with one type and must always be
    // read and rewritten with that type.
    //
    // Every graph node and edge has one and most stay empty, so the map is
    // made by the first set. Keys are compared as given, without making a
    // string of them.
    class Context
    {
      typedef std::map<std::string, Utility::Hetero::Container, std::less<> >
      Map;

    public:
      class NotFound {};
      class Typing {};

    public:
      Context () {}

      std::size_t
      count (char const* key) const
      {
        return map_ ? map_->count (key) : 0;
      }

      template <typename T>
      T const&
      get (char const* key) const
      {
        T const* v (find<T> (key));
        if (v == 0) throw NotFound ();
        return *v;
      }

      // The default when the key is absent; a present key of another type
      // is still a typing error. By value, so a temporary default is safe.
      template <typename T>
      T
      get (char const* key, T const& def) const
      {
        T const* v (find<T> (key));
        return v == 0 ? def : *v;
      }

      template <typename T>
      void
      set (char const* key, T const& value)
      {
        if (!map_) map_.reset (new Map);

        std::pair<Map::iterator, bool> r (
          map_->insert (Map::value_type (key, value)));

        if (r.second) return;

        try
        {
          // In place, so references handed out by get see the new value.
          r.first->second.template value<T> () = value;
        }
        catch (Utility::Hetero::Typing const&)
        {
          throw Typing ();
        }
      }

    private:
      // Null when the key is absent; a present key of another type is a
      // typing error.
      template <typename T>
      T const*
      find (char const* key) const
      {
        if (!map_) return 0;

        Map::const_iterator i (map_->find (key));
        if (i == map_->end ()) return 0;

        try
        {
          return &i->second.template value<T> ();
        }
        catch (Utility::Hetero::Typing const&)
        {
          throw Typing ();
        }
      }

      Context (Context const&);
      Context& operator= (Context const&);

    private:
      std::unique_ptr<Map> map_;
    };
  }
}

#endif
