/*
 * Adds compositions to the IDL3 grammar and ties the parsed pieces to semantic actions. The
 * constructor plugs composition_decl into the inherited idl3_extension rule, then defines the
 * rules from the whole composition down to the clauses of its home executor. A composition yields
 * begin, open_scope, close_scope and end, with the home executor's own calls between the two scope
 * calls. The actions rely on that order, because later calls use what earlier ones stored.
 */
#include "Norvane/CIDL/Parser.hpp"

#include "Norvane/CIDL/LexicalAnalyzer.hpp"

namespace Norvane
{
  namespace CIDL
  {
    Parser::
    Parser (CompilerElements::Context& context,
            Diagnostic::Stream& dout,
            LexicalAnalyzer const& lexer_,
            SemanticAction::Factory& actions_)
        : IDL2::Parser (context, dout, lexer_, actions_),
          IDL3::Parser (context, dout, lexer_, actions_),

          lexer (lexer_),
          actions (actions_),

          COMPOSITION ("composition"),
          ENTITY ("entity"),
          EXECUTOR ("executor"),
          IMPLEMENTS ("implements"),
          PROCESS ("process"),
          SERVICE ("service"),
          SESSION ("session"),

          act_composition_begin (*this, &Parser::act_composition_begin_core),
          act_composition_open_scope (
            actions.composition (), &Scope::open_scope),
          act_composition_close_scope (
            actions.composition (), &Scope::close_scope),
          act_composition_end (
            actions.composition (), &SemanticAction::Composition::end),

          act_home_executor_begin (
            actions.home_executor (), &SemanticAction::HomeExecutor::begin),
          act_home_executor_implements (
            actions.home_executor (),
            &SemanticAction::HomeExecutor::implements),
          act_home_executor_manages (
            actions.home_executor (), &SemanticAction::HomeExecutor::manages),
          act_home_executor_end (
            actions.home_executor (), &SemanticAction::HomeExecutor::end)
    {
      // The IDL3 hook; cidl_extension stays empty.
      idl3_extension = composition_decl | cidl_extension;

      // The scope opens at the left brace, after the header's begin has made the node, and closes
      // at the right brace. So the executors land inside the composition, while its own name lands
      // outside it.
      composition_decl =
        composition_header
        >> LCBRACE[act_composition_open_scope]
        >> home_executor_decl
        >> RCBRACE[act_composition_close_scope]
        >> SEMI[act_composition_end];

      // The action is attached to the bracketed pair, not to COMPOSITION, so its token range
      // starts at the category: for "composition session Foo" it covers session and Foo.
      composition_header =
        COMPOSITION
        >> (composition_category_spec >> simple_identifier)
        [act_composition_begin];

      composition_category_spec = ENTITY | PROCESS | SERVICE | SESSION;

      // One implements clause, then one manages clause, in that order: the manages action needs
      // the component that the implements action found.
      home_executor_decl =
        home_executor_header
        >> LCBRACE
        >> home_executor_implements_decl
        >> home_executor_manages_decl
        >> RCBRACE
        >> SEMI[act_home_executor_end];

      home_executor_header =
        HOME >> EXECUTOR >> simple_identifier[act_home_executor_begin];

      home_executor_implements_decl =
        IMPLEMENTS >> identifier[act_home_executor_implements] >> SEMI;

      home_executor_manages_decl =
        MANAGES >> simple_identifier[act_home_executor_manages] >> SEMI;
    }

    Parser::
    ~Parser ()
    {
    }

    void Parser::
    act_composition_begin_core (Iterator begin, Iterator) const
    {
      typedef SemanticAction::Composition::Category Category;

      std::string lexeme ((*begin)->lexeme ());

      // The header rule admits four categories, so a lexeme that is none of the first three is
      // session.
      Category::Value category (
        lexeme == "entity" ? Category::entity
        : lexeme == "process" ? Category::process
        : lexeme == "service" ? Category::service
        : Category::session);

      // The range holds two tokens, so the name is the one right after the category.
      IDL2::SimpleIdentifierPtr name (
        Utility::ReferenceCounting::strict_cast<IDL2::SimpleIdentifier> (
          *(begin + 1)));

      actions.composition ().begin (name, category);
    }
  }
}
