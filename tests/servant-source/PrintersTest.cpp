/*
 * Checks the printers that turn types, repository ids, parameters and compositions into pieces of
 * C++ text, and the escaping that lets an id stand in a string literal. Printers that need only a
 * stream run through print, each on a new one; those that need wiring or a context write to the
 * stream of the Source that compiled the input. Two tests send escaped text through the
 * indentation filter, because the escaping must suit that filter as well as C++.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Support.hpp"

#include "CodeGenerationKit/Indentation/Cxx.hpp"
#include "CodeGenerationKit/Indentation/Implanter.hpp"

#include "Norvane/CompilerElements/Context.hpp"
#include "Norvane/CIDL/SemanticGraph/Composition.hpp"

#include "TypeNameEmitter.hpp"

#include "ServantSource/Common.hpp"

using namespace ServantSourceTest;
using namespace ServantSource;

namespace
{
  char const* const names =
    "module M { module N { interface T {}; }; };\n"
    "interface U {};\n";

  // P must be constructible from a stream alone. A new printer and stream for each call keep one
  // result from running into the next.
  template <typename P>
  std::string
  print (SG::Type& t)
  {
    std::ostringstream os;
    P p (os);
    dispatch (p, t);
    return os.str ();
  }
}

TEST (NamePrinters, NestedAndFileScopeTypes)
{
  Source s (names);
  SG::Type& t (s.node<SG::Type> ("::M::N::T"));
  SG::Type& u (s.node<SG::Type> ("::U"));

  // The flat name puts "_" for each "::", the leading one included, so ::M::N::T becomes _M_N_T
  // and a file-scope type still begins with "_".
  EXPECT_EQ ("::M::N::T", print<ServantSource::TypeNameEmitter> (t));
  EXPECT_EQ ("T", print<SimpleTypeNameEmitter> (t));
  EXPECT_EQ ("::M::N", print<EnclosingTypeNameEmitter> (t));
  EXPECT_EQ ("_M_N_T", print<FlatNameEmitter> (t));

  EXPECT_EQ ("::U", print<ServantSource::TypeNameEmitter> (u));
  EXPECT_EQ ("U", print<SimpleTypeNameEmitter> (u));
  EXPECT_EQ ("", print<EnclosingTypeNameEmitter> (u));
  EXPECT_EQ ("_U", print<FlatNameEmitter> (u));

  EXPECT_EQ ("::M::N::TConsumer", print<ConsumerTypeNameEmitter> (t));
  EXPECT_EQ ("::UConsumer", print<ConsumerTypeNameEmitter> (u));
}

// A keyword takes the prefix where it stands alone in the C++ name; the
// simple and flat names, and the consumer's own name, are made by joining
// text to it and keep it as written.
TEST (NamePrinters, KeywordsAsCxxSpellsThem)
{
  Source s ("module delete { module N { eventtype class {}; }; };\n"
            "eventtype not {};\n");
  SG::Type& t (s.node<SG::Type> ("::delete::N::class"));
  SG::Type& u (s.node<SG::Type> ("::not"));

  // The prefix is decided for each part of the name: delete and class take it, N does not. Once
  // "Consumer" is joined to class the result is no keyword, so only delete keeps the prefix in the
  // consumer's name.
  EXPECT_EQ ("::_cxx_delete::N::_cxx_class",
             print<ServantSource::TypeNameEmitter> (t));
  EXPECT_EQ ("class", print<SimpleTypeNameEmitter> (t));
  EXPECT_EQ ("::_cxx_delete::N", print<EnclosingTypeNameEmitter> (t));
  EXPECT_EQ ("_delete_N_class", print<FlatNameEmitter> (t));
  EXPECT_EQ ("::_cxx_delete::N::classConsumer",
             print<ConsumerTypeNameEmitter> (t));

  EXPECT_EQ ("::_cxx_not", print<ServantSource::TypeNameEmitter> (u));
  EXPECT_EQ ("::notConsumer", print<ConsumerTypeNameEmitter> (u));
}

TEST (RepoIdPrinters, StoredIdAndConsumerId)
{
  Source s ("module M { eventtype E {}; };\n"
            "eventtype F {};\n"
            "module X { eventtype Y {}; };\n"
            "typeid X::Y \"IDL:X/Y:2.0\";\n"
            "eventtype Z {};\n"
            "typeid Z \"nocolon\";\n");

  struct Row
  {
    char const* type;
    char const* id;
    char const* consumer;
  };

  // The expected ids include the quotes, as the printers write whole literals. The consumer's id
  // is cut at the last colon, not the first: "IDL:X/Y:2.0" keeps "IDL:X/Y" and gains
  // "Consumer:1.0". Without a colon the whole id is kept.
  Row const rows[] = {
    {"::M::E", "\"IDL:M/E:1.0\"", "\"IDL:M/EConsumer:1.0\""},
    {"::F", "\"IDL:F:1.0\"", "\"IDL:FConsumer:1.0\""},
    // The version of the id gives way to the consumer's.
    {"::X::Y", "\"IDL:X/Y:2.0\"", "\"IDL:X/YConsumer:1.0\""},
    {"::Z", "\"nocolon\"", "\"nocolonConsumer:1.0\""},
  };

  for (Row const& r : rows)
  {
    SG::Type& t (s.node<SG::Type> (r.type));
    EXPECT_EQ (r.id, print<RepoIdEmitter> (t)) << r.type;
    EXPECT_EQ (r.consumer, print<ConsumerRepoIdEmitter> (t)) << r.type;
  }
}

TEST (RepoIdPrinters, DecodedTypeIdIsEscapedForTheLiteral)
{
  // The IDL text reads a\\b\"c and is stored decoded as a\b"c. The printers escape it anew, the
  // backslash as \134 and the quote as \".
  Source s ("interface I {};\n"
            "typeid I \"IDL:a\\\\b\\\"c:1.0\";\n");
  SG::Type& i (s.node<SG::Type> ("::I"));

  EXPECT_EQ ("\"IDL:a\\134b\\\"c:1.0\"", print<RepoIdEmitter> (i));
  EXPECT_EQ ("\"IDL:a\\134b\\\"cConsumer:1.0\"",
             print<ConsumerRepoIdEmitter> (i));
}

TEST (RepoIdPrinters, NodeWithoutIdThrows)
{
  Source s ("module M { struct S { long x; }; };");
  SG::Type& t (s.node<SG::Type> ("::M::S"));

  // The lookup's exception reaches the caller, so a type without an id cannot end up with an
  // invented one.
  EXPECT_THROW (print<RepoIdEmitter> (t),
                Norvane::CompilerElements::Context::NotFound);
  EXPECT_THROW (print<ConsumerRepoIdEmitter> (t),
                Norvane::CompilerElements::Context::NotFound);
}

TEST (StringLiteralText, EscapesWhatCouldEndOrBreakTheLiteral)
{
  struct Row
  {
    std::string in;
    std::string out;
  };

  // Octal escapes have three digits, so a digit that follows cannot become part of them. A "?"
  // right after another is escaped to prevent trigraphs, and the inputs are split for the same
  // reason. The explicit lengths carry the zero byte into the string.
  Row const rows[] = {
    {"IDL:M/I:1.0", "IDL:M/I:1.0"},
    {"a\\b", "a\\134b"},
    {"IDL:a{b;c}d:1.0", "IDL:a\\173b;c\\175d:1.0"},
    {"a\"b", "a\\\"b"},
    {"it's", "it\\'s"},
    {"x\ny\tz\r", "x\\012y\\011z\\015"},
    {std::string ("\x01\x1f\x7f", 3), "\\001\\037\\177"},
    {std::string ("a\0b", 3), "a\\000b"},
    {"a?" "?=b", "a?\\?=b"},
    {"?" "?" "?", "?\\?\\?"},
    {"a?b?", "a?b?"},
    {"caf\xc3\xa9", "caf\xc3\xa9"},
  };

  for (Row const& r : rows) EXPECT_EQ (r.out, cxx_string_text (r.in)) << r.in;
}

// The C++ filter decides where statements end by its own reading of
// quotes and backslashes; an escaped id must leave it outside the literal
// once the literal is closed.
TEST (StringLiteralText, FilterLeavesTheLiteralWithIt)
{
  std::ostringstream os;

  {
    // The block destroys the filter before the text is read. The id ends in a backslash, which
    // unescaped would hide the closing quote; the line break before g () shows that the filter saw
    // the statement end.
    Indentation::Implanter<Indentation::Cxx, char> filter (os);
    os << "f (\"" << cxx_string_text ("it's\\") << "\");" << "g ();";
  }

  EXPECT_EQ ("f (\"it\\'s\\134\");\ng ();\n", os.str ());
}

// Braces in an id would be laid out on lines of their own, splitting the
// literal and shifting the indentation of what follows.
TEST (StringLiteralText, FilterLeavesBracesOfAnIdInTheLiteral)
{
  std::ostringstream os;

  {
    Indentation::Implanter<Indentation::Cxx, char> filter (os);
    // The outer braces are real and get lines of their own, with f indented by two. The id's
    // braces arrive as \173 and \175, and its ";" breaks no line because it is inside the literal.
    os << "{" "f (\"" << cxx_string_text ("IDL:a{b;c}d:1.0") << "\");"
       << "}";
  }

  EXPECT_EQ ("\n{\n  f (\"IDL:a\\173b;c\\175d:1.0\");\n}\n\n", os.str ());
}

TEST (ParameterPrinter, TypeThenBlankAndName)
{
  Source s ("interface I { void f (in string who, out long n); };");
  SG::Operation& f (s.node<SG::Operation> ("::I::f"));

  ParameterEmitter<SG::InParameter> in (s.os);
  ParameterEmitter<SG::OutParameter> out (s.os);
  TR::Receives receives;
  // Each direction needs its own edge to the type, because the type's spelling depends on the
  // direction; a shared edge would lead both parameters to both type printers.
  TR::Belongs in_belongs, out_belongs;
  INArgTypeNameEmitter in_type (s.os);
  OUTArgTypeNameEmitter out_type (s.os);

  receives.node_traverser (in);
  receives.node_traverser (out);
  in.edge_traverser (in_belongs);
  out.edge_traverser (out_belongs);
  in_belongs.node_traverser (in_type);
  out_belongs.node_traverser (out_type);

  // The parameters are traversed one at a time so that the "|" shows where each one's text ends.
  for (auto i (f.receives_begin ()); i != f.receives_end (); ++i)
  {
    receives.traverse (**i);
    s.os << "|";
  }

  EXPECT_EQ ("const char * who|::CORBA::Long_out n|", s.text ());
}

TEST (CompositionNamespace, OpensByTheSimpleNameAndKeepsIt)
{
  Source s ("module M { component C {}; home H manages C {};\n"
            "  composition session Impl\n"
            "  { home executor HE { implements H; manages CE; }; };\n"
            "  composition session Other\n"
            "  { home executor OE { implements H; manages OCE; }; };\n"
            "};\n");

  // One emitter and one context serve both compositions, so the second must replace the name left
  // by the first. The name stays in the context after the namespace is closed.
  CompositionEmitter e (s.ctx);

  dispatch (e,
            s.node<Norvane::CIDL::SemanticGraph::Composition> ("::M::Impl"));
  EXPECT_EQ ("namespace CIDL_Impl{}", s.text ());
  EXPECT_EQ ("Impl", s.ctx.composition_name);

  dispatch (e,
            s.node<Norvane::CIDL::SemanticGraph::Composition> ("::M::Other"));
  // Only the second namespace is expected, as text () returns what was written since its last
  // call.
  EXPECT_EQ ("namespace CIDL_Other{}", s.text ());
  EXPECT_EQ ("Other", s.ctx.composition_name);
}
