/*
 * Declares a grammar as data members: keywords, the rules that combine them, and bound actions
 * that the rules fire as input matches. Parsed names go straight to semantic action handlers, so
 * the order in which actions stand in a rule is the order of calls a handler sees. For an event
 * type or home definition that is begin, the header names, open scope, the calls for the body,
 * close scope, end. A forward-declared event type goes from begin to end with no scope between.
 * Keywords, rules and actions are protected, so a derived grammar can build on them.
 */
#ifndef NORVANE_IDL3_PARSER_HPP
#define NORVANE_IDL3_PARSER_HPP

#include "Norvane/IDL2/Parser.hpp"
#include "Norvane/IDL3/SemanticAction/Factory.hpp"

namespace Norvane
{
  namespace IDL3
  {
    class LexicalAnalyzer;

    // The IDL2 grammar with components, ports, event types and homes,
    // reached through the IDL2 extension hook; "abstract" also takes
    // "eventtype". Its own hook, idl3_extension, is left to the level
    // above.
    class Parser : public virtual IDL2::Parser
    {
    public:
      // When this is a base of a higher level, the most derived parser
      // builds the IDL2 base and the first three arguments go unused here.
      Parser (CompilerElements::Context& context,
              Diagnostic::Stream& dout,
              LexicalAnalyzer const& lexer,
              SemanticAction::Factory& actions);

      virtual
      ~Parser ();

    private:
      // Private, so a parser cannot be copied from outside: its rules are defined in terms of this
      // object's own member rules.
      Parser (Parser const&);
      Parser& operator= (Parser const&);

      void
      define_component_rules ();

      // Event types and homes, in a translation unit of their own.
      void
      define_event_type_and_home_rules ();

    protected:
      typedef IDL2::Parsing::IdentityParser<IDL2::Keyword> KeywordParser;

      // Keywords.
      KeywordParser COMPONENT;
      KeywordParser CONSUMES;
      KeywordParser EMITS;
      // Read by event_type_decl itself, whereas abstract_event_type_decl starts after it.
      KeywordParser EVENTTYPE;
      KeywordParser HOME;
      KeywordParser FINDER;
      // Required in a home header, while the inheritance and supports clauses before it may be
      // left out.
      KeywordParser MANAGES;
      KeywordParser MULTIPLE;
      KeywordParser PROVIDES;
      KeywordParser PUBLISHES;
      KeywordParser USES;

      // Rules.
      Rule idl3_extension;
      Rule component_decl;
      Rule component_body;
      Rule component_inheritance_spec;
      Rule component_supports_list;
      Rule component_item_list;
      Rule provides_decl;
      Rule uses_decl;
      Rule emits_decl;
      Rule publishes_decl;
      Rule consumes_decl;

      // Starts at the name, so whatever rule leads here has to have read both keywords.
      Rule abstract_event_type_decl;
      // Covers the forward declaration and the definition; the token after the name decides
      // between them.
      Rule event_type_decl;
      Rule event_type_inheritance_list;
      Rule event_type_supports_list;
      // Runs to the final semicolon and closes the scope that the declaration rule opened at the
      // brace.
      Rule event_type_body;
      // May match nothing, so an empty body is accepted.
      Rule event_type_item_list;
      Rule event_type_factory_decl;
      Rule event_type_factory_parameter_list;
      Rule event_type_factory_parameter_decl;
      // Needs at least one name, so an empty pair of parentheses after raises is refused.
      Rule event_type_factory_raises_list;
      Rule home_decl;
      Rule home_header_spec;
      // Takes a single base, unlike event_type_inheritance_list, which takes one or more.
      Rule home_inheritance_spec;
      Rule home_supports_list;
      Rule home_manages_spec;
      Rule home_item_list;
      Rule home_factory_decl;
      Rule home_factory_parameter_list;
      Rule home_factory_parameter_decl;
      Rule home_factory_raises_list;
      // Same shape as home_factory_decl, with another keyword and its own actions.
      Rule home_finder_decl;
      Rule home_finder_parameter_list;
      Rule home_finder_parameter_decl;
      Rule home_finder_raises_list;

      // Bound actions.
      typedef IDL2::SemanticAction::Scope Scope;
      // In the actions below, a reference to a declared type or exception comes as IdentifierPtr
      // and a name being introduced as SimpleIdentifierPtr.
      typedef IDL2::IdentifierPtr IdentifierPtr;
      typedef IDL2::SimpleIdentifierPtr SimpleIdentifierPtr;

      // Component
      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::Component>
      act_component_begin_def;

      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::Component>
      act_component_begin_fwd;

      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::Component>
      act_component_inherits;

      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::Component>
      act_component_supports;

      // Typed on Scope rather than Component, as opening and closing are the same calls for event
      // types and homes.
      IDL2::Parsing::NoArgAction<Scope> act_component_open_scope;
      IDL2::Parsing::NoArgAction<Scope> act_component_close_scope;

      IDL2::Parsing::NoArgAction<SemanticAction::Component>
      act_component_end;

      // Provides
      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::Provides>
      act_provides_type;

      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::Provides>
      act_provides_name;

      // Uses
      IDL2::Parsing::NoArgAction<SemanticAction::Uses> act_uses_multiple;

      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::Uses>
      act_uses_type;

      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Uses>
      act_uses_name;

      // Publishes
      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::Publishes>
      act_publishes_type;

      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::Publishes>
      act_publishes_name;

      // Emits
      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::Emits>
      act_emits_type;

      // The Emits handler makes the port here from the type that act_emits_type left with it, so
      // the type must have been reported first.
      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Emits>
      act_emits_name;

      // Consumes
      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::Consumes>
      act_consumes_type;

      // Depends on act_consumes_type in the same way.
      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::Consumes>
      act_consumes_name;

      // EventType
      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::EventType>
      act_event_type_begin_abstract_def;

      // Fires once the name and its semicolon are both read; act_event_type_end follows at once.
      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::EventType>
      act_event_type_begin_abstract_fwd;

      // Shared by the definition forms, where a colon, supports or an opening brace comes after
      // the name.
      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::EventType>
      act_event_type_begin_concrete_def;

      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::EventType>
      act_event_type_begin_concrete_fwd;

      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::EventType>
      act_event_type_inherits;

      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::EventType>
      act_event_type_supports;

      IDL2::Parsing::NoArgAction<Scope> act_event_type_open_scope;
      IDL2::Parsing::NoArgAction<Scope> act_event_type_close_scope;

      // Ends forward declarations as well as definitions, so an end does not imply that a scope
      // was opened.
      IDL2::Parsing::NoArgAction<SemanticAction::EventType>
      act_event_type_end;

      // EventTypeFactory
      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::EventTypeFactory>
      act_event_type_factory_name;

      // One call per parameter, made after both its type and its name have matched.
      IDL2::Parsing::TwoArgAction<IdentifierPtr,
                                  SimpleIdentifierPtr,
                                  SemanticAction::EventTypeFactory>
      act_event_type_factory_parameter;

      // Fires once per listed name, and not at all when the raises clause is left out.
      IDL2::Parsing::OneArgAction<IdentifierPtr,
                                  SemanticAction::EventTypeFactory>
      act_event_type_factory_raises;

      // Home
      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Home>
      act_home_begin;

      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::Home>
      act_home_inherits;

      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::Home>
      act_home_supports;

      // Fires before act_home_open_scope, so the managed name is handled while the home's own
      // scope is not yet open.
      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::Home>
      act_home_manages;

      IDL2::Parsing::NoArgAction<Scope> act_home_open_scope;
      IDL2::Parsing::NoArgAction<Scope> act_home_close_scope;
      // Fires on the semicolon after the closing brace, when the scope has already been closed.
      IDL2::Parsing::NoArgAction<SemanticAction::Home> act_home_end;

      // HomeFactory
      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::HomeFactory>
      act_home_factory_name;

      IDL2::Parsing::TwoArgAction<IdentifierPtr,
                                  SimpleIdentifierPtr,
                                  SemanticAction::HomeFactory>
      act_home_factory_parameter;

      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::HomeFactory>
      act_home_factory_raises;

      // HomeFinder
      IDL2::Parsing::OneArgAction<SimpleIdentifierPtr,
                                  SemanticAction::HomeFinder>
      act_home_finder_name;

      // Separate from act_home_factory_parameter although the syntax is the same, since it reports
      // to another handler type.
      IDL2::Parsing::TwoArgAction<IdentifierPtr,
                                  SimpleIdentifierPtr,
                                  SemanticAction::HomeFinder>
      act_home_finder_parameter;

      IDL2::Parsing::OneArgAction<IdentifierPtr, SemanticAction::HomeFinder>
      act_home_finder_raises;
    };
  }
}

#endif
