/*
 * Declares a parser whose grammar is made of data members: token parsers, rules that combine them,
 * and bound actions that pass matched tokens to the objects of an action factory. A caller
 * constructs it with a context, diagnostic stream, lexer and factory, then parses tokens with the
 * rule from start (). Syntax errors travel from assertions to the nearest enclosing guard, whose
 * handler decides how parsing goes on; the root handler ends the run. Rules, actions and handlers
 * are tied to the parser object and to its constructor arguments, so those arguments must outlive
 * it. Member order matters, since later members are initialised from earlier ones.
 */
#ifndef NORVANE_IDL2_PARSER_HPP
#define NORVANE_IDL2_PARSER_HPP

#include <memory>
#include <string>

#include "Norvane/CompilerElements/Context.hpp"
#include "Norvane/CompilerElements/Diagnostic.hpp"
#include "Norvane/IDL2/Parsing.hpp"
#include "Norvane/IDL2/SemanticAction/Factory.hpp"
#include "Norvane/IDL2/Token.hpp"

namespace Norvane
{
  namespace IDL2
  {
    // A forward declaration is enough, because this header uses the lexer only by reference.
    class LexicalAnalyzer;

    // The IDL2 grammar over a token vector. It builds nothing: it calls
    // the action objects of its factory at every construct and reports
    // syntax errors. Higher levels derive virtually and reassign hooks;
    // rules refer to each other by reference, so that a reassignment
    // reaches every rule that uses the reassigned one. Not copyable.
    class Parser
    {
    public:
      // Public, so that helpers outside the class, such as the top-level list wrapper, can name
      // the token position type.
      typedef Parsing::Iterator Iterator;
      typedef Parsing::Scanner Scanner;
      typedef Parsing::Rule Rule;

      // The handler of every guard but the two below: reports, makes the
      // descriptor's closing calls, then resumes or bails out.
      class ErrorHandler
      {
      public:
        // Keeps references to both arguments, so they must outlive the handler and its copies.
        // Copying is cheap and intended: grammar parts hold handlers by value, and the copies
        // still share one stream and one context.
        ErrorHandler (Diagnostic::Stream& dout,
                      CompilerElements::Context& context);

        // Called by a guard when an assertion within it has failed. scan gives the current
        // position, e carries the descriptor set up by the assertion (message, recovery method,
        // closing calls), and the returned status tells the guard how to go on.
        Parsing::ErrorStatus
        operator() (Scanner const& scan, Parsing::Error const& e) const;

        // One "<file>:<line>: before|after '<lexeme>': <message>" record.
        void
        report (TokenPtr const& token,
                Parsing::DiagnosticType::Value form,
                std::string const& message) const;

        // Nothing was counted by the diagnostic stream and nothing else was
        // written on standard error, as far as the run's probe knows.
        bool
        nothing_reported () const;

      private:
        // Also the source of the count behind nothing_reported (), so errors that are to suppress
        // the echo about leftover tokens have to go through this same stream.
        Diagnostic::Stream& dout_;
        CompilerElements::Context& context_;
      };

      // The handler of the guard around the start rule: the parse fails,
      // silently.
      class RootErrorHandler
      {
      public:
        // Has neither stream nor context and so cannot report. An error that gets this far has to
        // have been reported by a handler further in.
        Parsing::ErrorStatus
        operator() (Scanner const& scan, Parsing::Error const& e) const;
      };

      // The handler of the guard around a module body: on a bail-out it
      // closes and ends the module, then passes the error on.
      class handler
      {
      public:
        // Obj is deduced from the first argument alone, as a nested type such as Member<Obj>::Type
        // takes no part in deduction. That lets a caller pass &Scope::close_scope together with a
        // Module object: the pointer to the base member converts to the derived class. Turning
        // both calls into thunks keeps Obj out of the class type, so the class itself need not be
        // a template.
        template <typename Obj>
        handler (Obj& obj,
                 typename Parsing::Member<Obj>::Type action_one,
                 typename Parsing::Member<Obj>::Type action_two)
            : action_one_ (Parsing::call_thunk (obj, action_one)),
              action_two_ (Parsing::call_thunk (obj, action_two))
        {
        }

        // Written by hand because the unique_ptr members rule out the implicit copy, while grammar
        // expressions copy their handlers: the one for the module body is passed as a temporary.
        // Two handlers cannot share a thunk, so the copy needs its own pair.
        handler (handler const& other);

        ~handler ();

        Parsing::ErrorStatus
        operator() (Scanner const& scan, Parsing::Error const& e) const;

      private:
        // Private, so handlers are copied by construction but not assigned.
        handler& operator= (handler const&);

      private:
        // Kept in the order in which the calls are due: the module rule passes close_scope first
        // and end second, the same order as '}' and ';' give on the normal path.
        std::unique_ptr<Parsing::Thunk> action_one_;
        std::unique_ptr<Parsing::Thunk> action_two_;
      };

    public:
      // context goes to the error handler alone; the other arguments are also kept as members.
      // Everything is taken by reference and stays owned by the caller.
      Parser (CompilerElements::Context& context,
              Diagnostic::Stream& dout,
              LexicalAnalyzer const& lexer,
              SemanticAction::Factory& actions);

      // Virtual because parsers of higher levels derive from this class.
      virtual
      ~Parser ();

      // Runs over the whole token vector, up to its end-of-stream token.
      virtual Rule const&
      start () const;

      // The target of act_operation_parameter. It receives the matched tokens as a half-open range
      // from begin to end, whereas the other bound actions hand over at most two typed tokens.
      // Const, so it changes nothing in the parser itself.
      void
      act_operation_parameter_core (Iterator begin, Iterator end) const;

    private:
      // Copying is blocked because a member-wise copy would stay tied to its source: rules refer
      // to sibling rules, and act_operation_parameter refers to the parser it was built in.
      // Parsing with the copy would run through the original's members.
      Parser (Parser const&);
      Parser& operator= (Parser const&);

      // The subject with one more level of nesting (see NestingLimit).
      template <typename Subject>
      Parsing::NestingLimit<Subject, ErrorHandler>
      nested (Subject const& subject)
      {
        // The same counter goes to every nested subject, so levels add up across rules: in "module
        // A { module B { ... } }" the body of A is at level 1 and that of B at level 2. A Spirit
        // grammar parses by recursion, so input nesting costs call stack.
        return Parsing::NestingLimit<Subject, ErrorHandler> (
          subject, nesting_depth_, error_handler);
      }

      // The rules of interfaces, of constants and type declarations, and
      // of value types; kept in separate translation units so that no one
      // unit instantiates the whole grammar.
      void
      define_interface_rules ();

      void
      define_type_rules ();

      void
      define_value_type_rules ();

    protected:
      // These references come first on purpose. Members are initialised in declaration order, and
      // the act_ members further down call functions of actions while being constructed; moved
      // above it, they would use an unbound reference.
      Diagnostic::Stream& dout;
      LexicalAnalyzer const& lexer;
      SemanticAction::Factory& actions;

      // Used as guard (subject)[handler]: errors raised within the subject go to that handler. The
      // object is shared by the whole grammar, as the handler is given anew at each use.
      Parsing::Guard guard;
      // Turns a mismatch into an error instead of letting the parser backtrack. The full form
      // takes a message, an action object with one or two closing calls, a recovery method, and
      // whether the message refers to the token before or after. The closing calls are left out
      // when nothing has been opened yet, and the short form gives a recovery method alone.
      Parsing::Assertion assertion;

      // Given to the guards of the declaration rules, to nested () and to the top-level list. It
      // must be ready before the constructor body runs, where those are built.
      ErrorHandler error_handler;

      // Keywords.
      Parsing::IdentityParser<Keyword> ABSTRACT;
      Parsing::IdentityParser<Keyword> ATTRIBUTE;
      // Spelled "__binclude" in the token vector. Its string goes to Include::bracket, that of
      // QINCLUDE ("__qinclude") to Include::quote.
      Parsing::IdentityParser<Keyword> BINCLUDE;
      Parsing::IdentityParser<Keyword> CASE;
      Parsing::IdentityParser<Keyword> CONST;
      Parsing::IdentityParser<Keyword> CUSTOM;
      Parsing::IdentityParser<Keyword> DEFAULT;
      Parsing::IdentityParser<Keyword> ENUM;
      Parsing::IdentityParser<Keyword> EXCEPTION;
      Parsing::IdentityParser<Keyword> FACTORY;
      Parsing::IdentityParser<Keyword> GETRAISES;
      Parsing::IdentityParser<Keyword> IN;
      Parsing::IdentityParser<Keyword> INOUT;
      Parsing::IdentityParser<Keyword> INTERFACE;
      Parsing::IdentityParser<Keyword> QINCLUDE;
      Parsing::IdentityParser<Keyword> LOCAL;
      Parsing::IdentityParser<Keyword> MODULE;
      Parsing::IdentityParser<Keyword> NATIVE;
      Parsing::IdentityParser<Keyword> ONEWAY;
      Parsing::IdentityParser<Keyword> OUT;
      Parsing::IdentityParser<Keyword> PRIVATE;
      Parsing::IdentityParser<Keyword> PUBLIC;
      Parsing::IdentityParser<Keyword> RAISES;
      Parsing::IdentityParser<Keyword> READONLY;
      Parsing::IdentityParser<Keyword> SEQUENCE;
      Parsing::IdentityParser<Keyword> SETRAISES;
      Parsing::IdentityParser<Keyword> STRING;
      Parsing::IdentityParser<Keyword> STRUCT;
      Parsing::IdentityParser<Keyword> SUPPORTS;
      Parsing::IdentityParser<Keyword> SWITCH;
      Parsing::IdentityParser<Keyword> TRUNCATABLE;
      Parsing::IdentityParser<Keyword> TYPEDEF;
      Parsing::IdentityParser<Keyword> TYPEID;
      Parsing::IdentityParser<Keyword> TYPEPREFIX;
      Parsing::IdentityParser<Keyword> UNION;
      Parsing::IdentityParser<Keyword> VALUETYPE;
      Parsing::IdentityParser<Keyword> WSTRING;

      // Punctuation.
      Parsing::IdentityParser<Punctuation> COLON;
      Parsing::IdentityParser<Punctuation> COMMA;
      Parsing::IdentityParser<Punctuation> LCBRACE;
      Parsing::IdentityParser<Punctuation> RCBRACE;
      Parsing::IdentityParser<Punctuation> LPAREN;
      Parsing::IdentityParser<Punctuation> RPAREN;
      Parsing::IdentityParser<Punctuation> LT;
      Parsing::IdentityParser<Punctuation> GT;
      Parsing::IdentityParser<Punctuation> SEMI;

      // Operators.
      Parsing::IdentityParser<Operator> ADD;
      Parsing::IdentityParser<Operator> AND;
      Parsing::IdentityParser<Operator> COM;
      Parsing::IdentityParser<Operator> DIV;
      Parsing::IdentityParser<Operator> EQ;
      Parsing::IdentityParser<Operator> LSH;
      Parsing::IdentityParser<Operator> MUL;
      Parsing::IdentityParser<Operator> OR;
      Parsing::IdentityParser<Operator> REM;
      Parsing::IdentityParser<Operator> SUB;
      // ">>" is a token of its own and not two GT tokens, so a rule that expects GT does not
      // accept half of it.
      Parsing::IdentityParser<Operator> RSH;
      Parsing::IdentityParser<Operator> XOR;

      // Token kinds.
      Parsing::TypeParser<Identifier> identifier;
      // Names being declared reach the actions as SimpleIdentifier (begin, name, enumerator),
      // while names that refer to something, such as types, base interfaces and raised exceptions,
      // arrive as Identifier. Choose the token parser to fit the argument type of the action
      // attached to it.
      Parsing::TypeParser<SimpleIdentifier> simple_identifier;
      Parsing::TypeParser<BooleanLiteral> boolean_literal;
      Parsing::TypeParser<CharacterLiteral> character_literal;
      Parsing::TypeParser<IntegerLiteral> integer_literal;
      Parsing::TypeParser<StringLiteral> string_literal;
      // The end of input is a real token in the vector. The start rule asks for it last, so a run
      // that stops earlier is not a match.
      Parsing::TypeParser<EndOfStream> end_of_stream;

      // Rules.
      Rule language;
      // The start rule refers to this rule and not to include_decl. Reassigning it changes what
      // may stand ahead of the declarations while include_decl keeps its definition.
      Rule include_alias;
      // Used by the top-level list and by module bodies, so a change applies at both places.
      Rule declaration;
      // A hook for higher levels: it is already an alternative of declaration, so assigning it
      // adds constructs without touching that rule. While it has no definition it does not match,
      // and the next alternative is tried.
      Rule extension;
      Rule include_decl;
      Rule type_decl;
      Rule module_decl;
      Rule const_decl;
      Rule const_expr;
      Rule enum_decl;
      Rule enumerator_decl;
      Rule boolean_const_expr;
      Rule character_const_expr;
      Rule numeric_const_expr;
      Rule or_expr;
      Rule xor_expr;
      Rule and_expr;
      Rule shift_expr;
      Rule add_expr;
      Rule mult_expr;
      Rule unary_expr;
      Rule primary_expr;
      Rule string_const_expr;
      Rule abstract_type_decl;
      Rule local_type_decl;
      // Entered after abstract_type_decl has consumed the ABSTRACT and INTERFACE keywords, so its
      // definition starts with what follows them. The same holds for local_interface_decl and
      // abstract_value_type_decl after their own keywords.
      Rule abstract_interface_decl;
      Rule local_interface_decl;
      Rule interface_decl;
      Rule interface_inheritance_list;
      Rule interface_body;
      Rule interface_item_list;
      Rule attribute_decl;
      Rule readonly_attribute_spec;
      Rule read_write_attribute_spec;
      Rule attribute_raises_spec;
      Rule get_raises_list;
      Rule set_raises_list;
      Rule exception_decl;
      Rule exception_member_list;
      Rule direction_spec;
      Rule member_decl;
      Rule native_decl;
      Rule operation_decl;
      Rule operation_spec;
      Rule parameter_list;
      Rule parameter_decl;
      Rule operation_raises_list;
      Rule struct_decl;
      Rule struct_body;
      Rule struct_member_list;
      Rule typedef_decl;
      Rule typedef_type_spec;
      Rule type_id_decl;
      Rule type_prefix_decl;
      Rule union_decl;
      Rule union_body;
      Rule union_case_list;
      Rule case_label;
      Rule abstract_value_type_decl;
      Rule value_type_decl;
      Rule value_type_inheritance_list;
      Rule value_type_supports_list;
      Rule value_type_body;
      Rule value_type_item_list;
      Rule value_type_factory_decl;
      Rule value_type_factory_parameter_list;
      Rule value_type_factory_parameter_decl;
      Rule value_type_factory_raises_list;
      Rule value_type_member_decl;

      // Bound actions.
      typedef SemanticAction::Scope Scope;

      // Attribute
      Parsing::NoArgAction<SemanticAction::Attribute> act_attribute_begin_ro;
      Parsing::NoArgAction<SemanticAction::Attribute> act_attribute_begin_rw;

      // The template arguments name the token type passed on, then the class that is called. The
      // object and member function are bound in the constructor.
      Parsing::OneArgAction<IdentifierPtr, SemanticAction::Attribute>
      act_attribute_type;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Attribute>
      act_attribute_name;

      Parsing::OneArgAction<IdentifierPtr, SemanticAction::Attribute>
      act_attribute_get_raises;

      Parsing::OneArgAction<IdentifierPtr, SemanticAction::Attribute>
      act_attribute_set_raises;

      Parsing::NoArgAction<SemanticAction::Attribute> act_attribute_end;

      // Enum
      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Enum>
      act_enum_begin;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Enum>
      act_enum_enumerator;

      Parsing::NoArgAction<SemanticAction::Enum> act_enum_end;

      // Exception
      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Exception>
      act_exception_begin;

      // Typed on Scope because open_scope and close_scope are members of that class; the bound
      // object is still the exception action, which converts to its Scope base. The scope actions
      // of interfaces, modules, structs, unions and value types follow the same pattern.
      Parsing::NoArgAction<Scope> act_exception_open_scope;
      Parsing::NoArgAction<Scope> act_exception_close_scope;
      Parsing::NoArgAction<SemanticAction::Exception> act_exception_end;

      // Include
      Parsing::OneArgAction<StringLiteralPtr, SemanticAction::Include>
      act_include_quote;

      Parsing::OneArgAction<StringLiteralPtr, SemanticAction::Include>
      act_include_bracket;

      Parsing::NoArgAction<SemanticAction::Include> act_include_end;

      // Interface
      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Interface>
      act_interface_begin_abstract_def;

      // Forward declarations and definitions have separate begin calls. A Spirit action runs as
      // soon as its subject matches and is not undone by backtracking, so a rule has to settle
      // which of the two it is facing before it lets either call fire.
      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Interface>
      act_interface_begin_abstract_fwd;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Interface>
      act_interface_begin_local_def;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Interface>
      act_interface_begin_local_fwd;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Interface>
      act_interface_begin_unconstrained_def;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Interface>
      act_interface_begin_unconstrained_fwd;

      Parsing::OneArgAction<IdentifierPtr, SemanticAction::Interface>
      act_interface_inherits;

      Parsing::NoArgAction<Scope> act_interface_open_scope;
      Parsing::NoArgAction<Scope> act_interface_close_scope;
      Parsing::NoArgAction<SemanticAction::Interface> act_interface_end;

      // Member
      Parsing::OneArgAction<IdentifierPtr, SemanticAction::Member>
      act_member_type;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Member>
      act_member_name;

      Parsing::NoArgAction<SemanticAction::Member> act_member_end;

      // Module
      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Module>
      act_module_begin;

      Parsing::NoArgAction<Scope> act_module_open_scope;
      Parsing::NoArgAction<Scope> act_module_close_scope;
      // Runs on the closing semicolon. When the module breaks off earlier, the assertions and the
      // body's handler call Module::end directly instead, so begin still gets its counterpart.
      Parsing::NoArgAction<SemanticAction::Module> act_module_end;

      // Native
      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Native>
      act_native_name;

      Parsing::NoArgAction<SemanticAction::Native> act_native_end;

      // Operation
      Parsing::NoArgAction<SemanticAction::Operation> act_operation_one_way;
      Parsing::NoArgAction<SemanticAction::Operation> act_operation_two_way;

      Parsing::OneArgAction<IdentifierPtr, SemanticAction::Operation>
      act_operation_type;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Operation>
      act_operation_name;

      // Bound to this parser, unlike its neighbours: it forwards the token range to
      // act_operation_parameter_core.
      Parsing::ActionExecutor<Parser> act_operation_parameter;

      Parsing::OneArgAction<IdentifierPtr, SemanticAction::Operation>
      act_operation_raises;

      // Struct
      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Struct>
      act_struct_begin_def;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Struct>
      act_struct_begin_fwd;

      Parsing::NoArgAction<Scope> act_struct_open_scope;
      Parsing::NoArgAction<Scope> act_struct_close_scope;
      Parsing::NoArgAction<SemanticAction::Struct> act_struct_end;

      // Typedef
      Parsing::OneArgAction<IdentifierPtr, SemanticAction::Typedef>
      act_typedef_begin;

      Parsing::OneArgAction<IdentifierPtr, SemanticAction::Typedef>
      act_typedef_begin_seq;

      // Takes no token, so the call itself tells the action that a bounded string follows; the
      // bound is not an argument.
      Parsing::NoArgAction<SemanticAction::Typedef>
      act_typedef_begin_bounded_string;

      Parsing::NoArgAction<SemanticAction::Typedef>
      act_typedef_begin_bounded_wstring;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Typedef>
      act_typedef_declarator;

      Parsing::NoArgAction<SemanticAction::Typedef> act_typedef_end;

      // TypeId
      Parsing::TwoArgAction<IdentifierPtr,
                            StringLiteralPtr,
                            SemanticAction::TypeId>
      act_type_id_begin;

      // Separate from begin, so the action learns on the semicolon that the declaration is
      // complete.
      Parsing::NoArgAction<SemanticAction::TypeId> act_type_id_end;

      // TypePrefix
      Parsing::TwoArgAction<IdentifierPtr,
                            StringLiteralPtr,
                            SemanticAction::TypePrefix>
      act_type_prefix_begin;

      Parsing::NoArgAction<SemanticAction::TypePrefix> act_type_prefix_end;

      // Union
      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Union>
      act_union_begin_def;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Union>
      act_union_begin_fwd;

      Parsing::OneArgAction<IdentifierPtr, SemanticAction::Union>
      act_union_type;

      Parsing::NoArgAction<Scope> act_union_open_scope;

      // Union members are reported to the Union action itself and not to the Member action, so a
      // change to Member does not reach them.
      Parsing::OneArgAction<IdentifierPtr, SemanticAction::Union>
      act_union_member_type;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::Union>
      act_union_member_name;

      Parsing::NoArgAction<Scope> act_union_close_scope;
      Parsing::NoArgAction<SemanticAction::Union> act_union_end;

      // ValueType
      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::ValueType>
      act_value_type_begin_abstract_def;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::ValueType>
      act_value_type_begin_abstract_fwd;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::ValueType>
      act_value_type_begin_concrete_def;

      Parsing::OneArgAction<SimpleIdentifierPtr, SemanticAction::ValueType>
      act_value_type_begin_concrete_fwd;

      Parsing::OneArgAction<IdentifierPtr, SemanticAction::ValueType>
      act_value_type_inherits;

      Parsing::OneArgAction<IdentifierPtr, SemanticAction::ValueType>
      act_value_type_supports;

      Parsing::NoArgAction<Scope> act_value_type_open_scope;
      Parsing::NoArgAction<Scope> act_value_type_close_scope;
      Parsing::NoArgAction<SemanticAction::ValueType> act_value_type_end;

      // ValueTypeFactory
      Parsing::OneArgAction<SimpleIdentifierPtr,
                            SemanticAction::ValueTypeFactory>
      act_value_type_factory_name;

      // Expects its subject to match an identifier followed by a simple identifier, passed on in
      // that order as the two arguments.
      Parsing::TwoArgAction<IdentifierPtr,
                            SimpleIdentifierPtr,
                            SemanticAction::ValueTypeFactory>
      act_value_type_factory_parameter;

      Parsing::OneArgAction<IdentifierPtr, SemanticAction::ValueTypeFactory>
      act_value_type_factory_raises;

      // ValueTypeMember
      Parsing::NoArgAction<SemanticAction::ValueTypeMember>
      act_value_type_member_begin_private;

      // The choice between this call and begin_private is what carries the visibility; the type
      // and name calls are the same for both.
      Parsing::NoArgAction<SemanticAction::ValueTypeMember>
      act_value_type_member_begin_public;

      Parsing::OneArgAction<IdentifierPtr, SemanticAction::ValueTypeMember>
      act_value_type_member_type;

      Parsing::OneArgAction<SimpleIdentifierPtr,
                            SemanticAction::ValueTypeMember>
      act_value_type_member_name;

      Parsing::NoArgAction<SemanticAction::ValueTypeMember>
      act_value_type_member_end;

    private:
      // Set to 0 by the constructor before its body runs and calls nested (). It belongs to the
      // parser object, so two parsers count their levels separately.
      std::size_t nesting_depth_;
    };
  }
}

#endif
