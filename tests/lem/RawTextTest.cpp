// The emission pass on raw text, without the IDL filter: the filter puts
// a line break before every brace whether or not the emitters wrote one,
// so only here does a stray line end show. The texts are those of the
// component and home interfaces character by character.

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "FrontEnd.hpp"

#include "CodeGenerationKit/CommandLine.hpp"

#include "ExecutorMapping/Collection.hpp"
#include "ExecutorMapping/Context.hpp"
#include "ExecutorMapping/Emission.hpp"

namespace
{
  // Runs one IDL text through the front end, collection and emission, in that order, and returns
  // exactly what emission wrote. The context is built on the unit that fe gives, so fe is declared
  // first and, being destroyed last, outlives it.
  std::string
  raw (char const* text)
  {
    FrontEndTest::FrontEnd fe;
    fe.compile (text);
    // A mismatch here is recorded but does not leave the function, so collection and emission
    // still run on whatever unit the front end produced.
    EXPECT_EQ ("", fe.errors);

    ExecutorMapping::Context ctx (fe.unit ());
    // With false, a composition brings in what it depends on. In the first test X implements only
    // CHome, yet B comes out as the base of C and F as the type of a facet, while R, I1 and I2 get
    // no executor.
    ExecutorMapping::collect (ctx, false);

    CommandLine cl;
    std::ostringstream os;
    ExecutorMapping::emit (ctx, cl, os);
    return os.str ();
  }

  // The same for each home, whatever its base or component. As a plain pointer it can only be
  // joined to a std::string, hence the std::string around the first part of each expected text.
  char const* const implicit_body =
    "{::Components::EnterpriseComponent create () raises "
    "(::Components::CCMException);};";
}

// Ports are split between two interfaces. The attribute, the facet f and the consumer s go to
// CCM_C, which the executor implements; the receptacles r and rs, the emitter o and the publisher
// q go to CCM_C_Context. The base B is carried over to both, so CCM_B and CCM_B_Context must be
// written before them.
TEST (RawText, ComponentExecutorAndContext)
{
  EXPECT_EQ (
    std::string (
      "module M{"
      "local interface CCM_F : F{};"
      "local interface CCM_B : ::Components::EnterpriseComponent{};"
      "local interface CCM_B_Context : ::Components::SessionContext{};"
      "local interface CCM_C : ::M::CCM_B, ::M::I1, ::M::I2{"
      "readonly attribute long a;"
      "::M::CCM_F get_f ();"
      "void push_s (in ::M::E e);"
      "};"
      "local interface CCM_C_Context : ::M::CCM_B_Context{"
      "::M::R get_connection_r ();"
      "::M::C::rsConnections get_connections_rs ();"
      "void push_o (in ::M::E e);"
      "void push_q (in ::M::E e);"
      "};"
      "local interface CCM_CHomeImplicit") + implicit_body +
    "local interface CCM_CHomeExplicit : ::Components::HomeExecutorBase{};"
    "local interface CCM_CHome : CCM_CHomeExplicit, CCM_CHomeImplicit{};"
    "module CIDL_X{"
    "typedef ::M::CCM_C_Context CE_Context;"
    "local interface CE : ::M::CCM_C, ::Components::SessionComponent{};"
    "local interface HE : ::M::CCM_CHome{};"
    "};"
    "};",
    raw ("module M\n"
         "{\n"
         "  interface F {}; interface R {}; interface I1 {}; interface I2 {};\n"
         "  eventtype E {};\n"
         "  component B {};\n"
         "  component C : B supports I1, I2\n"
         "  {\n"
         "    readonly attribute long a;\n"
         "    provides F f;\n"
         "    uses R r;\n"
         "    uses multiple R rs;\n"
         "    consumes E s;\n"
         "    emits E o;\n"
         "    publishes E q;\n"
         "  };\n"
         "  home CHome manages C {};\n"
         "  composition session X\n"
         "  {\n"
         "    home executor HE { implements CHome; manages CE; };\n"
         "  };\n"
         "};\n"));
}

// Only the explicit part follows the home's inheritance: CCM_HExplicit derives from CCM_BExplicit
// and I, while CCM_HImplicit has no base. B has no base home, so its explicit part falls back to
// HomeExecutorBase. The factory and the finder both become operations returning
// EnterpriseComponent.
TEST (RawText, HomeExecutors)
{
  // Spacing counts in this comparison: a line break stands before each parameter of op and
  // create_with, and two spaces before create_with and find_one.
  EXPECT_EQ (
    std::string (
      "module M{"
      "local interface CCM_K : ::Components::EnterpriseComponent{};"
      "local interface CCM_K_Context : ::Components::SessionContext{};"
      "local interface CCM_BImplicit") + implicit_body +
    "local interface CCM_BExplicit : ::Components::HomeExecutorBase{};"
    "local interface CCM_B : CCM_BExplicit, CCM_BImplicit{};"
    "local interface CCM_HImplicit" + implicit_body +
    "local interface CCM_HExplicit : ::M::CCM_BExplicit, ::M::I{"
    "attribute ::M::T a;"
    "long op (\nin long x, \nout string y) raises (::M::E);"
    "::Components::EnterpriseComponent  create_with (\nin string n);"
    "::Components::EnterpriseComponent  find_one ();"
    "};"
    "local interface CCM_H : CCM_HExplicit, CCM_HImplicit{};"
    "module CIDL_X{"
    "typedef ::M::CCM_K_Context KE_Context;"
    "local interface KE : ::M::CCM_K, ::Components::SessionComponent{};"
    "local interface HE : ::M::CCM_H{};"
    "};"
    "};",
    raw ("module M\n"
         "{\n"
         "  interface I {};\n"
         "  struct T { long x; };\n"
         "  exception E {};\n"
         "  component K {};\n"
         "  home B manages K {};\n"
         "  home H : B supports I manages K\n"
         "  {\n"
         "    attribute T a;\n"
         "    long op (in long x, out string y) raises (E);\n"
         "    factory create_with (in string n);\n"
         "    finder find_one ();\n"
         "  };\n"
         "  composition session X\n"
         "  {\n"
         "    home executor HE { implements H; manages KE; };\n"
         "  };\n"
         "};\n"));
}
