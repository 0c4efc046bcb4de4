#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_TRANSLATION_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_TRANSLATION_HPP

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Graph.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      class ContainsRoot;

      // Root: the file-level scope of a translation region.
      //
      class Root : public virtual Scope
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        Root ();

        // The empty name; ends the climb of scoped_name ().
        virtual SimpleName
        name () const;

        virtual ScopedName
        scoped_name () const;

        virtual
        ~Root ();

        using Scope::add_edge_right;

        void
        add_edge_right (ContainsRoot& e);
      };


      // TranslationRegion: one body of source text.
      //
      class TranslationRegion : public virtual Container
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        TranslationRegion ();

        virtual
        ~TranslationRegion ();

        // Searches every root of this region and of the regions it
        // includes, directly or through others. The name must be scoped.
        void
        lookup (ScopedName const& name, NameableSet& result) const;

        NameableSet
        lookup (ScopedName const& name) const;

        // The same for the scoped name that the parts [begin, end) of
        // another scoped name make (begin is its root part), without
        // building it.
        void
        lookup (Name::Iterator begin,
                Name::Iterator end,
                NameableSet& result) const;

        void
        add_edge_right (Contains& e);
      };


      // TranslationUnit: the graph of one compilation and its top node.
      //
      class TranslationUnit : public virtual Container,
                              public Graph<Node, Edge>
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        TranslationUnit ();

        virtual
        ~TranslationUnit ();

        // Every node that the name denotes in any region of the unit.
        NameableSet
        lookup (ScopedName const& name) const;

        // The same, added to result, for the scoped name that the parts
        // [begin, end) of another scoped name make (begin is its root part),
        // without building it.
        void
        lookup (Name::Iterator begin,
                Name::Iterator end,
                NameableSet& result) const;

      private:
        // The roots of every region of the unit, as the regions' lookups
        // find them, kept between lookups: every name the input uses is
        // looked up in all of them. Contains lists only grow, so the roots
        // are still these while each list that was walked has its length.
        struct Roots
        {
          std::vector<Root*> roots;
          std::vector<std::pair<Container const*, std::size_t> > walked;
        };

        Roots const&
        roots () const;

        mutable std::unique_ptr<Roots> roots_;
      };


      // Contains kinds
      //
      class ContainsPrincipal : public virtual Contains
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ContainsPrincipal ();

        virtual
        ~ContainsPrincipal ();
      };


      class ContainsImplied : public virtual Contains
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ContainsImplied (std::string const& name);

        virtual
        ~ContainsImplied ();

        std::string const&
        name () const
        {
          return name_;
        }

      private:
        std::string name_;
      };


      class ContainsRoot : public virtual Contains
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        ContainsRoot ();

        virtual
        ~ContainsRoot ();
      };


      // The file name as written on the include line, not where it was
      // found.
      class Includes : public virtual Contains
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        virtual
        ~Includes ();

        boost::filesystem::path const&
        file () const
        {
          return file_;
        }

      protected:
        Includes (boost::filesystem::path const& file);

      private:
        boost::filesystem::path file_;
      };


      class QuoteIncludes : public virtual Includes
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        QuoteIncludes (boost::filesystem::path const& file);

        virtual
        ~QuoteIncludes ();
      };


      class BracketIncludes : public virtual Includes
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        BracketIncludes (boost::filesystem::path const& file);

        virtual
        ~BracketIncludes ();
      };
    }
  }
}

#endif
