// Value types.

#include "Norvane/IDL2/Parser.hpp"

namespace Norvane
{
  namespace IDL2
  {
    // Relies on rules assigned by the interface and type parts of the parser, such as
    // attribute_decl and const_decl. They are held by reference, so they must be assigned before
    // parsing starts but not before this call.
    void Parser::
    define_value_type_rules ()
    {
      // The token after the name picks the form, and begin runs only when that token has matched.
      // ": A supports B" is accepted, but a supports list cannot be followed by an inheritance
      // list. In the second form supports is optional; in the third it has already been consumed
      // with the name, so the list follows directly.
      value_type_decl =
        guard
        (
          VALUETYPE
          >>
          (
            (simple_identifier >> SEMI)
            [act_value_type_begin_concrete_fwd][act_value_type_end]
            | (simple_identifier >> COLON)[act_value_type_begin_concrete_def]
            >> value_type_inheritance_list
            >> !(SUPPORTS >> value_type_supports_list)
            >> LCBRACE[act_value_type_open_scope]
            >> value_type_body
            | (simple_identifier >> SUPPORTS)
            [act_value_type_begin_concrete_def]
            >> value_type_supports_list
            >> LCBRACE[act_value_type_open_scope]
            >> value_type_body
            | (simple_identifier >> LCBRACE)
            [act_value_type_begin_concrete_def][act_value_type_open_scope]
            >> value_type_body
          )
        )[error_handler];

      // Has the same four forms as value_type_decl but starts at the name, without a keyword, and
      // begins the type as abstract.
      abstract_value_type_decl =
        guard
        (
          (simple_identifier >> SEMI)
          [act_value_type_begin_abstract_fwd][act_value_type_end]
          | (simple_identifier >> COLON)[act_value_type_begin_abstract_def]
          >> value_type_inheritance_list
          >> !(SUPPORTS >> value_type_supports_list)
          >> LCBRACE[act_value_type_open_scope]
          >> value_type_body
          | (simple_identifier >> SUPPORTS)[act_value_type_begin_abstract_def]
          >> value_type_supports_list
          >> LCBRACE[act_value_type_open_scope]
          >> value_type_body
          | (simple_identifier >> LCBRACE)
          [act_value_type_begin_abstract_def][act_value_type_open_scope]
          >> value_type_body
        )[error_handler];

      // Makes one call per base in source order, after begin and before the scope is opened.
      value_type_inheritance_list =
        identifier[act_value_type_inherits]
        >> *(COMMA >> identifier[act_value_type_inherits]);

      value_type_supports_list =
        identifier[act_value_type_supports]
        >> *(COMMA >> identifier[act_value_type_supports]);

      // The scope is closed at '}' and the type ended at ';', mirroring the order in which they
      // were begun.
      value_type_body =
        value_type_item_list
        >> RCBRACE[act_value_type_close_scope]
        >> SEMI[act_value_type_end];

      // Takes all that an interface body takes, and state members and factories besides.
      value_type_item_list =
        *(
          const_decl
          | type_decl
          | type_id_decl
          | type_prefix_decl
          | attribute_decl
          | operation_decl
          | value_type_member_decl
          | value_type_factory_decl
        );

      // The visibility keyword begins the declaration and holds for every name in it: "private
      // long a, b;" declares two private members of one type, ended by a single call.
      value_type_member_decl =
        (
          PUBLIC[act_value_type_member_begin_public]
          | PRIVATE[act_value_type_member_begin_private]
        )
        >> identifier[act_value_type_member_type]
        >> simple_identifier[act_value_type_member_name]
        >> *(COMMA >> simple_identifier[act_value_type_member_name])
        >> SEMI[act_value_type_member_end];

      // A factory has no result type, so its name is the first thing passed on, ahead of
      // parameters and exceptions.
      value_type_factory_decl =
        FACTORY
        >> simple_identifier[act_value_type_factory_name]
        >> LPAREN >> value_type_factory_parameter_list >> RPAREN
        >> !(RAISES >> LPAREN >> value_type_factory_raises_list >> RPAREN)
        >> SEMI;

      value_type_factory_parameter_list =
        *(
          value_type_factory_parameter_decl
          >> *(COMMA >> value_type_factory_parameter_decl)
        );

      // The keyword stays outside the action's subject, so the range starts at the type and holds
      // just type and name. An operation parameter includes its direction in the range; here it
      // can only be "in".
      value_type_factory_parameter_decl =
        IN
        >> (identifier >> simple_identifier)[act_value_type_factory_parameter];

      // Reached only inside a raises clause, so at least one name is required.
      value_type_factory_raises_list =
        identifier[act_value_type_factory_raises]
        >> *(COMMA >> identifier[act_value_type_factory_raises]);
    }
  }
}
