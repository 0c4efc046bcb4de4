/*
 * Turns typedef declarations into edges of the semantic graph. One of the begin methods first
 * settles the type and leaves it in declared_type; declarator then runs once per declared name and
 * binds that name to the type in the current scope. define_type tells declarator whether the type
 * is a fresh sequence still waiting for its defining name or one that merely gains an alias.
 */
#include "Norvane/IDL2/SemanticAction/Impl/Typedef.hpp"

#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Resolution.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace SemanticAction
    {
      namespace Impl
      {
        using namespace SemanticGraph;

        namespace
        {
          DeclarationTexts const typedef_texts = {
            "typedef",
            "type",
            "a type declaration",
            "using non-type in typedef is illegal"};

          DeclarationTexts const sequence_texts = {
            "sequence",
            "type",
            "a type declaration",
            "using non-type in sequence specialization is illegal"};
        }

        Typedef::
        Typedef (Context& c)
            : Base (c), define_type (false), declared_type (0)
        {
        }

        Typedef::
        ~Typedef ()
        {
        }

        void Typedef::
        begin (IdentifierPtr const& id)
        {
          trace ("typedef ", id);

          define_type = false;
          declared_type = 0;

          // Flags::none is passed here, whereas union and value type members ask for
          // Flags::complete.
          declared_type = Resolution (ctx).declared<Type> (
            id, typedef_texts, Flags::none);
        }

        void Typedef::
        begin_seq (IdentifierPtr const& id)
        {
          if (ctx.trace)
          {
            std::cerr << "typedef sequence<" << id.in () << ">" << std::endl;
          }

          define_type = true;
          // Cleared before resolving, so an element type that fails leaves null and declarator
          // adds no edge, although define_type is already true.
          declared_type = 0;

          Resolution (ctx).declaration (
            id, sequence_texts,
            [&] (ScopedName const& from, Name const& name)
            {
              Type& t (resolve<Type> (from, name, Flags::none));

              UnboundedSequence& s (
                ctx.translation_unit.new_node<UnboundedSequence> ());

              // The sequence node is created without a name; this edge ties it to its element
              // type.
              ctx.translation_unit.new_edge<Specialized> (s, t);

              // Assigned last, so an exception from the steps above leaves declared_type null.
              declared_type = &s;
            });
        }

        // The bound is not recorded: a bounded string names the built-in
        // unbounded one.

        void Typedef::
        begin_bounded_string ()
        {
          trace ("typedef string<>");

          define_type = false;

          declared_type = &resolve<Type> (
            ctx.scope->scoped_name (), Name ("::string"), Flags::none);
        }

        void Typedef::
        begin_bounded_wstring ()
        {
          trace ("typedef wstring<>");

          define_type = false;

          declared_type = &resolve<Type> (
            ctx.scope->scoped_name (), Name ("::wstring"), Flags::none);
        }

        void Typedef::
        declarator (SimpleIdentifierPtr const& id)
        {
          trace (" ", id);

          SimpleName name (id->lexeme ());

          bool taken (false);

          try
          {
            taken = lookup (ctx.translation_unit, *ctx.scope, name) != 0;
          }
          catch (Impl::NotUnique const&)
          {
            // A lookup that ends in NotUnique also means the scope already holds the name.
            taken = true;
          }

          // Tested before declared_type, so a redeclared name is reported even when the type
          // itself failed.
          if (taken)
          {
            std::cerr << "error: invalid typedef declaration" << std::endl;
            std::cerr << "error: redeclaration of name " << name << std::endl;
            return;
          }

          if (declared_type == 0) return;

          if (define_type)
          {
            ctx.translation_unit.new_edge<Defines> (
              *ctx.scope, *declared_type, name);

            // Only one name may define the sequence. For "typedef sequence<long> A, B" A gets the
            // Defines edge and B an Aliases edge; had A been refused above, the flag would still
            // be true and B would define it.
            define_type = false;
          }
          else
          {
            ctx.translation_unit.new_edge<Aliases> (
              *ctx.scope, *declared_type, name);
          }
        }

        void Typedef::
        end ()
        {
          trace ("end");
        }
      }
    }
  }
}
