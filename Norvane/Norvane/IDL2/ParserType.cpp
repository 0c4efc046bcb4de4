// Constants and type declarations.

#include "Norvane/IDL2/Parser.hpp"

namespace Norvane
{
  namespace IDL2
  {
    using Parsing::DiagnosticType;
    using Parsing::RecoveryMethod;

    // Assigns the rules for constants and for type declarations other than interfaces and value
    // types. The order of the assignments is free, but the order of alternatives within a rule is
    // not: the first that matches is taken.
    void Parser::
    define_type_rules ()
    {
      // Constants: checked for their syntax only.

      const_decl =
        CONST >> identifier >> simple_identifier >> EQ >> const_expr >> SEMI;

      // A constant given by name matches through numeric_const_expr, whose innermost level accepts
      // an identifier. Since no type is compared here, the name may stand for a constant of
      // another kind.
      const_expr =
        boolean_const_expr
        | character_const_expr
        | numeric_const_expr
        | string_const_expr;

      boolean_const_expr = boolean_literal;

      character_const_expr = character_literal;

      numeric_const_expr = or_expr;

      // From here down each rule is a list of operands of the next, tighter level, which gives the
      // operators their precedence. In "1 | 2 + 3 * 4", or_expr splits at '|', add_expr then
      // splits the right side at '+', and mult_expr takes "3 * 4" whole. There are no actions, so
      // nothing is computed.
      or_expr = xor_expr >> *(OR >> xor_expr);

      xor_expr = and_expr >> *(XOR >> and_expr);

      and_expr = shift_expr >> *(AND >> shift_expr);

      shift_expr =
        add_expr >> *(RSH >> add_expr | LSH >> add_expr);

      add_expr =
        mult_expr >> *(ADD >> mult_expr | SUB >> mult_expr);

      mult_expr =
        unary_expr
        >> *(MUL >> unary_expr | DIV >> unary_expr | REM >> unary_expr);

      // Takes one sign at most: "- -1" does not match, but "-(-1)" does, because the parentheses
      // lead back to the top level.
      unary_expr =
        primary_expr
        | ADD >> primary_expr
        | SUB >> primary_expr
        | COM >> primary_expr;

      // The parentheses are the one place where the expression rules recurse, so the depth is
      // under the control of the input; this is why the inner expression goes through nested.
      primary_expr =
        identifier
        | integer_literal
        | LPAREN >> nested (numeric_const_expr) >> RPAREN;

      string_const_expr = string_literal;

      // Enum, exception, member and native.

      enum_decl =
        ENUM
        >> simple_identifier[act_enum_begin]
        >> LCBRACE
        >> enumerator_decl >> *(COMMA >> enumerator_decl)
        >> RCBRACE
        >> SEMI[act_enum_end];

      // Runs once for each name, in source order, between the begin and end calls of enum_decl.
      enumerator_decl = simple_identifier[act_enum_enumerator];

      // The scope is opened at '{' and closed at '}', inside the begin and end calls, so the
      // members are declared within the exception.
      exception_decl =
        EXCEPTION
        >> simple_identifier[act_exception_begin]
        >> LCBRACE[act_exception_open_scope]
        >> exception_member_list
        >> RCBRACE[act_exception_close_scope]
        >> SEMI[act_exception_end];

      // May be empty, so "exception E {};" matches; a struct needs at least one member.
      exception_member_list = *member_decl;

      // Shared by exceptions and structs. "long a, b;" gives one type call, one name call each for
      // a and b, and one end call at the ';'.
      member_decl =
        identifier[act_member_type]
        >> simple_identifier[act_member_name]
        >> *(COMMA >> simple_identifier[act_member_name])
        >> SEMI[act_member_end];

      native_decl =
        NATIVE
        >> simple_identifier[act_native_name]
        >> SEMI[act_native_end];

      // Struct.

      struct_decl =
        guard
        (
          STRUCT
          >>
          (
            (simple_identifier >> SEMI)[act_struct_begin_fwd][act_struct_end]
            | (simple_identifier >> LCBRACE)
            [act_struct_begin_def][act_struct_open_scope]
            >> struct_body
          )
        )[error_handler];

      // The closing calls follow what is still open: scope and struct before '}', the struct alone
      // after it. For "struct S { long a; 5 };" the report names the 5, both calls run, and the
      // skip ends at the '}' of the struct, taking the ';' with it.
      struct_body =
        struct_member_list
        >> assertion ("member or '}' expected",
                      actions.struct_ (),
                      &Scope::close_scope,
                      &SemanticAction::Struct::end,
                      RecoveryMethod::STANDARD,
                      DiagnosticType::BEFORE)
        (
          RCBRACE[act_struct_close_scope]
        )
        >> assertion ("';' is missing",
                      actions.struct_ (),
                      &SemanticAction::Struct::end,
                      RecoveryMethod::NONE,
                      DiagnosticType::AFTER)
        (
          SEMI[act_struct_end]
        );

      // At least one member is required.
      struct_member_list = +member_decl;

      // Typedef.

      typedef_decl =
        TYPEDEF
        >> typedef_type_spec
        >> simple_identifier[act_typedef_declarator]
        >> *(COMMA >> simple_identifier[act_typedef_declarator])
        >> SEMI[act_typedef_end];

      // Each form has its own begin call, placed on the part inside the brackets so that its range
      // starts at the element type or the bound, not at the keyword. The element of a sequence is
      // a plain identifier, so a sequence of sequences needs a typedef for the inner one.
      typedef_type_spec =
        identifier[act_typedef_begin]
        | SEQUENCE >> LT >> identifier[act_typedef_begin_seq] >> GT
        | STRING >> LT
        >> numeric_const_expr[act_typedef_begin_bounded_string] >> GT
        | WSTRING >> LT
        >> numeric_const_expr[act_typedef_begin_bounded_wstring] >> GT;

      // Union.

      union_decl =
        guard
        (
          UNION
          >>
          (
            (simple_identifier >> SEMI)[act_union_begin_fwd][act_union_end]
            | (simple_identifier >> SWITCH)[act_union_begin_def]
            >> union_body
          )
        )[error_handler];

      // Starts after the switch keyword, which union_decl has consumed to recognise a definition.
      // The discriminator type is passed on before the scope opens, and the closing calls are
      // paired as in struct_body.
      union_body =
        LPAREN >> identifier[act_union_type] >> RPAREN
        >> LCBRACE[act_union_open_scope]
        >> union_case_list
        >> assertion ("member or '}' expected",
                      actions.union_ (),
                      &Scope::close_scope,
                      &SemanticAction::Union::end,
                      RecoveryMethod::STANDARD,
                      DiagnosticType::BEFORE)
        (
          RCBRACE[act_union_close_scope]
        )
        >> assertion ("';' is missing",
                      actions.union_ (),
                      &SemanticAction::Union::end,
                      RecoveryMethod::NONE,
                      DiagnosticType::AFTER)
        (
          SEMI[act_union_end]
        );

      // One member may carry several labels: "case 1: case 2: long a;" is a single member.
      union_case_list =
        +(
          +case_label
          >> identifier[act_union_member_type]
          >> simple_identifier[act_union_member_name]
          >> SEMI
        );

      // Labels have no action, so their values are checked for syntax only, and the grammar sets
      // no limit on how often default appears.
      case_label =
        CASE >> const_expr >> COLON
        | DEFAULT >> COLON;
    }
  }
}
