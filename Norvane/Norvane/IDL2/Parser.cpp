/*
 * Builds the grammar for a vector of IDL tokens: the constructor ties keyword, punctuation and
 * token-kind parsers to calls on the action objects, then assembles them into rules. Parsing runs
 * from the rule returned by start (): leading includes, then a list of declarations, then the
 * end-of-stream token. Actions fire as tokens match, so the grammar has to keep begin, open_scope,
 * close_scope and end calls in balance, also on the error paths. Rules hold references to one
 * another, so they may recurse and be used before they are defined. TopLevelList adds a diagnostic
 * for tokens left over after the last declaration.
 */
#include "Norvane/IDL2/Parser.hpp"

#include "Norvane/IDL2/LexicalAnalyzer.hpp"

namespace Norvane
{
  namespace IDL2
  {
    namespace
    {
      namespace Spirit = boost::spirit::classic;

      using Parsing::DiagnosticType;
      using Parsing::RecoveryMethod;

      // Tells whether the token at i is the end-of-stream token; i must be dereferenceable. Inside
      // Parser's members the same name means the token parser declared in the class, which hides
      // this function, so it is reached from TopLevelList but not from the rules in the
      // constructor.
      bool
      end_of_stream (Parser::Iterator i)
      {
        // The cast yields a null handle for a token of another type. The raw pointer is compared
        // within the same expression, while the temporary handle still exists, and is not kept.
        return Utility::ReferenceCounting::strict_cast<EndOfStream> (*i).in ()
          != 0;
      }

      // Wraps the top-level declaration list. When the list stops short of
      // the file's end-of-stream token, the tokens from there on fit no
      // declaration and would be dropped without a word; report the token
      // where it stopped, unless the run has already reported something
      // (then the run fails anyway and the leftover is an echo of that
      // error). A file whose declarations end where its tokens end, or that
      // has none at all, passes silently.
      template <typename Subject>
      class TopLevelList
          : public Spirit::unary<Subject,
                                 Spirit::parser<TopLevelList<Subject> > >
      {
      public:
        typedef TopLevelList<Subject> self_t;
        // Spirit's unary stores the subject the way the subject's own type asks for: operator
        // nodes such as +declaration by value, rules by reference. The temporary +declaration may
        // therefore die after construction, while the declaration rule inside it is still the
        // parser's own member.
        typedef Spirit::unary<Subject, Spirit::parser<self_t> > base_t;

        TopLevelList (Subject const& subject,
                      Parser::ErrorHandler const& handler)
            : base_t (subject), handler_ (handler)
        {
        }

        // Runs the subject and returns its result unchanged; the check in between only adds a
        // diagnostic and consumes no token. A list without a single declaration is still a failed
        // match for the enclosing sequence. Being a template over the scanner, this works with
        // whichever scanner type the surrounding rule uses.
        template <typename ScannerT>
        typename Spirit::parser_result<self_t, ScannerT>::type
        parse (ScannerT const& scan) const
        {
          // Kept because scan.first is a reference to the caller's position: the subject moves it
          // while parsing, and a failed subject does not promise to put it back.
          Parser::Iterator begin (scan.first);

          // The base class depends on Subject, so subject () has to be reached through this-> to
          // be found.
          typename Spirit::parser_result<self_t, ScannerT>::type hit (
            this->subject ().parse (scan));

          // With no token left there is nothing to dereference, neither for the end-of-stream test
          // nor for the report below.
          if (scan.at_end ()) return hit;

          // After a match scan.first stands behind the last whole declaration, because the
          // repetition restores the position when one more attempt fails. After a failure the
          // starting point is tested instead. So a vector holding just the end-of-stream token
          // fails the list but counts as complete, while one whose first token starts no
          // declaration counts as incomplete.
          bool complete (hit ? end_of_stream (scan.first)
                             : end_of_stream (begin));

          if (!complete && handler_.nothing_reported ())
          {
            // With one good declaration followed by a token x that starts no declaration,
            // scan.first is at x and the record reads "before 'x': declaration expected". The
            // position is not moved, so the end_of_stream parser that follows in the start rule
            // meets x as well and the parse does not succeed.
            handler_.report (*scan.first,
                             DiagnosticType::BEFORE,
                             "declaration expected");
          }

          return hit;
        }

      private:
        // Held by value, as this object is itself copied into the rule. The copy refers to the
        // same stream and context as the original, so its answers about earlier reports stay in
        // step with those of the parser's handler.
        Parser::ErrorHandler handler_;
      };

      // Deduces Subject from the argument, so that the type of a grammar expression need not be
      // spelled out where the wrapper is used.
      template <typename Subject>
      TopLevelList<Subject>
      top_level_list (Subject const& subject,
                      Parser::ErrorHandler const& handler)
      {
        return TopLevelList<Subject> (subject, handler);
      }
    }

    // Initialisers run in the order in which the class declares its members, so actions is bound
    // before the act_ members ask it for their targets. The body then only assigns rules; nothing
    // is parsed here. act_operation_parameter is bound to *this, the one action that comes back
    // into the parser instead of going straight to an action object. A derived class's own
    // constructor body runs after this one, so a rule it reassigns there replaces the definition
    // given here, and rules referring to it follow.
    Parser::
    Parser (CompilerElements::Context& context,
            Diagnostic::Stream& dout_,
            LexicalAnalyzer const& lexer_,
            SemanticAction::Factory& actions_)
        : dout (dout_),
          lexer (lexer_),
          actions (actions_),

          error_handler (dout_, context),

          ABSTRACT ("abstract"),
          ATTRIBUTE ("attribute"),
          BINCLUDE ("__binclude"),
          CASE ("case"),
          CONST ("const"),
          CUSTOM ("custom"),
          DEFAULT ("default"),
          ENUM ("enum"),
          EXCEPTION ("exception"),
          FACTORY ("factory"),
          GETRAISES ("getraises"),
          IN ("in"),
          INOUT ("inout"),
          INTERFACE ("interface"),
          QINCLUDE ("__qinclude"),
          LOCAL ("local"),
          MODULE ("module"),
          NATIVE ("native"),
          ONEWAY ("oneway"),
          OUT ("out"),
          PRIVATE ("private"),
          PUBLIC ("public"),
          RAISES ("raises"),
          READONLY ("readonly"),
          SEQUENCE ("sequence"),
          SETRAISES ("setraises"),
          STRING ("string"),
          STRUCT ("struct"),
          SUPPORTS ("supports"),
          SWITCH ("switch"),
          TRUNCATABLE ("truncatable"),
          TYPEDEF ("typedef"),
          TYPEID ("typeid"),
          TYPEPREFIX ("typeprefix"),
          UNION ("union"),
          VALUETYPE ("valuetype"),
          WSTRING ("wstring"),

          COLON (":"),
          COMMA (","),
          LCBRACE ("{"),
          RCBRACE ("}"),
          LPAREN ("("),
          RPAREN (")"),
          LT ("<"),
          GT (">"),
          SEMI (";"),

          ADD ("+"),
          AND ("&"),
          COM ("~"),
          DIV ("/"),
          EQ ("="),
          LSH ("<<"),
          MUL ("*"),
          OR ("|"),
          REM ("%"),
          SUB ("-"),
          RSH (">>"),
          XOR ("^"),

          // Attribute
          act_attribute_begin_ro (
            actions.attribute (), &SemanticAction::Attribute::begin_ro),
          act_attribute_begin_rw (
            actions.attribute (), &SemanticAction::Attribute::begin_rw),
          act_attribute_type (
            actions.attribute (), &SemanticAction::Attribute::type),
          act_attribute_name (
            actions.attribute (), &SemanticAction::Attribute::name),
          act_attribute_get_raises (
            actions.attribute (), &SemanticAction::Attribute::get_raises),
          act_attribute_set_raises (
            actions.attribute (), &SemanticAction::Attribute::set_raises),
          act_attribute_end (
            actions.attribute (), &SemanticAction::Attribute::end),

          // Enum
          act_enum_begin (actions.enum_ (), &SemanticAction::Enum::begin),
          act_enum_enumerator (
            actions.enum_ (), &SemanticAction::Enum::enumerator),
          act_enum_end (actions.enum_ (), &SemanticAction::Enum::end),

          // Exception
          act_exception_begin (
            actions.exception (), &SemanticAction::Exception::begin),
          act_exception_open_scope (
            actions.exception (), &Scope::open_scope),
          act_exception_close_scope (
            actions.exception (), &Scope::close_scope),
          act_exception_end (
            actions.exception (), &SemanticAction::Exception::end),

          // Include
          act_include_quote (
            actions.include (), &SemanticAction::Include::quote),
          act_include_bracket (
            actions.include (), &SemanticAction::Include::bracket),
          act_include_end (actions.include (), &SemanticAction::Include::end),

          // Interface
          act_interface_begin_abstract_def (
            actions.interface (),
            &SemanticAction::Interface::begin_abstract_def),
          act_interface_begin_abstract_fwd (
            actions.interface (),
            &SemanticAction::Interface::begin_abstract_fwd),
          act_interface_begin_local_def (
            actions.interface (),
            &SemanticAction::Interface::begin_local_def),
          act_interface_begin_local_fwd (
            actions.interface (),
            &SemanticAction::Interface::begin_local_fwd),
          act_interface_begin_unconstrained_def (
            actions.interface (),
            &SemanticAction::Interface::begin_unconstrained_def),
          act_interface_begin_unconstrained_fwd (
            actions.interface (),
            &SemanticAction::Interface::begin_unconstrained_fwd),
          act_interface_inherits (
            actions.interface (), &SemanticAction::Interface::inherits),
          act_interface_open_scope (
            actions.interface (), &Scope::open_scope),
          act_interface_close_scope (
            actions.interface (), &Scope::close_scope),
          act_interface_end (
            actions.interface (), &SemanticAction::Interface::end),

          // Member
          act_member_type (actions.member (), &SemanticAction::Member::type),
          act_member_name (actions.member (), &SemanticAction::Member::name),
          act_member_end (actions.member (), &SemanticAction::Member::end),

          // Module
          act_module_begin (actions.module (), &SemanticAction::Module::begin),
          act_module_open_scope (actions.module (), &Scope::open_scope),
          act_module_close_scope (actions.module (), &Scope::close_scope),
          act_module_end (actions.module (), &SemanticAction::Module::end),

          // Native
          act_native_name (actions.native (), &SemanticAction::Native::name),
          act_native_end (actions.native (), &SemanticAction::Native::end),

          // Operation
          act_operation_one_way (
            actions.operation (), &SemanticAction::Operation::one_way),
          act_operation_two_way (
            actions.operation (), &SemanticAction::Operation::two_way),
          act_operation_type (
            actions.operation (), &SemanticAction::Operation::type),
          act_operation_name (
            actions.operation (), &SemanticAction::Operation::name),
          act_operation_parameter (
            *this, &Parser::act_operation_parameter_core),
          act_operation_raises (
            actions.operation (), &SemanticAction::Operation::raises),

          // Struct
          act_struct_begin_def (
            actions.struct_ (), &SemanticAction::Struct::begin_def),
          act_struct_begin_fwd (
            actions.struct_ (), &SemanticAction::Struct::begin_fwd),
          act_struct_open_scope (actions.struct_ (), &Scope::open_scope),
          act_struct_close_scope (actions.struct_ (), &Scope::close_scope),
          act_struct_end (actions.struct_ (), &SemanticAction::Struct::end),

          // Typedef
          act_typedef_begin (
            actions.typedef_ (), &SemanticAction::Typedef::begin),
          act_typedef_begin_seq (
            actions.typedef_ (), &SemanticAction::Typedef::begin_seq),
          act_typedef_begin_bounded_string (
            actions.typedef_ (),
            &SemanticAction::Typedef::begin_bounded_string),
          act_typedef_begin_bounded_wstring (
            actions.typedef_ (),
            &SemanticAction::Typedef::begin_bounded_wstring),
          act_typedef_declarator (
            actions.typedef_ (), &SemanticAction::Typedef::declarator),
          act_typedef_end (actions.typedef_ (), &SemanticAction::Typedef::end),

          // TypeId
          act_type_id_begin (
            actions.type_id (), &SemanticAction::TypeId::begin),
          act_type_id_end (actions.type_id (), &SemanticAction::TypeId::end),

          // TypePrefix
          act_type_prefix_begin (
            actions.type_prefix (), &SemanticAction::TypePrefix::begin),
          act_type_prefix_end (
            actions.type_prefix (), &SemanticAction::TypePrefix::end),

          // Union
          act_union_begin_def (
            actions.union_ (), &SemanticAction::Union::begin_def),
          act_union_begin_fwd (
            actions.union_ (), &SemanticAction::Union::begin_fwd),
          act_union_type (actions.union_ (), &SemanticAction::Union::type),
          act_union_open_scope (actions.union_ (), &Scope::open_scope),
          act_union_member_type (
            actions.union_ (), &SemanticAction::Union::member_type),
          act_union_member_name (
            actions.union_ (), &SemanticAction::Union::member_name),
          act_union_close_scope (actions.union_ (), &Scope::close_scope),
          act_union_end (actions.union_ (), &SemanticAction::Union::end),

          // ValueType
          act_value_type_begin_abstract_def (
            actions.value_type (),
            &SemanticAction::ValueType::begin_abstract_def),
          act_value_type_begin_abstract_fwd (
            actions.value_type (),
            &SemanticAction::ValueType::begin_abstract_fwd),
          act_value_type_begin_concrete_def (
            actions.value_type (),
            &SemanticAction::ValueType::begin_concrete_def),
          act_value_type_begin_concrete_fwd (
            actions.value_type (),
            &SemanticAction::ValueType::begin_concrete_fwd),
          act_value_type_inherits (
            actions.value_type (), &SemanticAction::ValueType::inherits),
          act_value_type_supports (
            actions.value_type (), &SemanticAction::ValueType::supports),
          act_value_type_open_scope (
            actions.value_type (), &Scope::open_scope),
          act_value_type_close_scope (
            actions.value_type (), &Scope::close_scope),
          act_value_type_end (
            actions.value_type (), &SemanticAction::ValueType::end),

          // ValueTypeFactory
          act_value_type_factory_name (
            actions.value_type_factory (),
            &SemanticAction::ValueTypeFactory::name),
          act_value_type_factory_parameter (
            actions.value_type_factory (),
            &SemanticAction::ValueTypeFactory::parameter),
          act_value_type_factory_raises (
            actions.value_type_factory (),
            &SemanticAction::ValueTypeFactory::raises),

          // ValueTypeMember
          act_value_type_member_begin_private (
            actions.value_type_member (),
            &SemanticAction::ValueTypeMember::begin_private),
          act_value_type_member_begin_public (
            actions.value_type_member (),
            &SemanticAction::ValueTypeMember::begin_public),
          act_value_type_member_type (
            actions.value_type_member (),
            &SemanticAction::ValueTypeMember::type),
          act_value_type_member_name (
            actions.value_type_member (),
            &SemanticAction::ValueTypeMember::name),
          act_value_type_member_end (
            actions.value_type_member (),
            &SemanticAction::ValueTypeMember::end),

          nesting_depth_ (0)
    {
      // The start rule.
      language =
        guard
        (
          *include_alias
          >> top_level_list (+declaration, error_handler)
          >> end_of_stream
        )[RootErrorHandler ()];

      // Bound to the rule object before that is defined.
      include_alias = include_decl;

      // The parentheses matter: >> binds tighter than |, so without them the semicolon would
      // belong to the __binclude form alone. The string literal reaches quote or bracket as soon
      // as it matches, and end follows on the semicolon.
      include_decl =
        (
          QINCLUDE >> string_literal[act_include_quote]
          | BINCLUDE >> string_literal[act_include_bracket]
        )
        >> SEMI[act_include_end];

      // Alternatives are tried from top to bottom and the first match wins. What a higher level
      // assigns to extension is therefore tried after abstract_type_decl and const_decl but ahead
      // of the rest, and could shadow a later alternative that starts with the same tokens.
      // Through module_decl this rule contains itself.
      declaration =
        abstract_type_decl
        | const_decl
        | extension
        | local_type_decl
        | module_decl
        | type_decl
        | type_id_decl
        | type_prefix_decl
        | interface_decl
        | value_type_decl;

      // None of these rules has its definition yet at this point. That is fine, since the
      // expression keeps references to the rule objects and looks at their contents when parsing.
      type_decl =
        enum_decl
        | exception_decl
        | native_decl
        | struct_decl
        | typedef_decl
        | union_decl;

      // The identifier and the string are grouped so that the action sits on the pair: begin gets
      // both tokens in one call, and is not called at all when the string is missing. Attached to
      // the identifier alone, it would run before the string had been seen.
      type_id_decl =
        TYPEID
        >> (identifier >> string_literal)[act_type_id_begin]
        >> SEMI[act_type_id_end];

      // Built like type_id_decl, with one call for the identifier and string pair and one for the
      // semicolon.
      type_prefix_decl =
        TYPEPREFIX
        >> (identifier >> string_literal)[act_type_prefix_begin]
        >> SEMI[act_type_prefix_end];

      // Once ABSTRACT has matched there is no way back to another declaration. The outer assertion
      // covers the case where neither keyword follows. The inner ones take over after INTERFACE or
      // VALUETYPE: a faulty interface then raises an error of its own instead of falling through
      // to the VALUETYPE branch and ending in the outer message, which would ask for a keyword
      // that is already there.
      abstract_type_decl =
        ABSTRACT
        >> guard
        (
          assertion ("interface or valuetype declaration expected",
                     RecoveryMethod::STANDARD,
                     DiagnosticType::AFTER)
          (
            INTERFACE
            >> assertion (RecoveryMethod::NONE) (abstract_interface_decl)
            | VALUETYPE
            >> assertion (RecoveryMethod::NONE) (abstract_value_type_decl)
          )
        )[error_handler];

      // Same scheme as abstract_type_decl with a single branch, so LOCAL followed by VALUETYPE is
      // an error here.
      local_type_decl =
        LOCAL
        >> guard
        (
          assertion ("interface declaration expected",
                     RecoveryMethod::STANDARD,
                     DiagnosticType::AFTER)
          (
            INTERFACE
            >> assertion (RecoveryMethod::NONE) (local_interface_decl)
          )
        )[error_handler];

      // The closing calls named in an assertion undo exactly what has been opened so far. Before
      // the name there is nothing to close; after begin only end is owed; inside the braces it is
      // close_scope, then end; after '}' it is end again. For "module M ;" the actions see begin
      // and then end, with no close_scope for a scope that was never opened. Errors that bail out
      // of the body pass through the inner guard, whose handler makes the same two calls. A new
      // step in this sequence has to keep to that bookkeeping.
      module_decl =
        MODULE
        >> guard
        (
          assertion ("module name expected",
                     RecoveryMethod::STANDARD,
                     DiagnosticType::AFTER)
          (
            simple_identifier[act_module_begin]
          )
          >> assertion ("'{' expected",
                        actions.module (),
                        &SemanticAction::Module::end,
                        RecoveryMethod::STANDARD,
                        DiagnosticType::AFTER)
          (
            LCBRACE[act_module_open_scope]
          )
          >> assertion ("declaration expected",
                        actions.module (),
                        &Scope::close_scope,
                        &SemanticAction::Module::end,
                        RecoveryMethod::STANDARD,
                        DiagnosticType::BEFORE)
          (
            guard
            (
              nested (+declaration)
            )
            [
              handler (actions.module (),
                       &Scope::close_scope,
                       &SemanticAction::Module::end)
            ]
          )
          >> assertion ("declaration or '}' expected",
                        actions.module (),
                        &Scope::close_scope,
                        &SemanticAction::Module::end,
                        RecoveryMethod::STANDARD,
                        DiagnosticType::BEFORE)
          (
            RCBRACE[act_module_close_scope]
          )
          >> assertion ("';' is missing",
                        actions.module (),
                        &SemanticAction::Module::end,
                        RecoveryMethod::NONE,
                        DiagnosticType::AFTER)
          (
            SEMI[act_module_end]
          )
        )[error_handler];

      // These fill in rules that the expressions above already refer to. They have to run before
      // the parser is used, because a Spirit rule without a definition simply fails to match and
      // gives no diagnostic.
      define_interface_rules ();
      define_type_rules ();
      define_value_type_rules ();
    }

    // The stream, lexer and action factory are held by reference and belong to the caller, so
    // there is nothing to release here.
    Parser::
    ~Parser ()
    {
    }

    // Hands out the rule itself, not a copy. Copying a Spirit rule makes a new rule that refers to
    // the old one, so neither the reference nor such a copy may be used after the parser is gone.
    Parser::Rule const& Parser::
    start () const
    {
      return language;
    }
  }
}
