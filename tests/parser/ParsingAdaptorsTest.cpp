// Token matchers, action functors, descriptors and deferred calls, and the
// skip of the standard recovery.

#include <gtest/gtest.h>

#include "ParserSupport.hpp"

using namespace ParserTest;

namespace Spirit = boost::spirit::classic;
namespace Parsing = Norvane::IDL2::Parsing;

using Norvane::IDL2::TokenList;
using Norvane::IDL2::TokenPtr;

namespace
{
  // Lexes with the CIDL lexer and keeps the end-of-stream token as the last element, so an empty
  // text still yields a list of one token. The loop ends on the lexeme of that token, not on its
  // class.
  TokenList
  tokens (std::string const& text)
  {
    TokenList r;
    StringSource source (text);
    Norvane::CIDL::LexicalAnalyzer lexer (source);

    for (;;)
    {
      r.push_back (lexer.next ());
      if (r.back ()->lexeme () == "<end-of-stream>") break;
    }
    return r;
  }

  // How many tokens the matcher takes from the front, or -1.
  template <typename P>
  long
  front (P const& p, std::string const& text)
  {
    // The list has to be a named local: the parse works on iterators into it.
    TokenList t (tokens (text));
    Spirit::parse_info<Parsing::Iterator> i (
      Spirit::parse (t.begin (), t.end (), p));
    // The iterator steps over tokens, so length is a number of tokens, not of characters. Testing
    // hit rather than full lets a matcher succeed with tokens left over, as "< 1" does for a
    // single "<".
    return i.hit ? static_cast<long> (i.length) : -1;
  }
}

TEST (ParsingAdaptors, TokenMatchers)
{
  Parsing::IdentityParser<Norvane::IDL2::Punctuation> lt ("<");
  Parsing::IdentityParser<Norvane::IDL2::Operator> lsh ("<<");
  Parsing::IdentityParser<Norvane::IDL2::Keyword> module ("module");
  Parsing::TypeParser<Norvane::IDL2::Identifier> identifier;
  Parsing::TypeParser<Norvane::IDL2::SimpleIdentifier> simple;
  Parsing::TypeParser<Norvane::IDL2::EndOfStream> eos;

  EXPECT_EQ (1, front (lt, "< 1"));
  // The lexer makes one operator token of "<<", so a matcher for the punctuation "<" cannot take
  // half of it.
  EXPECT_EQ (-1, front (lt, "<< 1"));
  EXPECT_EQ (1, front (lsh, "<< 1"));
  EXPECT_EQ (1, front (module, "module M"));
  EXPECT_EQ (-1, front (module, "modulex"));
  EXPECT_EQ (1, front (identifier, "a::b"));
  EXPECT_EQ (1, front (identifier, "::a"));
  // A scoped name is one token. It passes as Identifier but not as SimpleIdentifier, while a plain
  // "a" passes as both.
  EXPECT_EQ (-1, front (simple, "a::b"));
  EXPECT_EQ (1, front (simple, "a"));
  EXPECT_EQ (-1, front (simple, "module"));

  // The end-of-stream token is matched once; nothing matches after it.
  EXPECT_EQ (1, front (eos, ""));
  EXPECT_EQ (-1, front (eos >> eos, ""));
  EXPECT_EQ (-1, front (eos >> identifier, ""));
}

namespace
{
  // Receives the calls of the functors and thunks under test. Its three members have the
  // signatures that the no, one and two argument forms need, and they append to one list, so the
  // order between them can be checked.
  struct Target
  {
    Lines calls;

    void
    none ()
    {
      calls.push_back ("none");
    }

    void
    one (Norvane::IDL2::IdentifierPtr const& a)
    {
      calls.push_back (CallLog::arg (a));
    }

    void
    two (Norvane::IDL2::IdentifierPtr const& a,
         Norvane::IDL2::StringLiteralPtr const& b)
    {
      calls.push_back (CallLog::arg (a) + "," + CallLog::arg (b));
    }
  };
}

TEST (ParsingAdaptors, ActionFunctorsReceiveTheFirstTokens)
{
  Target t;
  Parsing::TypeParser<Norvane::IDL2::Identifier> identifier;
  Parsing::TypeParser<Norvane::IDL2::StringLiteral> literal;

  Parsing::OneArgAction<Norvane::IDL2::IdentifierPtr, Target> one (
    t, &Target::one);
  Parsing::TwoArgAction<Norvane::IDL2::IdentifierPtr,
                        Norvane::IDL2::StringLiteralPtr,
                        Target> two (t, &Target::two);
  Parsing::NoArgAction<Target> none (t, &Target::none);

  // Three tokens match, but the one-argument functor passes on just the first, so the log gains
  // "a".
  EXPECT_EQ (3, front ((identifier >> identifier >> identifier)[one], "a b c"));
  // The inner action runs before the outer one, which puts the entry of two ahead of "none".
  EXPECT_EQ (2, front ((identifier >> literal)[two][none], "a \"s\""));

  // A token of another class arrives as a null pointer.
  EXPECT_EQ (1, front (literal[one], "\"s\""));

  // A subject that fails calls nothing.
  EXPECT_EQ (-1, front ((identifier >> identifier)[none], "a ;"));

  // Four entries from four successful actions; the failed sequence left none. The second entry has
  // no blank in it, so words keeps it whole.
  EXPECT_EQ (words ("a a,\"s\" none null"), t.calls);
}

TEST (ParsingAdaptors, DescriptorsAndThunks)
{
  Parsing::Assertion assertion;
  Target t;

  // With a recovery method alone, the remaining fields take their empty values: no text, no
  // diagnostic and no actions.
  Parsing::Assertion::AssertionType silent (
    assertion (Parsing::RecoveryMethod::NONE));
  EXPECT_EQ ("", silent.descriptor->description_);
  EXPECT_EQ (Parsing::DiagnosticType::NONE, silent.descriptor->diagnostic_);
  EXPECT_EQ (Parsing::RecoveryMethod::NONE, silent.descriptor->recovery_);
  EXPECT_FALSE (silent.descriptor->action_one_);
  EXPECT_FALSE (silent.descriptor->action_two_);

  Parsing::Assertion::AssertionType both (
    assertion ("m", t, &Target::none, &Target::none,
               Parsing::RecoveryMethod::STANDARD,
               Parsing::DiagnosticType::AFTER));
  EXPECT_EQ ("m", both.descriptor->description_);
  EXPECT_EQ (Parsing::DiagnosticType::AFTER, both.descriptor->diagnostic_);
  ASSERT_TRUE (both.descriptor->action_one_ && both.descriptor->action_two_);

  // The clone is taken first and the original destroyed before the call, so execute works only if
  // the clone carries its own target and member pointer.
  std::unique_ptr<Parsing::Thunk> copy (
    both.descriptor->action_one_->clone ());
  both.descriptor->action_one_.reset ();
  copy->execute ();
  EXPECT_EQ (words ("none"), t.calls);
}

// The copy dies at the end of the inner block, before the first handler is used. Were the thunks
// shared without shared ownership, the calls below would go through deleted objects.
TEST (ParsingAdaptors, ModuleHandlerCopiesOwnTheirThunks)
{
  RecordingFactory f;
  std::unique_ptr<Norvane::IDL2::Parser::handler> first (
    new Norvane::IDL2::Parser::handler (
      f.module (),
      &Norvane::IDL2::SemanticAction::Scope::close_scope,
      &Norvane::IDL2::SemanticAction::Module::end));

  {
    Norvane::IDL2::Parser::handler copy (*first);
  }

  // A marked bail-out: the handler makes its two calls and passes it on.
  Parsing::RecoveryDescriptorPtr d (
    new Parsing::RecoveryDescriptor ("", Parsing::RecoveryMethod::BAIL_OUT,
                                     Parsing::DiagnosticType::NONE));
  // One end-of-stream token is enough: the scanner and the error need a valid position, and no
  // token is matched.
  TokenList t (tokens (""));
  Parsing::Iterator begin (t.begin ());
  Parsing::Scanner scan (begin, t.end ());
  Parsing::Error e (t.begin (), d);

  EXPECT_THROW ((*first) (scan, e), Parsing::Error);
  // close_scope comes before end, in the order of the constructor arguments.
  EXPECT_EQ (words ("Module.close_scope Module.end"), f.log.calls);
}

// The skip judges tokens by lexeme and brace depth.
TEST (ErrorRecovery, StandardSkip)
{
  // In the first row the ";" after y lies inside braces, at depth 1, and does not stop the skip.
  // The "}" brings the depth back to 0, the ";" after z ends the skip, and the native parses as
  // usual. Most rows end in a native for that reason: its two calls show that parsing resumed.
  Case const cases[] = {
    {"abstract x { y ; } z ; native N;",
     "Native.name(N) Native.end",
     "x.idl:1: after 'abstract': "
     "interface, valuetype or eventtype declaration expected\n"},
    // A "}" at depth 0 with no ";" after it: only the "}" goes.
    {"module M { } native N;",
     "Module.begin(M) Module.open_scope Module.close_scope Module.end "
     "Native.name(N) Native.end",
     "x.idl:1: before '}': declaration expected\n"},
    // A character literal counts like the punctuation of its text.
    {"abstract ';' native N;",
     "Native.name(N) Native.end",
     "x.idl:1: after 'abstract': "
     "interface, valuetype or eventtype declaration expected\n"},
    {"abstract '{' ; } ; native N;",
     "Native.name(N) Native.end",
     "x.idl:1: after 'abstract': "
     "interface, valuetype or eventtype declaration expected\n"},
    // Two errors under two guards: two reports, each recovered.
    {"module ;\nstruct S { long a; 1 };\nnative N;",
     "Struct.begin_def(S) Struct.open_scope Member.type(long) "
     "Member.name(a) Member.end Struct.close_scope Struct.end "
     "Native.name(N) Native.end",
     "x.idl:1: after 'module': module name expected\n"
     "x.idl:2: before '1': member or '}' expected\n"},
  };

  // The row count comes from the array type, so rows can be added freely. A new parser and factory
  // serve each row, and no error or call carries over to the next.
  check_cidl (cases);
}
