#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_NAME_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_NAME_HPP

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // Thrown for a malformed name; carries no text.
      class InvalidName {};

      // One identifier. Never holds a colon; may be empty (the name of a
      // root) and may hold blanks (the two-word built-in type names).
      class SimpleName
      {
      public:
        SimpleName (std::string const& text);
        SimpleName (char const* text);

        std::string const&
        str () const
        {
          return text_;
        }

        bool
        operator== (SimpleName const& other) const
        {
          return text_ == other.text_;
        }

        bool
        operator< (SimpleName const& other) const
        {
          return text_ < other.text_;
        }

      private:
        friend class Name;

        // For a text already known to hold no colon.
        struct Checked {};

        SimpleName (Checked, std::string&& text)
            : text_ (std::move (text))
        {
        }

      private:
        std::string text_;
      };

      // One or more parts joined with "::"; absolute when the first part is
      // the empty name.
      class Name
      {
      public:
        typedef std::vector<SimpleName> Parts;
        typedef Parts::const_iterator Iterator;

      public:
        Name (std::string const& text);
        Name (char const* text);
        Name (SimpleName const& name);
        Name (Iterator begin, Iterator end);

        bool
        simple () const
        {
          return parts_.size () == 1;
        }

        bool
        scoped () const
        {
          return parts_.front ().str ().empty ();
        }

        Iterator
        begin () const
        {
          return parts_.begin ();
        }

        Iterator
        end () const
        {
          return parts_.end ();
        }

        std::string const&
        str () const
        {
          return text_;
        }

      protected:
        // Takes the text over instead of copying it.
        struct Adopt {};

        Name (Adopt, std::string& text);

      private:
        void
        split ();

      private:
        Parts parts_;
        std::string text_;
      };

      // An absolute name: its first part is always the empty name.
      class ScopedName : public Name
      {
      public:
        // Asked for the enclosing scope of the root's name.
        class FileScope {};

      public:
        ScopedName (std::string const& text);
        ScopedName (char const* text);
        ScopedName (Name const& name);
        ScopedName (Iterator begin, Iterator end);

        // The scope's text, "::" and the name's text, split again.
        ScopedName (ScopedName const& scope, Name const& name);

        ScopedName
        scope_name () const;

        SimpleName
        simple_name () const;

      private:
        // The one that builds scoped names from the graph's namings.
        friend class Nameable;

        ScopedName (Adopt, std::string& text);

        void
        check () const;
      };

      std::ostream&
      operator<< (std::ostream& os, SimpleName const& name);

      std::ostream&
      operator<< (std::ostream& os, Name const& name);

      SimpleName
      operator+ (std::string const& prefix, SimpleName const& name);

      SimpleName
      operator+ (SimpleName const& name, std::string const& suffix);
    }
  }
}

#endif
