#include <set>
#include <typeinfo>

#include <gtest/gtest.h>

#include "HandBuiltGraph.hpp"

#include "Norvane/IDL2/SemanticGraph/Enum.hpp"
#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Lookup.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace Impl = Norvane::IDL2::SemanticAction::Impl;

namespace
{
  class Lookup : public HandBuiltGraph
  {
  protected:
    Nameable*
    lookup (Scope& s, char const* name)
    {
      return Impl::lookup (unit, s, SG::SimpleName (name));
    }

    SG::NameableSet
    resolve (char const* from, char const* name)
    {
      return Impl::resolve (unit, SG::ScopedName (from), SG::Name (name));
    }

    static SG::NameableSet
    set_of (Nameable& a)
    {
      SG::NameableSet s;
      s.insert (&a);
      return s;
    }

    static SG::NameableSet
    set_of (Nameable& a, Nameable& b)
    {
      SG::NameableSet s (set_of (a));
      s.insert (&b);
      return s;
    }
  };
}

// The merge lookup: every opening of a module counts, a node named twice
// counts once, an absent name is null.
TEST_F (Lookup, OwnNamesAcrossReopenings)
{
  SG::Module& m1 (define<SG::Module> (*root, "M"));
  SG::Module& m2 (define<SG::Module> (*root, "M"));

  SG::Struct& s (mention<SG::Struct> (m1, "S"));

  EXPECT_EQ (&s, lookup (m2, "S"));

  define_again (m2, s, "S");
  EXPECT_EQ (&s, lookup (m1, "S"));
  EXPECT_EQ (&s, lookup (m2, "S"));

  EXPECT_EQ (0, lookup (m2, "T"));
  EXPECT_EQ (0, lookup (*root, "S"));
}

// At file scope the roots of every region are one scope: the built-in
// types and an included file's declarations are already declared there.
TEST_F (Lookup, FileScopeSpansRegions)
{
  Root& included (include ("a.idl"));
  SG::Struct& a (define<SG::Struct> (included, "A"));

  EXPECT_EQ (&a, lookup (*root, "A"));
  EXPECT_EQ (&a, lookup (included, "A"));

  Nameable* l (lookup (*root, "long"));
  ASSERT_TRUE (l != 0);
  EXPECT_TRUE (typeid (*l) == typeid (SG::Long));
}

TEST_F (Lookup, SeveralNodesAreNotUnique)
{
  define<SG::Exception> (*root, "E");
  define<SG::Exception> (*root, "E");

  EXPECT_THROW (lookup (*root, "E"), Impl::NotUnique);
}

// A derived interface's own names only: a struct of its base is no earlier
// declaration of the derived one's struct.
TEST_F (Lookup, ExtendedScopesAreNotSearched)
{
  SG::Interface& a (define<SG::UnconstrainedInterface> (*root, "A"));
  SG::Interface& b (define<SG::UnconstrainedInterface> (*root, "B"));
  inherit (b, a);

  SG::Struct& s (define<SG::Struct> (a, "S"));

  EXPECT_EQ (0, lookup (b, "S"));
  EXPECT_EQ (&s, lookup (a, "S"));

  // Resolution does see it.
  EXPECT_EQ (set_of (s), resolve ("::B", "S"));
}

// A module named like an earlier type of its enclosing scope: the scope's
// name also denotes a node that is no scope.
TEST_F (Lookup, NonScopeBearingTheScopesNameIsABadCast)
{
  define<SG::Enum> (*root, "M");
  SG::Module& m (define<SG::Module> (*root, "M"));

  EXPECT_THROW (lookup (m, "X"), std::bad_cast);
}

// From ::M::N with X in ::M and at file scope: the innermost level wins.
TEST_F (Lookup, InnermostEnclosingScopeWins)
{
  SG::Module& m (define<SG::Module> (*root, "M"));
  define<SG::Module> (m, "N");

  SG::Struct& mx (define<SG::Struct> (m, "X"));
  SG::Struct& x (define<SG::Struct> (*root, "X"));

  EXPECT_EQ (set_of (mx), resolve ("::M::N", "X"));
  EXPECT_EQ (set_of (x), resolve ("", "X"));

  // An absolute name is taken as written, never outward.
  EXPECT_EQ (set_of (x), resolve ("::M::N", "::X"));
  EXPECT_THROW (resolve ("::M::N", "::N"), Impl::NotFound);
  EXPECT_EQ (set_of (mx), resolve ("", "::M::X"));
}

// A::B counts at a level only when the whole name is found there.
TEST_F (Lookup, ScopedRelativeNameMustMatchWhole)
{
  SG::Module& m (define<SG::Module> (*root, "M"));
  define<SG::Module> (m, "A");

  SG::Module& a (define<SG::Module> (*root, "A"));
  SG::Struct& b (define<SG::Struct> (a, "B"));

  EXPECT_EQ (set_of (b), resolve ("::M", "A::B"));
}

TEST_F (Lookup, ReopenedModulesAndRegionsYieldAllNodes)
{
  SG::Module& m1 (define<SG::Module> (*root, "M"));
  Root& included (include ("b.idl"));
  SG::Module& m2 (define<SG::Module> (included, "M"));

  SG::Struct& y (define<SG::Struct> (m2, "Y"));
  SG::Struct& z (define<SG::Struct> (m1, "Z"));

  EXPECT_EQ (set_of (m1, m2), resolve ("", "M"));
  EXPECT_EQ (set_of (m1, m2), resolve ("::M", "::M"));

  // Each opening sees what the others declared.
  EXPECT_EQ (set_of (y), resolve ("::M", "Y"));
  EXPECT_EQ (set_of (z), resolve ("::M", "Z"));

  // An included file's file-level name, absolute or relative.
  SG::Struct& w (define<SG::Struct> (included, "W"));
  EXPECT_EQ (set_of (w), resolve ("::M", "W"));
  EXPECT_EQ (set_of (w), resolve ("", "::W"));

  // The same file-level name in two files: both.
  SG::Struct& v1 (define<SG::Struct> (*root, "V"));
  SG::Struct& v2 (define<SG::Struct> (included, "V"));
  EXPECT_EQ (set_of (v1, v2), resolve ("::M", "V"));
}

// From inside a derived interface, the bases' names are visible, bases of
// bases included; the derived one's own declaration hides them.
TEST_F (Lookup, InheritedScopesAreSearched)
{
  SG::Interface& a (define<SG::UnconstrainedInterface> (*root, "A"));
  SG::Interface& b (define<SG::UnconstrainedInterface> (*root, "B"));
  SG::Interface& c (define<SG::UnconstrainedInterface> (*root, "C"));
  inherit (b, a);
  inherit (c, b);

  SG::Struct& t (define<SG::Struct> (a, "T"));
  EXPECT_EQ (set_of (t), resolve ("::C", "T"));
  EXPECT_EQ (set_of (t), resolve ("::C", "C::T"));

  SG::Struct& own (define<SG::Struct> (c, "T"));
  EXPECT_EQ (set_of (own), resolve ("::C", "T"));
}

TEST_F (Lookup, NothingAnywhereIsNotFound)
{
  define<SG::Module> (*root, "M");

  EXPECT_THROW (resolve ("::M", "Q"), Impl::NotFound);
  EXPECT_THROW (resolve ("", "Q"), Impl::NotFound);
  EXPECT_THROW (resolve ("", "M::Q"), Impl::NotFound);
  EXPECT_THROW (resolve ("", "::Q"), Impl::NotFound);
}
