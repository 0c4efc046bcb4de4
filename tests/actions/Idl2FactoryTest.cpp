// The action factories of the three levels: what construction puts into the
// graph, the trace flag, the include action each level hands out, and one
// set of action objects behind every view of a factory.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>
#include <gtest/gtest.h>

#include "CaptureStream.hpp"

#include "Norvane/CompilerElements/Context.hpp"
#include "Norvane/CompilerElements/Diagnostic.hpp"
#include "Norvane/IDL2/Token.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Factory.hpp"
#include "Norvane/IDL3/SemanticAction/Impl/Factory.hpp"
#include "Norvane/CIDL/SemanticAction/Impl/Factory.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace CE = Norvane::CompilerElements;

namespace IDL2 = Norvane::IDL2::SemanticAction;
namespace IDL3 = Norvane::IDL3::SemanticAction;
namespace CIDL = Norvane::CIDL::SemanticAction;

using Norvane::IDL2::SimpleIdentifier;
using Norvane::IDL2::SimpleIdentifierPtr;

namespace
{
  // A compile context as the driver fills it, the trace key left out.
  void
  fill (CE::Context& c)
  {
    c.set ("file-path", boost::filesystem::path ("x.cidl"));
    c.set ("include-search-paths", std::vector<boost::filesystem::path> ());
  }

  std::vector<std::string>
  root_names (SG::Contains const& region_edge)
  {
    SG::TranslationRegion& region (
      dynamic_cast<SG::TranslationRegion&> (region_edge.element ()));

    std::vector<std::string> r;

    EXPECT_EQ (1, region.contains_end () - region.contains_begin ());
    if (region.contains_begin () == region.contains_end ()) return r;

    SG::Root& root (
      dynamic_cast<SG::Root&> ((*region.contains_begin ())->element ()));

    for (SG::Scope::NamesIterator i (root.names_begin ());
         i != root.names_end ();
         ++i)
    {
      EXPECT_TRUE (dynamic_cast<SG::Defines*> (*i) != 0);
      r.push_back ((*i)->name ().str ());
    }

    return r;
  }

  // A factory of a level: 2, 3, or the CIDL one; seen as an IDL2 one.
  std::unique_ptr<IDL2::Factory>
  make (int level,
        CE::Context& context,
        Diagnostic::Stream& dout,
        SG::TranslationUnit& unit)
  {
    std::unique_ptr<IDL2::Factory> f;

    switch (level)
    {
    case 2: f.reset (new IDL2::Impl::Factory (context, dout, unit)); break;
    case 3: f.reset (new IDL3::Impl::Factory (context, dout, unit)); break;
    default: f.reset (new CIDL::Impl::Factory (context, dout, unit)); break;
    }

    return f;
  }

  // A module declared through the factory's module action.
  void
  declare_module (IDL2::Factory& f, char const* name)
  {
    SimpleIdentifierPtr id (new SimpleIdentifier (name, 1));

    IDL2::Module& m (f.module ());
    m.begin (id);
    m.open_scope ();
    m.close_scope ();
    m.end ();
  }
}

TEST (Idl2Factory, PreparesTheGraph)
{
  SG::TranslationUnit unit;
  CE::Context context;
  fill (context);
  Diagnostic::Stream dout;

  CaptureStream capture (std::cerr);

  CIDL::Impl::Factory factory (context, dout, unit);

  EXPECT_EQ ("", capture.text ());

  ASSERT_EQ (2, unit.contains_end () - unit.contains_begin ());

  SG::ContainsImplied* implied (
    dynamic_cast<SG::ContainsImplied*> (*unit.contains_begin ()));
  ASSERT_TRUE (implied != 0);
  EXPECT_EQ (".fundamental", implied->name ());

  std::vector<std::string> const builtins = {
    "Object", "ValueBase", "any", "boolean", "char", "double", "float",
    "long", "long double", "long long", "octet", "short", "string",
    "unsigned long", "unsigned long long", "unsigned short", "void",
    "wchar", "wstring"};

  EXPECT_EQ (builtins, root_names (*implied));

  SG::Contains* principal (*(unit.contains_begin () + 1));
  ASSERT_TRUE (dynamic_cast<SG::ContainsPrincipal*> (principal) != 0);
  EXPECT_TRUE (root_names (*principal).empty ());

  // Declarations go into the principal region's root.
  declare_module (factory, "M");

  EXPECT_EQ (std::vector<std::string> (1, "M"), root_names (*principal));
  EXPECT_EQ ("", capture.text ());
}

TEST (Idl2Factory, TraceFlag)
{
  // The key absent, false, true; each level reads it once, in its IDL2
  // part.
  for (int level (2); level <= 4; ++level)
  {
    for (int key (0); key < 3; ++key)
    {
      SCOPED_TRACE (level * 10 + key);

      SG::TranslationUnit unit;
      CE::Context context;
      fill (context);
      if (key != 0) context.set ("trace-semantic-action", key == 2);
      Diagnostic::Stream dout;

      CaptureStream capture (std::cerr);

      std::unique_ptr<IDL2::Factory> f (make (level, context, dout, unit));
      declare_module (*f, "M");

      EXPECT_EQ (key == 2 ? "module M\nscope open\nscope close\nend\n" : "",
                 capture.text ());
    }
  }
}

TEST (Idl2Factory, TraceFlagOfAnotherType)
{
  for (int level (2); level <= 4; ++level)
  {
    SCOPED_TRACE (level);

    SG::TranslationUnit unit;
    CE::Context context;
    fill (context);
    context.set ("trace-semantic-action", std::string ("yes"));
    Diagnostic::Stream dout;

    EXPECT_THROW (make (level, context, dout, unit), CE::Context::Typing);

    // Nothing was prepared.
    EXPECT_EQ (0, unit.contains_end () - unit.contains_begin ());
  }
}

TEST (Idl2Factory, IncludeAction)
{
  SG::TranslationUnit u2, u3, u4;
  CE::Context context;
  fill (context);
  Diagnostic::Stream dout;

  IDL2::Impl::Factory f2 (context, dout, u2);
  IDL3::Impl::Factory f3 (context, dout, u3);
  CIDL::Impl::Factory f4 (context, dout, u4);

  EXPECT_TRUE (dynamic_cast<IDL2::Impl::Include*> (&f2.include ()) != 0);
  EXPECT_TRUE (dynamic_cast<IDL3::Impl::Include*> (&f3.include ()) != 0);
  EXPECT_TRUE (dynamic_cast<IDL3::Impl::Include*> (&f4.include ()) != 0);

  // Also through the IDL2 view, which the IDL2 part of a grammar uses.
  IDL2::Factory& v4 (f4);
  EXPECT_EQ (&f4.include (), &v4.include ());
}

TEST (Idl2Factory, OneObjectPerConstruct)
{
  SG::TranslationUnit unit;
  CE::Context context;
  fill (context);
  Diagnostic::Stream dout;

  CIDL::Impl::Factory f (context, dout, unit);

  IDL2::Factory& v2 (f);
  IDL3::Factory& v3 (f);
  CIDL::Factory& v4 (f);

  EXPECT_EQ (&v2.module (), &v3.module ());
  EXPECT_EQ (&v2.module (), &v4.module ());
  EXPECT_EQ (&v2.struct_ (), &f.struct_ ());
  EXPECT_EQ (&v3.component (), &v4.component ());
  EXPECT_EQ (&v4.composition (), &f.composition ());
  EXPECT_EQ (&v2.value_type_member (), &v2.value_type_member ());

  // The views share one context: a module declared through one view is a
  // scope that the others' actions declare into.
  declare_module (v2, "A");
  declare_module (v4, "B");

  EXPECT_EQ (1u, unit.lookup (SG::ScopedName ("::A")).size ());
  EXPECT_EQ (1u, unit.lookup (SG::ScopedName ("::B")).size ());
}
