// The servant header's declaration printers on raw text, and what the
// end-to-end cases cannot show: a header without an export macro, and the
// source written after a header that could not be opened.

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include "CaptureStream.hpp"
#include "TemporaryDirectory.hpp"
#include "FrontEnd.hpp"

#include "CodeGenerationKit/CommandLine.hpp"
#include "CodeGenerationKit/Indentation/Cxx.hpp"
#include "CodeGenerationKit/Indentation/Implanter.hpp"

#include "Norvane/IDL2/SemanticGraph/Interface.hpp"

#include "OutputFiles.hpp"
#include "RepositoryIdGenerator.hpp"
#include "ServantGenerator.hpp"
#include "ServantHeaderGenerator.hpp"
#include "ServantHeader/Declarations.hpp"

namespace
{
  namespace SG = Norvane::IDL2::SemanticGraph;

  // What the declarations of interface ::M::I come to, unfiltered.
  std::string
  declarations (std::string const& body)
  {
    // The body is placed inside I, with E and F declared ahead of it so that a case can name them
    // in its raises clauses.
    FrontEndTest::FrontEnd fe;
    fe.compile ("module M\n"
                "{\n"
                "  exception E {};\n"
                "  exception F {};\n"
                "  interface I\n"
                "  {\n" + body + "\n"
                "  };\n"
                "};\n");
    // Not an ASSERT, because gtest's fatal checks work only in functions returning void.
    EXPECT_EQ ("", fe.errors);

    SG::Interface* i (fe.find<SG::Interface> ("::M::I"));
    // find gives null unless exactly one node has the name. The marker text then fails the
    // caller's comparison legibly instead of dereferencing null.
    if (i == 0) return "<no interface>";

    std::ostringstream os;
    ServantHeader::Context ctx (os, "X_Export");
    ServantHeader::InterfaceDeclarations d (ctx);
    d.interface ().traverse (*i);
    return os.str ();
  }

  struct DeclarationCase
  {
    // The members to put between the braces of I.
    char const* idl;
    // The exact text expected, line breaks included, before an indentation filter has seen it.
    char const* raw;
  };

  TEST (ServantHeaderDeclarations, PrintEachMemberInItsShape)
  {
    // Two choices recur in these cases. Without parameters the environment macro is the SINGLE_ARG
    // form, otherwise the ARG form follows the last parameter without a comma. Without raised
    // exceptions the throw specification stays on one line with CORBA::SystemException; otherwise
    // it becomes a list opening with ::CORBA::SystemException, followed by the raised ones in
    // their order.
    DeclarationCase const cases[] =
    {
      {"void f ();",
       "virtual void\nf (\nKESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)\n"
       "KESTO_THROW_SPEC ((CORBA::SystemException));\n\n"},
      // One-way like any other; one parameter, no comma.
      {"oneway void g (in long a);",
       "virtual void\ng (\n::CORBA::Long a\nKESTO_ENV_ARG_DECL_WITH_DEFAULTS)\n"
       "KESTO_THROW_SPEC ((CORBA::SystemException));\n\n"},
      {"string h (in string a, inout string b, out string c) raises (E);",
       "virtual char *\nh (\nconst char * a,\nchar *& b,\n"
       "::CORBA::String_out c\nKESTO_ENV_ARG_DECL_WITH_DEFAULTS)\n"
       "KESTO_THROW_SPEC ((\n::CORBA::SystemException,\n::M::E));\n\n"},
      // The getter lists the get exceptions, the setter the set ones.
      {"attribute short a getraises (E);",
       "virtual ::CORBA::Short\na (\nKESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)\n"
       "KESTO_THROW_SPEC ((\n::CORBA::SystemException,\n::M::E));\n\n"
       "virtual void\na (\n::CORBA::Short a\nKESTO_ENV_ARG_DECL_WITH_DEFAULTS)\n"
       "KESTO_THROW_SPEC ((CORBA::SystemException));\n\n"},
      {"attribute short b setraises (E, F);",
       "virtual ::CORBA::Short\nb (\nKESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)\n"
       "KESTO_THROW_SPEC ((CORBA::SystemException));\n\n"
       "virtual void\nb (\n::CORBA::Short b\nKESTO_ENV_ARG_DECL_WITH_DEFAULTS)\n"
       "KESTO_THROW_SPEC ((\n::CORBA::SystemException,\n::M::E,\n::M::F));\n\n"},
      {"readonly attribute string c raises (F);",
       "virtual char *\nc (\nKESTO_ENV_SINGLE_ARG_DECL_WITH_DEFAULTS)\n"
       "KESTO_THROW_SPEC ((\n::CORBA::SystemException,\n::M::F));\n\n"},
      // Types, constants and exceptions declare nothing.
      {"struct S { long x; }; const long K = 1; exception G {};", ""},
    };

    for (DeclarationCase const& c : cases)
      EXPECT_EQ (c.raw, declarations (c.idl)) << c.idl;
  }

  TEST (ServantHeaderDeclarations, WalkEachBaseOnceBeforeItsDerived)
  {
    // A is reached from D through both B and C, so a walk without memory would print a twice.
    FrontEndTest::FrontEnd fe;
    fe.compile ("interface A { void a (); };\n"
                "interface B : A { void b (); };\n"
                "interface C : A { void c (); };\n"
                "interface D : B, C { void d (); };\n");
    ASSERT_EQ ("", fe.errors);

    std::ostringstream os;
    ServantHeader::Context ctx (os, "");
    ServantHeader::InterfaceDeclarations d (ctx);
    d.interface ().traverse (*fe.find<SG::Interface> ("::D"));
    // The same printer is used again on purpose: it remembers the interfaces walked for D, so
    // visiting C now must add nothing. Forgetting them would append a and c to the result.
    d.interface ().traverse (*fe.find<SG::Interface> ("::C"));

    std::string names;
    std::istringstream is (os.str ());
    // A function's name stands alone on its line with the opening parenthesis, so a one-letter
    // name makes a line of three characters such as "a (". Collecting the letters leaves the order
    // of the declarations.
    for (std::string l; std::getline (is, l);)
      if (l.size () == 3 && l.compare (1, 2, " (") == 0) names += l[0];

    EXPECT_EQ ("abcd", names);
  }


  // The header through the C++ filter, as the facade writes it.
  std::string
  header (std::string const& text, boost::filesystem::path const& input,
          std::string const& export_macro, std::string const& container = "")
  {
    FrontEndTest::FrontEnd fe;
    fe.compile (text);
    EXPECT_EQ ("", fe.errors);

    CommandLine cl;
    // An empty container leaves the option out altogether, rather than passing it with an empty
    // value.
    if (!container.empty ())
      cl.options.push_back (CommandLine::Option (
        CommandLine::Option::joined, "custom-container", container));

    std::ostringstream os;
    {
      // The inner block destroys the emitter and then the filter before os is read, so the text is
      // taken after the filter has finished.
      Indentation::Implanter<Indentation::Cxx, char> filter (os);
      ServantHeaderEmitter e (os, cl, export_macro, input);
      e.generate (fe.unit ());
    }
    return os.str ();
  }

  // One facet and one consumer, so that the header has a line for each kind of servant class
  // checked below. The facade's test compiles the same text.
  char const* const composition =
    "interface I {};\n"
    "eventtype Ev {};\n"
    "component C { provides I f; consumes Ev e; };\n"
    "home H manages C {};\n"
    "composition session CI\n"
    "{\n"
    "  home executor HE { implements H; manages CE; };\n"
    "};\n";

  // Standard input without the macro option: every place of the macro
  // keeps the blanks around it, and the guard is closed all the same.
  TEST (ServantHeaderFrame, StandardInputLeavesTheMacroEmpty)
  {
    // With an empty path the file's part of the guard name is empty as well, leaving the two
    // adjacent underscores in SESSION__SVNT; input.cidl gives INPUT there.
    std::string h (header (composition, boost::filesystem::path (), ""));

    // The doubled blanks are the places where the export macro would stand.
    for (char const* line :
         {"#ifndef VANTO_GLUE_SESSION__SVNT_H\n",
          "#include \"EC.h\"\n",
          "  typedef  I_Servant_T<int> I_Servant;\n",
          "  class  C_Context\n",
          "  class  C_Servant\n",
          "    class  EvConsumer_e_Servant\n",
          "  class  H_Servant\n",
          "  extern \"C\"  ::PortableServer::Servant\n"})
      EXPECT_NE (std::string::npos, h.find (line)) << line;

    std::string end ("#include /**/ \"kesto/post.h\"\n\n"
                     "#endif /* VANTO_GLUE_SESSION__SVNT_H */\n\n");
    // Sizes are unsigned, so for a header shorter than end the subtraction below would wrap round
    // and substr would throw.
    ASSERT_LE (end.size (), h.size ());
    EXPECT_EQ (end, h.substr (h.size () - end.size ()));
  }


  // The stubs name a skeleton after the spelled IDL name, so an outermost
  // scope that is a C++ keyword gives POA__cxx_; a consumer's last part is
  // joined to "Consumer" and stays as written. Both containers.
  TEST (ServantHeaderFrame, SkeletonNamesOfKeywordNamedOuterScopes)
  {
    // The keyword stands in three places: as the outermost module class, as the inner module new
    // within klass, and as names at file level.
    char const* const text =
      "module class\n"
      "{\n"
      "  interface I { void op (); };\n"
      "  eventtype E { public long n; };\n"
      "  component C { provides I f; consumes E e; };\n"
      "  home H manages C {};\n"
      "  composition session Impl\n"
      "  { home executor HE { implements H; manages CE; }; };\n"
      "};\n"
      "module klass { module new {\n"
      "  interface I {};\n"
      "  component C { provides I f; };\n"
      "  home H manages C {};\n"
      "  composition session Impl\n"
      "  { home executor HE { implements H; manages CE; }; };\n"
      "}; };\n"
      "interface new { void op (); };\n"
      "eventtype delete { public long n; };\n"
      "component operator { provides new p; consumes delete d; };\n"
      "home friend manages operator {};\n"
      "composition session Top\n"
      "{ home executor TE { implements friend; manages TC; }; };\n";

    // The lines follow the order of the header. An outermost class gives POA__cxx_class, with the
    // prefix's underscore before _cxx_, while an inner new is escaped by itself in
    // POA_klass::_cxx_new. For the event type delete the joined name deleteConsumer is no keyword,
    // hence POA_deleteConsumer.
    char const* const expected[] = {
      ": public virtual POA__cxx_class::I",
      "POA__cxx_class::C,",
      "POA__cxx_class::C,",
      ": public virtual POA__cxx_class::EConsumer",
      "POA__cxx_class::H,",
      "POA__cxx_class::H,",
      ": public virtual POA_klass::_cxx_new::I",
      "POA_klass::_cxx_new::C,",
      "POA_klass::_cxx_new::C,",
      "POA_klass::_cxx_new::H,",
      "POA_klass::_cxx_new::H,",
      ": public virtual POA__cxx_new",
      "POA__cxx_operator,",
      "POA__cxx_operator,",
      ": public virtual POA_deleteConsumer",
      "POA__cxx_friend,",
      "POA__cxx_friend,"};

    for (char const* container : {"", "upgradeable"})
    {
      std::istringstream is (
        header (text, boost::filesystem::path ("K.cidl"), "K", container));

      std::vector<std::string> lines;
      for (std::string l; std::getline (is, l);)
        if (l.find ("POA_") != std::string::npos)
          lines.push_back (l.substr (l.find_first_not_of (' ')));

      // Comparing whole vectors checks the number and order of the skeleton names as well as their
      // spelling, and the same list must hold for both containers.
      EXPECT_EQ (std::vector<std::string> (std::begin (expected),
                                           std::end (expected)),
                 lines)
        << container;
    }
  }


  // A fresh current directory for the facade, put back at the end.
  class ServantFiles : public ::testing::Test
  {
  protected:
    // The old directory is recorded while the members are initialised, before the body below
    // changes it.
    ServantFiles ()
        : dir_ ("pendric-svnt"), old_ (boost::filesystem::current_path ())
    {
      boost::filesystem::current_path (dir_.path ());
    }

    ~ServantFiles () override
    {
      // This runs before the members are destroyed, so the process has left the temporary
      // directory by the time dir_ removes it.
      boost::filesystem::current_path (old_);
    }

    TemporaryDirectory dir_;
    boost::filesystem::path old_;
  };

  TEST_F (ServantFiles, UnopenableHeaderGoesToStandardOutputAndSourceIsWritten)
  {
    FrontEndTest::FrontEnd fe;
    fe.compile (composition);
    ASSERT_EQ ("", fe.errors);

    // The source writes repository ids, which the driver's pass sets first.
    ASSERT_TRUE (RepositoryIdGenerator ().generate (fe.unit ()));

    // A directory under the header's name makes opening it for writing fail whatever the user's
    // permissions are.
    boost::filesystem::create_directory ("input_svnt.h");

    CommandLine cl;
    ServantGenerator g (cl);
    Output::Files run ((boost::filesystem::path ("input.cidl")));

    bool ok;
    std::string out, err;
    {
      // Both streams are captured, since the header falls back to standard output while the
      // message goes to standard error. The texts are copied out before the captures end.
      CaptureStream o (std::cout);
      CaptureStream e (std::cerr);
      ok = g.generate (fe.unit (), "input.cidl", run);
      out = o.text ();
      err = e.text ();
    }

    // The failure must be reported even though both outputs were produced somewhere.
    EXPECT_FALSE (ok);
    EXPECT_EQ ("input_svnt.h: error: unable to open file in write mode\n",
               err);
    EXPECT_NE (std::string::npos,
               out.find ("#ifndef VANTO_GLUE_SESSION_INPUT_SVNT_H\n"));
    // No export macro was given, so its name comes from the input file: input.cidl yields
    // INPUT_SVNT_Export.
    EXPECT_NE (std::string::npos, out.find ("class INPUT_SVNT_Export C_Servant\n"));
    // The source file exists under its own name, so the header's failure did not stop the second
    // half of the run.
    EXPECT_TRUE (boost::filesystem::is_regular_file ("input_svnt.cpp"));
  }
}
