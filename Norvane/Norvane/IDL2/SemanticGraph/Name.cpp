/*
 * Makes and checks the names used in the graph. Text is cut at each "::" into SimpleName parts,
 * and bad text is refused by throwing InvalidName from the constructor. A Name fills its data only
 * while it is being constructed, because later copies share that data. ScopedName builds on this
 * and then calls check, which accepts only names whose first part is empty.
 */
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
      {
        data_->text = text;
        split ();
      }

      Name::
      Name (char const* text)
      {
        data_->text = text;
        split ();
      }

      Name::
      Name (Adopt, std::string& text)
      {
        // The swap leaves the caller's string empty, even when split then throws.
        data_->text.swap (text);
        split ();
      }

      Name::
      Name (SimpleName const& name)
      {
        // No split is needed, since a SimpleName holds no colon. An empty one gives a single empty
        // part, which is the root's name.
        data_->parts.assign (1, name);
        data_->text = name.str ();
      }

      Name::
      Name (Iterator begin, Iterator end)
      {
        Parts& parts_ (data_->parts);
        std::string& text_ (data_->text);
        parts_.assign (begin, end);

        // A Name has at least one part; scoped and simple_name read the first and the last without
        // a test.
        if (parts_.empty ()) throw InvalidName ();

        for (Iterator i (parts_.begin ()); i != parts_.end (); ++i)
        {
          // Parts "", "A" and "B" give "::A::B"; a lone empty part gives empty text.
          if (i != parts_.begin ()) text_ += "::";
          text_ += i->str ();
        }
      }

      void Name::
      split ()
      {
        // One pass to count the parts and check them, one to cut them out.
        // Only the first part may be empty (it marks an absolute name), and
        // no part may hold a colon: a single colon, or three in a row, is
        // malformed.
        Parts& parts_ (data_->parts);
        char const* const b (data_->text.data ());
        std::size_t const n (data_->text.size ());

        std::size_t count (1);

        // Runs up to n itself so that the last part is checked too. For "::A::B" cuts are found at
        // 0 and 3, start moves to 2 and then 5, and count ends at 3.
        for (std::size_t i (0), start (0); i <= n; ++i)
        {
          bool const cut (i + 1 < n && b[i] == ':' && b[i + 1] == ':');

          if (cut || i == n)
          {
            // An empty part passes only while count is 1, so "" and "::A" are accepted but "A::"
            // and "A::::B" throw.
            if (i == start && count > 1) throw InvalidName ();

            if (i == n) break;

            ++count;
            start = i + 2;
            // With the loop's own step this passes both colons, so in "A:::B" the third is met
            // alone and refused below.
            ++i;
            continue;
          }

          if (b[i] == ':') throw InvalidName ();
        }

        parts_.reserve (count);

        for (std::size_t start (0);;)
        {
          std::size_t end (start);

          while (end < n &&
                 !(end + 1 < n && b[end] == ':' && b[end + 1] == ':'))
            ++end;

          // Checked avoids a second search for colons, which the first pass has already ruled out.
          parts_.push_back (SimpleName (SimpleName::Checked (),
                                        std::string (b + start, end - start)));

          if (end >= n) break;
          start = end + 2;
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
      ScopedName (Adopt a, std::string& text)
          : Name (a, text)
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

      // "::A" and "B" give "::A::B", and the root's empty text with "B" gives "::B". An absolute
      // second name such as "::B" is refused, as the joined text then holds four colons in a row.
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
        // "::A::B" gives "::A", and "::A" gives the root, whose one part is empty.
        return ScopedName (begin (), end () - 1);
      }

      SimpleName ScopedName::
      simple_name () const
      {
        // Valid for the root too, where it gives the empty name.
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
        // Goes through the checking constructor, so a colon in the prefix throws InvalidName.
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
