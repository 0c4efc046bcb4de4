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
          return data_->parts.size () == 1;
        }

        bool
        scoped () const
        {
          return data_->parts.front ().str ().empty ();
        }

        Iterator
        begin () const
        {
          return data_->parts.begin ();
        }

        Iterator
        end () const
        {
          return data_->parts.end ();
        }

        std::string const&
        str () const
        {
          return data_->text;
        }

      protected:
        // Takes the text over instead of copying it.
        struct Adopt {};

        Name (Adopt, std::string& text);

      private:
        void
        split ();

      private:
        // A name never changes once made, and names are copied far more
        // often than made (every scoped name handed out is a copy), so the
        // copies share the parts and the text.
        struct Data
        {
          Parts parts;
          std::string text;
          std::size_t refs = 1;
        };

        class Shared
        {
        public:
          Shared ()
              : p_ (new Data)
          {
          }

          Shared (Shared const& other)
              : p_ (other.p_)
          {
            ++p_->refs;
          }

          Shared&
          operator= (Shared const& other)
          {
            ++other.p_->refs;
            release ();
            p_ = other.p_;
            return *this;
          }

          ~Shared ()
          {
            release ();
          }

          // Written only while the name is being made, when nothing shares
          // it yet.
          Data*
          operator-> ()
          {
            return p_;
          }

          Data const*
          operator-> () const
          {
            return p_;
          }

        private:
          void
          release ()
          {
            if (--p_->refs == 0) delete p_;
          }

          Data* p_;
        };

        Shared data_;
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
