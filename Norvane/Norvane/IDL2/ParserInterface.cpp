// Interfaces, attributes and operations.

#include "Norvane/IDL2/Parser.hpp"

namespace Norvane
{
  namespace IDL2
  {
    using Parsing::DiagnosticType;
    using Parsing::RecoveryMethod;

    // The expressions hold other rules by reference, so a rule may be used here before it is
    // assigned, as interface_body is. Actions run as soon as their subject matches and are not
    // undone when the parser backtracks.
    void Parser::
    define_interface_rules ()
    {
      // Matches from the name on, with no keyword of its own. Name and following token form one
      // subject, so no action runs until ';', ':' or '{' has told a forward declaration, an
      // inheriting definition and a plain definition apart. Of two actions in a row, the left one
      // runs first: begin comes before end or open_scope.
      abstract_interface_decl =
        guard
        (
          (simple_identifier >> SEMI)
          [act_interface_begin_abstract_fwd][act_interface_end]
          | (simple_identifier >> COLON)[act_interface_begin_abstract_def]
          >> interface_inheritance_list
          >> LCBRACE[act_interface_open_scope]
          >> interface_body
          | (simple_identifier >> LCBRACE)
          [act_interface_begin_abstract_def][act_interface_open_scope]
          >> interface_body
        )[error_handler];

      local_interface_decl =
        guard
        (
          (simple_identifier >> SEMI)
          [act_interface_begin_local_fwd][act_interface_end]
          | (simple_identifier >> COLON)[act_interface_begin_local_def]
          >> interface_inheritance_list
          >> LCBRACE[act_interface_open_scope]
          >> interface_body
          | (simple_identifier >> LCBRACE)
          [act_interface_begin_local_def][act_interface_open_scope]
          >> interface_body
        )[error_handler];

      // The keyword is inside the guard and shared by the three forms, so it is matched once
      // before the token after the name decides between them.
      interface_decl =
        guard
        (
          INTERFACE
          >>
          (
            (simple_identifier >> SEMI)
            [act_interface_begin_unconstrained_fwd][act_interface_end]
            | (simple_identifier >> COLON)
            [act_interface_begin_unconstrained_def]
            >> interface_inheritance_list
            >> LCBRACE[act_interface_open_scope]
            >> interface_body
            | (simple_identifier >> LCBRACE)
            [act_interface_begin_unconstrained_def][act_interface_open_scope]
            >> interface_body
          )
        )[error_handler];

      // The interface has begun but its scope is not open yet, so end is the only closing call.
      // For "interface I : { void f (); };" the report names the ':', end is called, and the skip
      // passes the whole block: the ';' inside stands at depth 1, and parsing resumes after the
      // last one.
      interface_inheritance_list =
        assertion ("interface name expected",
                   actions.interface (),
                   &SemanticAction::Interface::end,
                   RecoveryMethod::STANDARD,
                   DiagnosticType::AFTER)
        (
          identifier[act_interface_inherits]
        )
        >> *(
          COMMA
          >> assertion ("interface name expected",
                        actions.interface (),
                        &SemanticAction::Interface::end,
                        RecoveryMethod::STANDARD,
                        DiagnosticType::AFTER)
          (
            identifier[act_interface_inherits]
          )
        );

      // An item that fits no rule stops the list at its first token, so the first assertion names
      // the start of the bad item, not the token inside it that is wrong. At that point the scope
      // is open and needs both closing calls. Once '}' has matched, close_scope has run, and the
      // second assertion must give end alone.
      interface_body =
        interface_item_list
        >> assertion ("declaration or '}' expected",
                      actions.interface (),
                      &Scope::close_scope,
                      &SemanticAction::Interface::end,
                      RecoveryMethod::STANDARD,
                      DiagnosticType::BEFORE)
        (
          RCBRACE[act_interface_close_scope]
        )
        >> assertion ("';' is missing",
                      actions.interface (),
                      &SemanticAction::Interface::end,
                      RecoveryMethod::NONE,
                      DiagnosticType::AFTER)
        (
          SEMI[act_interface_end]
        );

      // The alternatives are tried in order for each item. The list itself never fails: it may be
      // empty, and it leaves the token it stops at to the assertion in interface_body.
      interface_item_list =
        *(
          const_decl
          | type_decl
          | type_id_decl
          | type_prefix_decl
          | attribute_decl
          | operation_decl
        );

      // Attributes.

      attribute_decl =
        (READONLY >> ATTRIBUTE)[act_attribute_begin_ro]
        >> readonly_attribute_spec
        | ATTRIBUTE[act_attribute_begin_rw]
        >> read_write_attribute_spec;

      // A raises clause and further names exclude each other: "readonly attribute long a, b;"
      // matches, but adding "raises (E)" to it does not.
      readonly_attribute_spec =
        identifier[act_attribute_type]
        >> simple_identifier[act_attribute_name]
        >> !(
          RAISES >> LPAREN >> get_raises_list >> RPAREN
          | +(COMMA >> simple_identifier[act_attribute_name])
        )
        >> SEMI[act_attribute_end];

      // As for read-only attributes, exceptions can be given only when a single name is declared.
      read_write_attribute_spec =
        identifier[act_attribute_type]
        >> simple_identifier[act_attribute_name]
        >> !(
          attribute_raises_spec
          | +(COMMA >> simple_identifier[act_attribute_name])
        )
        >> SEMI[act_attribute_end];

      // The order is fixed: getraises may stand alone or be followed by setraises, and setraises
      // may stand alone, but setraises before getraises does not match.
      attribute_raises_spec =
        GETRAISES >> LPAREN >> get_raises_list >> RPAREN
        >> !(SETRAISES >> LPAREN >> set_raises_list >> RPAREN)
        | SETRAISES >> LPAREN >> set_raises_list >> RPAREN;

      // Also serves the plain raises clause of a read-only attribute, whose exceptions are thus
      // recorded as those of get.
      get_raises_list =
        identifier[act_attribute_get_raises]
        >> *(COMMA >> identifier[act_attribute_get_raises]);

      set_raises_list =
        identifier[act_attribute_set_raises]
        >> *(COMMA >> identifier[act_attribute_set_raises]);

      // Operations.

      direction_spec = IN | OUT | INOUT;

      // Whether the operation is one-way or two-way is told before its type is. Without a keyword
      // to hang on, the two-way call shares the identifier with the type call and must stay to its
      // left.
      operation_decl =
        (
          ONEWAY[act_operation_one_way] >> identifier[act_operation_type]
          | identifier[act_operation_two_way][act_operation_type]
        )
        >> operation_spec;

      operation_spec =
        simple_identifier[act_operation_name]
        >> LPAREN >> parameter_list >> RPAREN
        >> !(RAISES >> LPAREN >> operation_raises_list >> RPAREN)
        >> SEMI;

      parameter_list =
        *(parameter_decl >> *(COMMA >> parameter_decl));

      // The action is bound to all three tokens together, because act_operation_parameter_core
      // finds direction, type and name by their position in the range.
      parameter_decl =
        (direction_spec >> identifier >> simple_identifier)
        [act_operation_parameter];

      operation_raises_list =
        identifier[act_operation_raises]
        >> *(COMMA >> identifier[act_operation_raises]);
    }

    // Relies on the layout matched by parameter_decl: for "inout Foo x", begin is at "inout",
    // begin + 1 at "Foo" and begin + 2 at "x".
    void Parser::
    act_operation_parameter_core (Iterator begin, Iterator) const
    {
      typedef SemanticAction::Operation::Direction Direction;

      std::string lexeme ((*begin)->lexeme ());

      // direction_spec lets only three keywords through, so whatever is neither "in" nor "out" is
      // inout. A new direction would need its own test here.
      Direction::Value direction (
        lexeme == "in" ? Direction::in
        : lexeme == "out" ? Direction::out
        : Direction::inout);

      IdentifierPtr type (
        Utility::ReferenceCounting::strict_cast<Identifier> (*(begin + 1)));

      SimpleIdentifierPtr name (
        Utility::ReferenceCounting::strict_cast<SimpleIdentifier> (
          *(begin + 2)));

      // Fetched anew for every parameter.
      actions.operation ().parameter (direction, type, name);
    }
  }
}
