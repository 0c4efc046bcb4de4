#ifndef NORVANE_IDL2_SEMANTIC_GRAPH_TYPE_ID_HPP
#define NORVANE_IDL2_SEMANTIC_GRAPH_TYPE_ID_HPP

#include <string>

#include "Norvane/IDL2/SemanticGraph/Elements.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticGraph
    {
      // The text of the string literal of a typeid or typeprefix
      // declaration (the token's value, not its lexeme).
      class StringLiteral
      {
      public:
        StringLiteral (std::string const& literal)
            : literal_ (literal)
        {
        }

        std::string
        literal () const
        {
          return literal_;
        }

      private:
        std::string literal_;
      };


      // Fixes the repository id of the declaration it names; itself defined
      // under "typeid" in the scope of the typeid declaration.
      class TypeId : public virtual Nameable
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        TypeId (ScopedName const& declaration, StringLiteral const& id);

        virtual
        ~TypeId ();

        ScopedName
        declaration () const
        {
          return declaration_;
        }

        StringLiteral
        id () const
        {
          return id_;
        }

      private:
        ScopedName declaration_;
        StringLiteral id_;
      };


      // Fixes the repository-id prefix of the scope it names; itself
      // defined under "typeprefix".
      class TypePrefix : public virtual Nameable
      {
      public:
        static Utility::Introspection::TypeInfo const&
        static_type_info ();

        TypePrefix (ScopedName const& declaration, StringLiteral const& prefix);

        virtual
        ~TypePrefix ();

        ScopedName
        declaration () const
        {
          return declaration_;
        }

        StringLiteral
        prefix () const
        {
          return prefix_;
        }

      private:
        ScopedName declaration_;
        StringLiteral prefix_;
      };
    }
  }
}

#endif
