// Event types and homes.

#include "Norvane/IDL3/Parser.hpp"

namespace Norvane
{
  namespace IDL3
  {
    // The token after the name picks the alternative. Each begin action hangs on the name together
    // with that token, so an alternative that fails there has called nothing before the next is
    // tried. For "abstract eventtype A : B { };" the forward form fails at the colon, and the
    // calls are then begin_abstract_def A, inherits B, open_scope, close_scope, end. Since >>
    // binds tighter than |, each definition form runs to its own event_type_body.
    void Parser::
    define_event_type_and_home_rules ()
    {
      // After "abstract" "eventtype".
      abstract_event_type_decl =
        guard
        (
          (simple_identifier >> SEMI)
          [act_event_type_begin_abstract_fwd][act_event_type_end]
          | (simple_identifier >> COLON)[act_event_type_begin_abstract_def]
          >> event_type_inheritance_list
          >> !(SUPPORTS >> event_type_supports_list)
          >> LCBRACE[act_event_type_open_scope]
          >> event_type_body
          | (simple_identifier >> SUPPORTS)[act_event_type_begin_abstract_def]
          >> event_type_supports_list
          >> LCBRACE[act_event_type_open_scope]
          >> event_type_body
          | (simple_identifier >> LCBRACE)
          [act_event_type_begin_abstract_def][act_event_type_open_scope]
          >> event_type_body
        )[error_handler];

      // Reads EVENTTYPE once, ahead of the alternatives, and otherwise mirrors the abstract rule
      // with the concrete begin actions. "eventtype E;" gives begin_concrete_fwd E, end;
      // "eventtype E supports I { };" gives begin_concrete_def E, supports I, open_scope,
      // close_scope, end.
      event_type_decl =
        guard
        (
          EVENTTYPE
          >>
          (
            (simple_identifier >> SEMI)
            [act_event_type_begin_concrete_fwd][act_event_type_end]
            | (simple_identifier >> COLON)[act_event_type_begin_concrete_def]
            >> event_type_inheritance_list
            >> !(SUPPORTS >> event_type_supports_list)
            >> LCBRACE[act_event_type_open_scope]
            >> event_type_body
            | (simple_identifier >> SUPPORTS)
            [act_event_type_begin_concrete_def]
            >> event_type_supports_list
            >> LCBRACE[act_event_type_open_scope]
            >> event_type_body
            | (simple_identifier >> LCBRACE)
            [act_event_type_begin_concrete_def][act_event_type_open_scope]
            >> event_type_body
          )
        )[error_handler];

      // Each action fires as its own name matches, so the handler gets the bases one by one in
      // source order.
      event_type_inheritance_list =
        identifier[act_event_type_inherits]
        >> *(COMMA >> identifier[act_event_type_inherits]);

      event_type_supports_list =
        identifier[act_event_type_supports]
        >> *(COMMA >> identifier[act_event_type_supports]);

      // The opening brace is left to the callers, since one of their alternatives needs it to
      // recognise a definition.
      event_type_body =
        event_type_item_list
        >> RCBRACE[act_event_type_close_scope]
        >> SEMI[act_event_type_end];

      event_type_item_list =
        *(
          const_decl
          | type_decl
          | type_id_decl
          | type_prefix_decl
          | attribute_decl
          | operation_decl
          | value_type_member_decl
          | event_type_factory_decl
        );

      // The name is reported first and no action marks the end. For "factory f (in T a) raises
      // (X);" the name action gets f, the parameter action T and a, the raises action X.
      event_type_factory_decl =
        FACTORY
        >> simple_identifier[act_event_type_factory_name]
        >> LPAREN >> event_type_factory_parameter_list >> RPAREN
        >> !(RAISES >> LPAREN >> event_type_factory_raises_list >> RPAREN)
        >> SEMI;

      // The outer star lets the parentheses be empty, and then no parameter action fires.
      event_type_factory_parameter_list =
        *(
          event_type_factory_parameter_decl
          >> *(COMMA >> event_type_factory_parameter_decl)
        );

      // The group hands type and name to one action together; the keyword "in" is compulsory and
      // is not reported.
      event_type_factory_parameter_decl =
        IN
        >> (identifier >> simple_identifier)[act_event_type_factory_parameter];

      event_type_factory_raises_list =
        identifier[act_event_type_factory_raises]
        >> *(COMMA >> identifier[act_event_type_factory_raises]);

      // Homes.

      home_decl =
        home_header_spec
        >> !(COLON >> home_inheritance_spec)
        >> !(SUPPORTS >> home_supports_list)
        >> MANAGES >> home_manages_spec
        >> LCBRACE[act_home_open_scope]
        >> home_item_list
        >> RCBRACE[act_home_close_scope]
        >> SEMI[act_home_end];

      // The name is reported at once, as homes have no forward form here that must be ruled out
      // first.
      home_header_spec = HOME >> simple_identifier[act_home_begin];

      home_inheritance_spec = identifier[act_home_inherits];

      home_supports_list =
        identifier[act_home_supports]
        >> *(COMMA >> identifier[act_home_supports]);

      home_manages_spec = identifier[act_home_manages];

      // Has no value_type_member_decl, so such a member is refused in a home though an event type
      // takes it.
      home_item_list =
        *(
          const_decl
          | type_decl
          | type_id_decl
          | type_prefix_decl
          | attribute_decl
          | operation_decl
          | home_factory_decl
          | home_finder_decl
        );

      home_factory_decl =
        FACTORY
        >> simple_identifier[act_home_factory_name]
        >> LPAREN >> home_factory_parameter_list >> RPAREN
        >> !(RAISES >> LPAREN >> home_factory_raises_list >> RPAREN)
        >> SEMI;

      home_factory_parameter_list =
        *(
          home_factory_parameter_decl
          >> *(COMMA >> home_factory_parameter_decl)
        );

      home_factory_parameter_decl =
        IN >> (identifier >> simple_identifier)[act_home_factory_parameter];

      home_factory_raises_list =
        identifier[act_home_factory_raises]
        >> *(COMMA >> identifier[act_home_factory_raises]);

      // Only the leading keyword tells a finder from a factory, so the two rules have to keep
      // different ones.
      home_finder_decl =
        FINDER
        >> simple_identifier[act_home_finder_name]
        >> LPAREN >> home_finder_parameter_list >> RPAREN
        >> !(RAISES >> LPAREN >> home_finder_raises_list >> RPAREN)
        >> SEMI;

      home_finder_parameter_list =
        *(
          home_finder_parameter_decl
          >> *(COMMA >> home_finder_parameter_decl)
        );

      home_finder_parameter_decl =
        IN >> (identifier >> simple_identifier)[act_home_finder_parameter];

      // The raises clause is optional as a whole, but once present it must list at least one name.
      home_finder_raises_list =
        identifier[act_home_finder_raises]
        >> *(COMMA >> identifier[act_home_finder_raises]);
    }
  }
}
