#include "Norvane/IDL2/SemanticGraph/Name.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // SimpleName
      //
      SimpleName::
      SimpleName (std::string const& text)
          : text_ (text)
      {
        if (text_.find (':') != std::string::npos) throw InvalidName ();
      }

      SimpleName::
      SimpleName (char const* text)
          : text_ (text)
      {
        if (text_.find (':') != std::string::npos) throw InvalidName ();
      }

      // Name
      //
      Name::
      Name (std::string const& text)
          : text_ (text)
      {
        split ();
      }

      Name::
      Name (char const* text)
          : text_ (text)
      {
        split ();
      }

      Name::
      Name (SimpleName const& name)
          : parts_ (1, name), text_ (name.str ())
      {
      }

      Name::
      Name (Iterator begin, Iterator end)
          : parts_ (begin, end)
      {
        if (parts_.empty ()) throw InvalidName ();

        for (Iterator i (parts_.begin ()); i != parts_.end (); ++i)
        {
          if (i != parts_.begin ()) text_ += "::";
          text_ += i->str ();
        }
      }

      void Name::
      split ()
      {
        std::string::size_type start (0);

        for (;;)
        {
          std::string::size_type pos (text_.find ("::", start));

          std::string part (
            text_, start,
            pos == std::string::npos ? std::string::npos : pos - start);

          // Only the first part may be empty: it marks an absolute name.
          if (part.empty () && !parts_.empty ()) throw InvalidName ();

          parts_.push_back (SimpleName (part));

          if (pos == std::string::npos) break;
          start = pos + 2;
        }
      }

      // ScopedName
      //
      ScopedName::
      ScopedName (std::string const& text)
          : Name (text)
      {
        check ();
      }

      ScopedName::
      ScopedName (char const* text)
          : Name (text)
      {
        check ();
      }

      ScopedName::
      ScopedName (Name const& name)
          : Name (name)
      {
        check ();
      }

      ScopedName::
      ScopedName (Iterator begin, Iterator end)
          : Name (begin, end)
      {
        check ();
      }

      ScopedName::
      ScopedName (ScopedName const& scope, Name const& name)
          : Name (scope.str () + "::" + name.str ())
      {
        check ();
      }

      void ScopedName::
      check () const
      {
        if (!scoped ()) throw InvalidName ();
      }

      ScopedName ScopedName::
      scope_name () const
      {
        if (simple ()) throw FileScope ();
        return ScopedName (begin (), end () - 1);
      }

      SimpleName ScopedName::
      simple_name () const
      {
        return *(end () - 1);
      }

      // Free operators
      //
      std::ostream&
      operator<< (std::ostream& os, SimpleName const& name)
      {
        return os << name.str ();
      }

      std::ostream&
      operator<< (std::ostream& os, Name const& name)
      {
        return os << name.str ();
      }

      SimpleName
      operator+ (std::string const& prefix, SimpleName const& name)
      {
        return SimpleName (prefix + name.str ());
      }

      SimpleName
      operator+ (SimpleName const& name, std::string const& suffix)
      {
        return SimpleName (name.str () + suffix);
      }
    }
  }
}
