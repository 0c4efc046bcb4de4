// The executor mapping of graphs that the front end cannot make from text:
// a composition in an included file (included files are read without the
// composition grammar) and a facet of the built-in Object type.

#include <iostream>
#include <string>

#include <boost/filesystem/path.hpp>

#include <gtest/gtest.h>

#include "CaptureStream.hpp"
#include "GenSupport.hpp"

#include "Norvane/CIDL/SemanticGraph/Composition.hpp"
#include "Norvane/CIDL/SemanticGraph/Elements.hpp"
#include "Norvane/CIDL/SemanticGraph/Executor.hpp"

#include "CodeGenerationKit/CommandLine.hpp"

#include "ExecutorMappingGenerator.hpp"
#include "Literals.hpp"
#include "OutputFiles.hpp"

using namespace GenTest;

namespace
{
  namespace SGC = Norvane::CIDL::SemanticGraph;

  // A home managing a component and a composition implementing both,
  // all defined in scope s.
  struct Implemented
  {
    Implemented (Graph& g, SG::Scope& s, std::string const& name)
        : component (g.define<SG3::Component> (s, name)),
          home (g.define<SG3::Home> (s, name + "Home"))
    {
      g.unit.new_edge<SG3::Manages> (home, component);

      SGC::SessionComposition& x (
        g.define<SGC::SessionComposition> (s, name + "Impl"));

      SGC::ComponentExecutor& ce (
        g.define<SGC::ComponentExecutor> (x, name + "E"));
      g.unit.new_edge<SGC::Implements> (ce, component);

      SGC::HomeExecutor& he (g.define<SGC::HomeExecutor> (x, name + "HE"));
      g.unit.new_edge<SGC::Implements> (he, home);
      g.unit.new_edge<SG3::Manages> (he, ce);
    }

    SG3::Component& component;
    SG3::Home& home;
  };

  // What the generator writes after the banner for an input read from
  // standard input.
  std::string
  mapping (Graph& g, bool force_all)
  {
    CommandLine cl;
    if (force_all)
      cl.options.push_back (CommandLine::Option (
        CommandLine::Option::separate, "lem-force-all", ""));

    Output::Files outputs ((boost::filesystem::path ()));

    std::string text;
    {
      CaptureStream out (std::cout);
      EXPECT_TRUE (ExecutorMappingGenerator ().generate (
        cl, g.unit, boost::filesystem::path (), outputs));
      text = out.text ();
    }

    std::string const banner (StringLiterals::BANNER);
    EXPECT_EQ (banner, text.substr (0, banner.size ()));
    return text.substr (banner.size ());
  }

  // The executor of K with the members given, then K's context.
  std::string
  executors_of_k (std::string const& members)
  {
    return "local interface CCM_K : ::Components::EnterpriseComponent\n"
           "{\n" + members + "};\n"
           "\n"
           "local interface CCM_K_Context : ::Components::SessionContext\n"
           "{\n"
           "};\n"
           "\n";
  }

  char const* const home_of_k =
    "local interface CCM_KHomeImplicit\n"
    "{\n"
    "  ::Components::EnterpriseComponent create () raises "
    "(::Components::CCMException);\n"
    "};\n"
    "\n"
    "local interface CCM_KHomeExplicit : ::Components::HomeExecutorBase\n"
    "{\n"
    "};\n"
    "\n"
    "local interface CCM_KHome : CCM_KHomeExplicit, CCM_KHomeImplicit\n"
    "{\n"
    "};\n"
    "\n";

  char const* const composition_of_k =
    "module CIDL_KImpl\n"
    "{\n"
    "  typedef ::CCM_K_Context KE_Context;\n"
    "  local interface KE : ::CCM_K, ::Components::SessionComponent\n"
    "  {\n"
    "  };\n"
    "\n"
    "  local interface KHE : ::CCM_KHome\n"
    "  {\n"
    "  };\n"
    "};\n"
    "\n";
}

// Written where its file is included, as the rest of that file.
TEST (IncludedComposition, CollectedUnlessForceAll)
{
  Graph g;
  Graph::Included inc (g.include (*g.principal, "Inc.idl"));
  Implemented k (g, *inc.root, "K");

  EXPECT_EQ ("#include \"Inc.idl\"\n" + executors_of_k ("") + home_of_k +
               composition_of_k,
             mapping (g, false));

  // Only the principal file's own declarations, and no composition.
  EXPECT_EQ ("#include \"Inc.idl\"\n", mapping (g, true));
}

// The accessor names the executor that Object would have; none is
// declared.
TEST (ObjectFacet, CollectsNothing)
{
  Graph g;
  Implemented k (g, *g.root, "K");

  SG3::Provider& p (g.define<SG3::Provider> (k.component, "obj"));
  g.unit.new_edge<SG::Belongs> (p, g.builtin ("Object"));

  EXPECT_EQ (executors_of_k ("  ::CCM_Object get_obj ();\n") + home_of_k +
               composition_of_k,
             mapping (g, false));
}
