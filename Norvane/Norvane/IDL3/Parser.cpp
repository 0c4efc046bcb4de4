/*
 * Builds the IDL3 grammar on top of the IDL2 one. The constructor sets up keyword tokens and
 * semantic actions, puts component, event type and home declarations into the IDL2 extension hook,
 * and redefines abstract_type_decl so that the word abstract can also lead an event type. Matching
 * the parts of a rule calls methods on the factory's action objects, so a declaration reaches them
 * as a series of calls in source order. The IDL2 base gets the same lexer and factory, which keeps
 * both levels on one set of action objects.
 */
#include "Norvane/IDL3/Parser.hpp"

#include "Norvane/IDL3/LexicalAnalyzer.hpp"

namespace Norvane
{
  namespace IDL3
  {
    using IDL2::Parsing::DiagnosticType;
    using IDL2::Parsing::RecoveryMethod;

    // Each act_ member ties one grammar action to a method of the object the factory returns for
    // that construct; open_scope and close_scope come from Scope, the others from the construct's
    // own interface. The token strings must match the words the IDL3 lexer adds to its keyword
    // set, so a new keyword has to be entered in both places.
    Parser::
    Parser (CompilerElements::Context& context,
            Diagnostic::Stream& dout,
            LexicalAnalyzer const& lexer,
            SemanticAction::Factory& f)
        : IDL2::Parser (context, dout, lexer, f),

          COMPONENT ("component"),
          CONSUMES ("consumes"),
          EMITS ("emits"),
          EVENTTYPE ("eventtype"),
          HOME ("home"),
          FINDER ("finder"),
          MANAGES ("manages"),
          MULTIPLE ("multiple"),
          PROVIDES ("provides"),
          PUBLISHES ("publishes"),
          USES ("uses"),

          // Component
          act_component_begin_def (
            f.component (), &SemanticAction::Component::begin_def),
          act_component_begin_fwd (
            f.component (), &SemanticAction::Component::begin_fwd),
          act_component_inherits (
            f.component (), &SemanticAction::Component::inherits),
          act_component_supports (
            f.component (), &SemanticAction::Component::supports),
          act_component_open_scope (f.component (), &Scope::open_scope),
          act_component_close_scope (f.component (), &Scope::close_scope),
          act_component_end (f.component (), &SemanticAction::Component::end),

          // Provides
          act_provides_type (f.provides (), &SemanticAction::Provides::type),
          act_provides_name (f.provides (), &SemanticAction::Provides::name),

          // Uses
          act_uses_multiple (f.uses (), &SemanticAction::Uses::multiple),
          act_uses_type (f.uses (), &SemanticAction::Uses::type),
          act_uses_name (f.uses (), &SemanticAction::Uses::name),

          // Publishes
          act_publishes_type (
            f.publishes (), &SemanticAction::Publishes::type),
          act_publishes_name (
            f.publishes (), &SemanticAction::Publishes::name),

          // Emits
          act_emits_type (f.emits (), &SemanticAction::Emits::type),
          act_emits_name (f.emits (), &SemanticAction::Emits::name),

          // Consumes
          act_consumes_type (f.consumes (), &SemanticAction::Consumes::type),
          act_consumes_name (f.consumes (), &SemanticAction::Consumes::name),

          // EventType
          act_event_type_begin_abstract_def (
            f.event_type (), &SemanticAction::EventType::begin_abstract_def),
          act_event_type_begin_abstract_fwd (
            f.event_type (), &SemanticAction::EventType::begin_abstract_fwd),
          act_event_type_begin_concrete_def (
            f.event_type (), &SemanticAction::EventType::begin_concrete_def),
          act_event_type_begin_concrete_fwd (
            f.event_type (), &SemanticAction::EventType::begin_concrete_fwd),
          act_event_type_inherits (
            f.event_type (), &SemanticAction::EventType::inherits),
          act_event_type_supports (
            f.event_type (), &SemanticAction::EventType::supports),
          act_event_type_open_scope (f.event_type (), &Scope::open_scope),
          act_event_type_close_scope (f.event_type (), &Scope::close_scope),
          act_event_type_end (f.event_type (), &SemanticAction::EventType::end),

          // EventTypeFactory
          act_event_type_factory_name (
            f.event_type_factory (), &SemanticAction::EventTypeFactory::name),
          act_event_type_factory_parameter (
            f.event_type_factory (),
            &SemanticAction::EventTypeFactory::parameter),
          act_event_type_factory_raises (
            f.event_type_factory (),
            &SemanticAction::EventTypeFactory::raises),

          // Home
          act_home_begin (f.home (), &SemanticAction::Home::begin),
          act_home_inherits (f.home (), &SemanticAction::Home::inherits),
          act_home_supports (f.home (), &SemanticAction::Home::supports),
          act_home_manages (f.home (), &SemanticAction::Home::manages),
          act_home_open_scope (f.home (), &Scope::open_scope),
          act_home_close_scope (f.home (), &Scope::close_scope),
          act_home_end (f.home (), &SemanticAction::Home::end),

          // HomeFactory
          act_home_factory_name (
            f.home_factory (), &SemanticAction::HomeFactory::name),
          act_home_factory_parameter (
            f.home_factory (), &SemanticAction::HomeFactory::parameter),
          act_home_factory_raises (
            f.home_factory (), &SemanticAction::HomeFactory::raises),

          // HomeFinder
          act_home_finder_name (
            f.home_finder (), &SemanticAction::HomeFinder::name),
          act_home_finder_parameter (
            f.home_finder (), &SemanticAction::HomeFinder::parameter),
          act_home_finder_raises (
            f.home_finder (), &SemanticAction::HomeFinder::raises)
    {
      // The IDL2 hook; idl3_extension stays empty for the level above.
      extension =
        component_decl
        | event_type_decl
        | home_decl
        | idl3_extension;

      // Replaces the IDL2 definition.
      abstract_type_decl =
        ABSTRACT
        >> guard
        (
          assertion ("interface, valuetype or eventtype declaration expected",
                     RecoveryMethod::STANDARD,
                     DiagnosticType::AFTER)
          (
            INTERFACE
            >> assertion (RecoveryMethod::NONE) (abstract_interface_decl)
            | VALUETYPE
            >> assertion (RecoveryMethod::NONE) (abstract_value_type_decl)
            | EVENTTYPE
            >> assertion (RecoveryMethod::NONE) (abstract_event_type_decl)
          )
        )[error_handler];

      // The extension rule above already names component_decl, which gets its body only in this
      // call; the grammar therefore relies on rules being referred to, not copied.
      define_component_rules ();
      define_event_type_and_home_rules ();
    }

    Parser::
    ~Parser ()
    {
    }

    // Defines the rules for components and their ports. For "component C : B supports I, J { };"
    // the calls are begin_def, inherits, supports twice, open_scope, close_scope and end. The
    // action object can rely on that order, with the port calls falling between open_scope and
    // close_scope.
    void Parser::
    define_component_rules ()
    {
      // Four forms, told apart by the token after the name: a semicolon for a forward declaration,
      // a colon for a base, supports, or an opening brace. Name and token are grouped and the
      // action hangs on the group, so begin_fwd or begin_def waits until that token has matched;
      // put on the name alone, it could fire for a form that then fails. A forward declaration
      // calls begin_fwd and end with no scope between.
      component_decl =
        COMPONENT
        >>
        (
          (simple_identifier >> SEMI)
          [act_component_begin_fwd][act_component_end]
          | (simple_identifier >> COLON)[act_component_begin_def]
          >> component_inheritance_spec
          >> !(SUPPORTS >> component_supports_list)
          >> LCBRACE[act_component_open_scope]
          >> component_body
          | (simple_identifier >> SUPPORTS)[act_component_begin_def]
          >> component_supports_list
          >> LCBRACE[act_component_open_scope]
          >> component_body
          | (simple_identifier >> LCBRACE)
          [act_component_begin_def][act_component_open_scope]
          >> component_body
        );

      // Shared by the three defining forms, each of which has opened the scope just before, so
      // close_scope here pairs with that call. The end action waits for the semicolon after the
      // brace.
      component_body =
        component_item_list
        >> RCBRACE[act_component_close_scope]
        >> SEMI[act_component_end];

      // Takes a single name: a component has at most one base, while it can support several
      // interfaces.
      component_inheritance_spec = identifier[act_component_inherits];

      // Needs at least one name after the keyword, and calls supports once for each, in source
      // order.
      component_supports_list =
        identifier[act_component_supports]
        >> *(COMMA >> identifier[act_component_supports]);

      // Accepts zero or more items in any order, so an empty body is valid. The attribute rule is
      // not defined in this method.
      component_item_list =
        *(
          provides_decl
          | uses_decl
          | emits_decl
          | publishes_decl
          | consumes_decl
          | attribute_decl
        );

      provides_decl =
        PROVIDES
        >> identifier[act_provides_type]
        >> simple_identifier[act_provides_name]
        >> SEMI;

      uses_decl =
        USES
        >> !(MULTIPLE[act_uses_multiple])
        >> identifier[act_uses_type]
        >> simple_identifier[act_uses_name]
        >> SEMI;

      // This and the next two rules have the shape of provides_decl, but report to separate action
      // objects, which is how the kinds of event port stay apart.
      emits_decl =
        EMITS
        >> identifier[act_emits_type]
        >> simple_identifier[act_emits_name]
        >> SEMI;

      publishes_decl =
        PUBLISHES
        >> identifier[act_publishes_type]
        >> simple_identifier[act_publishes_name]
        >> SEMI;

      consumes_decl =
        CONSUMES
        >> identifier[act_consumes_type]
        >> simple_identifier[act_consumes_name]
        >> SEMI;
    }
  }
}
