#include "Norvane/IDL2/SemanticGraph/Translation.hpp"

#include <typeinfo>
#include <vector>

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      using Utility::Introspection::Access;
      using Utility::Introspection::TypeInfo;

      namespace
      {
        TypeInfo
        translation_unit_init_ ()
        {
          TypeInfo ti (typeid (TranslationUnit));
          ti.add_base (Access::PUBLIC, true, Container::static_type_info ());
          return ti;
        }

        TypeInfo translation_unit_ (translation_unit_init_ ());

        TypeInfo
        translation_region_init_ ()
        {
          TypeInfo ti (typeid (TranslationRegion));
          ti.add_base (Access::PUBLIC, true, Container::static_type_info ());
          return ti;
        }

        TypeInfo translation_region_ (translation_region_init_ ());

        TypeInfo
        root_init_ ()
        {
          TypeInfo ti (typeid (Root));
          ti.add_base (Access::PUBLIC, true, Scope::static_type_info ());
          return ti;
        }

        TypeInfo root_ (root_init_ ());

        TypeInfo
        contains_principal_init_ ()
        {
          TypeInfo ti (typeid (ContainsPrincipal));
          ti.add_base (Access::PUBLIC, true, Contains::static_type_info ());
          return ti;
        }

        TypeInfo contains_principal_ (contains_principal_init_ ());

        TypeInfo
        contains_implied_init_ ()
        {
          TypeInfo ti (typeid (ContainsImplied));
          ti.add_base (Access::PUBLIC, true, Contains::static_type_info ());
          return ti;
        }

        TypeInfo contains_implied_ (contains_implied_init_ ());

        TypeInfo
        contains_root_init_ ()
        {
          TypeInfo ti (typeid (ContainsRoot));
          ti.add_base (Access::PUBLIC, true, Contains::static_type_info ());
          return ti;
        }

        TypeInfo contains_root_ (contains_root_init_ ());

        TypeInfo
        includes_init_ ()
        {
          TypeInfo ti (typeid (Includes));
          ti.add_base (Access::PUBLIC, true, Contains::static_type_info ());
          return ti;
        }

        TypeInfo includes_ (includes_init_ ());

        TypeInfo
        quote_includes_init_ ()
        {
          TypeInfo ti (typeid (QuoteIncludes));
          ti.add_base (Access::PUBLIC, true, Includes::static_type_info ());
          return ti;
        }

        TypeInfo quote_includes_ (quote_includes_init_ ());

        TypeInfo
        bracket_includes_init_ ()
        {
          TypeInfo ti (typeid (BracketIncludes));
          ti.add_base (Access::PUBLIC, true, Includes::static_type_info ());
          return ti;
        }

        TypeInfo bracket_includes_ (bracket_includes_init_ ());
      }


      // Root
      //
      TypeInfo const& Root::
      static_type_info ()
      {
        return root_;
      }

      Root::
      Root ()
      {
        type_info (static_type_info ());
      }

      Root::
      ~Root ()
      {
      }

      SimpleName Root::
      name () const
      {
        return SimpleName ("");
      }

      ScopedName Root::
      scoped_name () const
      {
        return ScopedName ("");
      }

      void Root::
      add_edge_right (ContainsRoot&)
      {
      }


      // TranslationRegion
      //
      TypeInfo const& TranslationRegion::
      static_type_info ()
      {
        return translation_region_;
      }

      TranslationRegion::
      TranslationRegion ()
      {
        type_info (static_type_info ());
      }

      TranslationRegion::
      ~TranslationRegion ()
      {
      }

      void TranslationRegion::
      lookup (ScopedName const& name, NameableSet& result) const
      {
        bool const simple (name.simple ());

        // Without its root part; a one-part name has no rest.
        Name const rest (
          simple ? Name (SimpleName ("")) : Name (name.begin () + 1, name.end ()));

        // Included regions are searched with a work list: include chains are
        // as long as the input makes them. Each region is searched once.
        std::vector<TranslationRegion const*> work;
        std::set<TranslationRegion const*> seen;

        work.push_back (this);

        while (!work.empty ())
        {
          TranslationRegion const& r (*work.back ());
          work.pop_back ();

          if (!seen.insert (&r).second) continue;

          std::vector<TranslationRegion const*> included;

          for (ContainsIterator i (r.contains_begin ());
               i != r.contains_end ();
               ++i)
          {
            Node& element ((*i)->element ());

            if (Root* root = dynamic_cast<Root*> (&element))
            {
              if (simple)
                result.insert (root);
              else
                root->lookup (rest, result);
            }
            else
            {
              included.push_back (&dynamic_cast<TranslationRegion&> (element));
            }
          }

          // Reversed so that included regions are searched in include order.
          work.insert (work.end (), included.rbegin (), included.rend ());
        }
      }

      NameableSet TranslationRegion::
      lookup (ScopedName const& name) const
      {
        NameableSet result;
        lookup (name, result);
        return result;
      }

      void TranslationRegion::
      add_edge_right (Contains&)
      {
      }


      // TranslationUnit
      //
      TypeInfo const& TranslationUnit::
      static_type_info ()
      {
        return translation_unit_;
      }

      TranslationUnit::
      TranslationUnit ()
      {
        type_info (static_type_info ());
      }

      TranslationUnit::
      ~TranslationUnit ()
      {
      }

      NameableSet TranslationUnit::
      lookup (ScopedName const& name) const
      {
        NameableSet result;

        for (ContainsIterator i (contains_begin ()); i != contains_end (); ++i)
        {
          dynamic_cast<TranslationRegion&> ((*i)->element ()).lookup (
            name, result);
        }

        return result;
      }


      // ContainsPrincipal
      //
      TypeInfo const& ContainsPrincipal::
      static_type_info ()
      {
        return contains_principal_;
      }

      ContainsPrincipal::
      ContainsPrincipal ()
      {
        type_info (static_type_info ());
      }

      ContainsPrincipal::
      ~ContainsPrincipal ()
      {
      }


      // ContainsImplied
      //
      TypeInfo const& ContainsImplied::
      static_type_info ()
      {
        return contains_implied_;
      }

      ContainsImplied::
      ContainsImplied (std::string const& name)
          : name_ (name)
      {
        type_info (static_type_info ());
      }

      ContainsImplied::
      ~ContainsImplied ()
      {
      }


      // ContainsRoot
      //
      TypeInfo const& ContainsRoot::
      static_type_info ()
      {
        return contains_root_;
      }

      ContainsRoot::
      ContainsRoot ()
      {
        type_info (static_type_info ());
      }

      ContainsRoot::
      ~ContainsRoot ()
      {
      }


      // Includes
      //
      TypeInfo const& Includes::
      static_type_info ()
      {
        return includes_;
      }

      Includes::
      Includes (boost::filesystem::path const& file)
          : file_ (file)
      {
        type_info (static_type_info ());
      }

      Includes::
      ~Includes ()
      {
      }


      // QuoteIncludes
      //
      TypeInfo const& QuoteIncludes::
      static_type_info ()
      {
        return quote_includes_;
      }

      QuoteIncludes::
      QuoteIncludes (boost::filesystem::path const& file)
          : Includes (file)
      {
        type_info (static_type_info ());
      }

      QuoteIncludes::
      ~QuoteIncludes ()
      {
      }


      // BracketIncludes
      //
      TypeInfo const& BracketIncludes::
      static_type_info ()
      {
        return bracket_includes_;
      }

      BracketIncludes::
      BracketIncludes (boost::filesystem::path const& file)
          : Includes (file)
      {
        type_info (static_type_info ());
      }

      BracketIncludes::
      ~BracketIncludes ()
      {
      }
    }
  }
}
