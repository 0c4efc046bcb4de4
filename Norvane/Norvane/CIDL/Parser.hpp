/*
 * Declares a parser that is built from a lexer and an action factory and then works as an extended
 * IDL3 grammar. The keyword parsers feed the rules, and the rules fire the bound actions, which
 * are tied to the objects the factory returns; the start of a composition goes through a method of
 * the parser first. The lexer and the factory are held by reference, so both must outlive the
 * parser.
 */
#ifndef NORVANE_CIDL_PARSER_HPP
#define NORVANE_CIDL_PARSER_HPP

#include "Norvane/IDL3/Parser.hpp"
#include "Norvane/CIDL/SemanticAction/Factory.hpp"

namespace Norvane
{
  namespace CIDL
  {
    class LexicalAnalyzer;

    // The IDL3 grammar with compositions, reached through the IDL3 hook.
    // The driver parses the main input with it; included files never see
    // it.
    class Parser : public virtual IDL3::Parser
    {
    public:
      Parser (CompilerElements::Context& context,
              Diagnostic::Stream& dout,
              LexicalAnalyzer const& lexer,
              SemanticAction::Factory& actions);

      virtual
      ~Parser ();

      // Turns the two tokens of a header, category and name, into the typed arguments of the
      // composition action's begin.
      void
      act_composition_begin_core (Iterator begin, Iterator end) const;

    private:
      // Private, so that code outside the class cannot copy a parser; act_composition_begin is
      // bound to *this.
      Parser (Parser const&);
      Parser& operator= (Parser const&);

    protected:
      typedef IDL2::Parsing::IdentityParser<IDL2::Keyword> KeywordParser;

      LexicalAnalyzer const& lexer;
      // Must stay declared before the bound actions: members are initialised in declaration order,
      // and those actions are initialised from actions.composition () and actions.home_executor
      // ().
      SemanticAction::Factory& actions;

      // Keywords.
      KeywordParser COMPOSITION;
      KeywordParser ENTITY;
      KeywordParser EXECUTOR;
      KeywordParser IMPLEMENTS;
      KeywordParser PROCESS;
      KeywordParser SERVICE;
      KeywordParser SESSION;

      // Rules.
      Rule cidl_extension;
      Rule composition_decl;
      Rule composition_header;
      Rule composition_category_spec;
      Rule home_executor_decl;
      Rule home_executor_header;
      Rule home_executor_implements_decl;
      Rule home_executor_manages_decl;

      // Bound actions.
      IDL2::Parsing::ActionExecutor<Parser> act_composition_begin;

      IDL2::Parsing::NoArgAction<Scope> act_composition_open_scope;
      IDL2::Parsing::NoArgAction<Scope> act_composition_close_scope;

      IDL2::Parsing::NoArgAction<SemanticAction::Composition>
      act_composition_end;

      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::HomeExecutor>
      act_home_executor_begin;

      IDL2::Parsing::OneArgAction<IdentifierPtr,
                                  SemanticAction::HomeExecutor>
      act_home_executor_implements;

      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::HomeExecutor>
      act_home_executor_manages;

      IDL2::Parsing::NoArgAction<SemanticAction::HomeExecutor>
      act_home_executor_end;
    };
  }
}

#endif
