#ifndef PENDRIC_TESTS_SERVANT_SOURCE_SUPPORT_HPP
#define PENDRIC_TESTS_SERVANT_SOURCE_SUPPORT_HPP

// A CIDL text compiled as the driver compiles it, with the passes that run
// before the servant source, and an emission context over a plain string
// stream: what the emitters write, with no filter between.

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FrontEnd.hpp"

#include "CodeGenerationKit/CommandLine.hpp"

#include "Norvane/IDL2/Traversal/Elements.hpp"

#include "RepositoryIdGenerator.hpp"
#include "SizeTypeCalculator.hpp"

#include "ServantSource/Common.hpp"

namespace ServantSourceTest
{
  namespace SG = Norvane::IDL2::SemanticGraph;
  namespace TR = Norvane::IDL2::Traversal;

  typedef std::vector<std::pair<std::string, std::string> > Options;

  struct Source
  {
    explicit
    Source (std::string const& text, Options const& options = Options ())
        : ctx (os, "X_Export", cl)
    {
      for (Options::const_iterator i (options.begin ());
           i != options.end ();
           ++i)
      {
        cl.options.push_back (CommandLine::Option (
          CommandLine::Option::joined, i->first, i->second));
      }

      fe.compile (text);
      EXPECT_EQ ("", fe.errors);
      SizeTypeCalculator ().calculate (fe.unit ());
      EXPECT_TRUE (RepositoryIdGenerator ().generate (fe.unit ()));
    }

    template <typename T>
    T&
    node (std::string const& name)
    {
      SG::NameableSet s (fe.lookup (name.c_str ()));
      if (s.size () != 1) throw std::string ("no one node for ") + name;
      return dynamic_cast<T&> (**s.begin ());
    }

    // The text written since the last call.
    std::string
    text ()
    {
      std::string r (os.str ());
      os.str ("");
      return r;
    }

    FrontEndTest::FrontEnd fe;
    CommandLine cl;
    std::ostringstream os;
    ServantSource::Context ctx;
  };

  // Hands n to the traverser t the way an edge traverser does, through a
  // copy of t's registrations, so that dispatch picks t's hook.
  inline void
  dispatch (TR::NodeDispatcherBase& t, SG::Node& n)
  {
    TR::NodeDispatcherBase d;
    TR::copy_registrations<SG::Node> (t, d);
    d.traverse (n);
  }

  Options const upgradeable = {{"custom-container", "upgradeable"}};
}

#endif
