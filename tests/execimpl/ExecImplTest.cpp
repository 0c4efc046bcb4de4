// The executor skeletons' stub texts as the emitters write them, before
// any layout, which interfaces their walks reach, and what an empty export
// macro leaves in the class heads.

#include <sstream>
#include <string>

#include <boost/filesystem/path.hpp>

#include <gtest/gtest.h>

#include "FrontEnd.hpp"

#include "CodeGenerationKit/CommandLine.hpp"

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"

#include "ExecImplHeaderGenerator.hpp"
#include "ExecImplSource/Stubs.hpp"
#include "ExecImplSourceGenerator.hpp"
#include "SizeTypeCalculator.hpp"

namespace
{
  namespace SG = Norvane::IDL2::SemanticGraph;
  namespace SG3 = Norvane::IDL3::SemanticGraph;

  using namespace ExecImplSource;

  // One declaration for each shape of stub: an operation with arguments and two exceptions, one
  // with neither, a writable and a read-only attribute, a facet and an event sink. The home and
  // its executor are there for the test that generates whole files from this same text.
  char const* const declarations =
    "module M\n"
    "{\n"
    "  exception E {};\n"
    "  exception F {};\n"
    "  interface I\n"
    "  {\n"
    "    long f (in string s, out long n) raises (E, F);\n"
    "    void g ();\n"
    "    attribute long a;\n"
    "    readonly attribute boolean r;\n"
    "  };\n"
    "  eventtype Ev {};\n"
    "  component C\n"
    "  {\n"
    "    provides I p;\n"
    "    consumes Ev sink;\n"
    "  };\n"
    "  home H manages C {};\n"
    "  composition session CI\n"
    "  {\n"
    "    home executor HE { implements H; manages CE; };\n"
    "  };\n"
    "};\n";

  // Compiles a text and keeps together what an emitter test needs: the front end with its graph,
  // the output stream, and the context that writes to that stream.
  struct Compiled
  {
    explicit
    Compiled (char const* text = declarations)
        : ctx (os, "X_Export")
    {
      fe.compile (text);
      // A fatal assertion cannot be used in a constructor, so a compile error is only recorded
      // here and the test runs on. A test that must stop at that point asserts on fe.errors
      // itself, as the walk test below does.
      EXPECT_EQ ("", fe.errors);
      // Works on the compiled unit, so it has to follow compile.
      SizeTypeCalculator ().calculate (fe.unit ());
    }

    template <typename T>
    T&
    node (char const* name)
    {
      T* t (fe.find<T> (name));
      // Ends the test with a failure when the name is unknown, instead of dereferencing a null
      // pointer.
      if (t == 0) throw std::string ("no one node for ") + name;
      return *t;
    }

    FrontEndTest::FrontEnd fe;
    std::ostringstream os;
    // Built from os, so it has to stay below it: members are initialised in the order of their
    // declaration.
    Context ctx;
  };

  // Each stub as written, line ends and all: the braces carry none of
  // their own, a body holds the comment and the default return.
  TEST (ExecImplStubs, WriteTheDeclaredSignatureAndADefaultReturn)
  {
    struct Case
    {
      // Scoped name of the node to traverse, which also labels a failure.
      char const* node;
      char const* text;
    };

    // The texts are exact, uneven line breaks included: an operation has none between its throw
    // specification and the opening brace, while attributes and ports do. A writable attribute
    // gives two functions in one text, first the getter and then the setter; a read-only one gives
    // just the getter. The default return follows the type: 0 for long, false for boolean, a nil
    // reference for a facet and no return at all for void.
    Case const cases[] =
    {
      {"::M::I::f",
       "::CORBA::Long\n"
       "C_exec_i::f (\n"
       "const char * /* s */,\n"
       "::CORBA::Long_out /* n */\n"
       "KESTO_ENV_ARG_DECL_NOT_USED)\n"
       "KESTO_THROW_SPEC ((\n"
       "::CORBA::SystemException,\n"
       "::M::E,\n"
       "::M::F))"
       "{// Your code here.\n"
       "return 0;}"},
      {"::M::I::g",
       "void\n"
       "C_exec_i::g (\n"
       "KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)\n"
       "KESTO_THROW_SPEC ((CORBA::SystemException))"
       "{// Your code here.\n"
       "}"},
      {"::M::I::a",
       "::CORBA::Long\n"
       "C_exec_i::a (\n"
       "KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)\n"
       "KESTO_THROW_SPEC ((CORBA::SystemException))\n"
       "{// Your code here.\n"
       "return 0;}"
       "void\n"
       "C_exec_i::a (\n"
       "::CORBA::Long /* a */\n"
       "KESTO_ENV_ARG_DECL_NOT_USED)\n"
       "KESTO_THROW_SPEC ((CORBA::SystemException))\n"
       "{// Your code here.}"},
      {"::M::I::r",
       "::CORBA::Boolean\n"
       "C_exec_i::r (\n"
       "KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)\n"
       "KESTO_THROW_SPEC ((CORBA::SystemException))\n"
       "{// Your code here.\n"
       "return false;}"},
      {"::M::C::p",
       "::M::CCM_I_ptr\n"
       "C_exec_i::get_p (\n"
       "KESTO_ENV_SINGLE_ARG_DECL_NOT_USED)\n"
       "KESTO_THROW_SPEC ((CORBA::SystemException))\n"
       "{// Your code here.\n"
       "return ::M::CCM_I::_nil ();\n"
       "}"},
      {"::M::C::sink",
       "void\n"
       "C_exec_i::push_sink (\n"
       "::M::Ev * /* ev */\n"
       "KESTO_ENV_ARG_DECL_NOT_USED)\n"
       "KESTO_THROW_SPEC ((CORBA::SystemException))\n"
       "{// Your code here.\n"
       "}"}
    };

    for (Case const& c : cases)
    {
      // Compiled afresh for each case, so that g.os holds the text of this one stub and nothing
      // from the case before.
      Compiled g;
      SG3::Component& component (g.node<SG3::Component> ("::M::C"));

      // One dispatcher with every stub emitter, as behind a Defines edge.
      MemberStubs<SG3::Component> members (g.ctx, component);
      ExecPortsEmitter ports (g.ctx, component);

      TR::NodeDispatcherBase d;
      // Each emitter handles its own kinds of node. With their registrations gathered in one
      // dispatcher, a case has to give only a node and not the emitter that suits it.
      TR::copy_registrations<SG::Node> (members.attribute, d);
      TR::copy_registrations<SG::Node> (members.read_only_attribute, d);
      TR::copy_registrations<SG::Node> (members.operation, d);
      TR::copy_registrations<SG::Node> (ports, d);

      // Looked up as Nameable because the cases name nodes of different kinds; the dispatcher
      // picks the emitter by the node's own type.
      d.traverse (g.node<SG::Nameable> (c.node));

      EXPECT_EQ (c.text, g.os.str ()) << c.node;
    }
  }

  // The names of the members declared or defined in text between the
  // first from after the first at and the next to: the lines that end in
  // " (", less any qualification.
  std::string
  member_names (std::string const& text, char const* at, char const* from,
                char const* to)
  {
    // The section headings recur from class to class, so the search for one starts at the class
    // wanted. If at is missing, its position is npos and the second search finds nothing either.
    // The "no ..." result then matches no expected list and shows in the failure which heading was
    // absent.
    std::string::size_type b (text.find (from, text.find (at)));
    if (b == std::string::npos) return "no " + std::string (from);
    std::string::size_type e (text.find (to, b));

    // If to is missing, e is npos and substr cuts the oversized length down, so the section runs
    // to the end of the text.
    std::istringstream is (text.substr (b, e - b));
    std::string names;
    for (std::string line; std::getline (is, line);)
    {
      // The length test comes first, since a shorter line would make the subtraction wrap around.
      if (line.size () < 2 || line.compare (line.size () - 2, 2, " (") != 0)
        continue;

      // Drops the qualification, so that declarations and definitions compare alike. In
      // "C_exec_i::a (" the last "::" is at 8, n is 10, and 13 - 2 - 10 leaves the one character
      // "a"; an unqualified "a (" starts at 0 and gives "a" too.
      std::string::size_type q (line.rfind ("::"));
      std::string::size_type n (q == std::string::npos ? 0 : q + 2);
      names += (names.empty () ? "" : " ") +
               line.substr (n, line.size () - 2 - n);
    }
    return names;
  }

  // A component's or home's supported interfaces bring their members
  // whatever their kind, and a facet's interface the members of its
  // abstract bases: bases first, each interface once where first reached.
  TEST (ExecImplWalks, SupportedInterfacesAndFacetBasesOfEveryKind)
  {
    Compiled g (
      "module W\n"
      "{\n"
      "  abstract interface A { void a (); };\n"
      "  abstract interface B : A { void b (); };\n"
      "  interface U : A { void u (); };\n"
      "  local interface L : U, B { void l (); };\n"
      "  interface F : A { void f (); };\n"
      "  interface G : B, U, A { void g (); };\n"
      "  component P supports B { provides F facet; provides G other; };\n"
      "  component C : P supports L, U {};\n"
      "  home H supports L, A manages C {};\n"
      "  composition session CI\n"
      "  {\n"
      "    home executor HE { implements H; manages CE; };\n"
      "  };\n"
      "};\n");
    ASSERT_EQ ("", g.fe.errors);

    // Left without options, so both emitters run on their defaults.
    CommandLine cl;

    std::ostringstream header;
    ExecImplHeaderEmitter (header, cl, "X_Export", "w.cidl")
      .generate (g.fe.unit ());

    std::ostringstream source;
    ExecImplSourceEmitter (source, cl, "X_Export", "w.cidl")
      .generate (g.fe.unit ());

    // The cases hold pointers to these two, so they must be named objects that live as long as the
    // table.
    std::string const h (header.str ()), s (source.str ());
    char const* const supported ("// Supported or inherited operations.");

    struct Case
    {
      std::string const* text;
      // Marks the class. In the header the line break after the name picks the class head and
      // passes over the name where other text follows it.
      char const* at;
      char const* from;
      char const* to;
      char const* names;
    };

    // C starts with its base P, whose B brings A first: a b. L then adds u through U, finds A and
    // B already done, and adds l; the U named last brings nothing new. H starts at L instead, so U
    // comes before B there: a u b l.
    Case const cases[] =
    {
      {&h, "C_exec_i\n", supported, "// Attribute", "a b u l"},
      {&s, "Class:   C_exec_i", supported, "// Attribute", "a b u l"},
      {&h, "H_exec_i\n", supported, "// Home", "a u b l"},
      {&s, "Class:   H_exec_i", supported, "// Home", "a u b l"},
      {&h, "F_exec_i\n", "// Operations", "};", "a f"},
      {&s, "Class:   F_exec_i", "// Operations", "//===", "a f"},
      // A directly and through B and U.
      {&h, "G_exec_i\n", "// Operations", "};", "a b u g"},
      {&s, "Class:   G_exec_i", "// Operations", "//===", "a b u g"}
    };

    for (Case const& c : cases)
      EXPECT_EQ (c.names, member_names (*c.text, c.at, c.from, c.to)) << c.at;
  }

  // Without a file name and without the option, the export macro is
  // empty and the class heads keep the blanks around it.
  TEST (ExecImplFiles, EmptyExportMacroLeavesBothBlanks)
  {
    // Only the compiled unit of g is used here; its own context, set up with X_Export, plays no
    // part in the output.
    Compiled g;
    CommandLine cl;

    std::ostringstream header;
    ExecImplHeaderEmitter (header, cl, "", boost::filesystem::path ())
      .generate (g.fe.unit ());

    std::ostringstream source;
    ExecImplSourceEmitter (source, cl, "", boost::filesystem::path ())
      .generate (g.fe.unit ());

    EXPECT_NE (std::string::npos, header.str ().find ("class  I_exec_i\n"));
    EXPECT_NE (std::string::npos, header.str ().find ("class  C_exec_i\n"));
    EXPECT_NE (std::string::npos, header.str ().find ("class  H_exec_i\n"));
    EXPECT_NE (std::string::npos, header.str ().find (
                 "extern \"C\"  ::Components::HomeExecutorBase_ptr\n"
                 "createH_Impl (void);"));
    // The same head as in the header, but with a line break where the declaration has its
    // semicolon.
    EXPECT_NE (std::string::npos, source.str ().find (
                 "extern \"C\"  ::Components::HomeExecutorBase_ptr\n"
                 "createH_Impl (void)\n"));
  }
}
