/*
 * Checks what a translation unit holds before any input is parsed: a region of built-in types,
 * then an empty principal region that the context takes as its current region and scope. One table
 * of names and node classes drives both tests, the first walking the graph edge by edge and the
 * second asking resolve for the same names. Each test prepares a unit of its own, so neither
 * depends on the other.
 */
#include <iostream>
#include <iterator>
#include <typeinfo>

#include <gtest/gtest.h>

#include "CaptureStream.hpp"

#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Translation.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Fundamental.hpp"
#include "Norvane/IDL2/SemanticAction/Impl/Lookup.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace Impl = Norvane::IDL2::SemanticAction::Impl;

namespace
{
  struct BuiltIn
  {
    char const* name;
    // A pointer, since type_info objects cannot be copied; the objects that typeid names last
    // until the program ends.
    std::type_info const* kind;
  };

  // The first test compares this table with the region index by index, so an entry must stand
  // where the region holds it: "long double" comes after "long" and before "long long".
  BuiltIn const built_ins[] = {
    {"Object", &typeid (SG::Object)},
    {"ValueBase", &typeid (SG::ValueBase)},
    {"any", &typeid (SG::Any)},
    {"boolean", &typeid (SG::Boolean)},
    {"char", &typeid (SG::Char)},
    {"double", &typeid (SG::Double)},
    {"float", &typeid (SG::Float)},
    {"long", &typeid (SG::Long)},
    {"long double", &typeid (SG::LongDouble)},
    {"long long", &typeid (SG::LongLong)},
    {"octet", &typeid (SG::Octet)},
    {"short", &typeid (SG::Short)},
    {"string", &typeid (SG::String)},
    {"unsigned long", &typeid (SG::UnsignedLong)},
    {"unsigned long long", &typeid (SG::UnsignedLongLong)},
    {"unsigned short", &typeid (SG::UnsignedShort)},
    {"void", &typeid (SG::Void)},
    {"wchar", &typeid (SG::Wchar)},
    {"wstring", &typeid (SG::Wstring)},
  };

  // The casts are to references and throw on a wrong kind, so callers get a usable root without
  // testing for null.
  SG::Root&
  only_root (SG::TranslationRegion& r)
  {
    EXPECT_EQ (1, std::distance (r.contains_begin (), r.contains_end ()));
    SG::ContainsRoot& e (dynamic_cast<SG::ContainsRoot&> (**r.contains_begin ()));
    return dynamic_cast<SG::Root&> (e.element ());
  }
}

// Before the first token: ".fundamental" with the nineteen built-in types
// in order, then the empty principal region the context points at; with
// tracing on, still silent.
TEST (TranslationUnitPreparation, BuiltInRegionThenPrincipal)
{
  SG::TranslationUnit unit;
  Impl::Context ctx (true, unit);

  CaptureStream err (std::cerr);
  Impl::prepare_translation_unit (ctx);
  EXPECT_EQ ("", err.text ());

  // An assertion rather than an expectation, because the code below indexes elements 0 and 1.
  ASSERT_EQ (2, std::distance (unit.contains_begin (), unit.contains_end ()));

  SG::ContainsImplied* implied (
    dynamic_cast<SG::ContainsImplied*> (unit.contains_begin ()[0]));
  ASSERT_TRUE (implied != 0);
  EXPECT_EQ (".fundamental", implied->name ());

  SG::Root& builtin_root (
    only_root (dynamic_cast<SG::TranslationRegion&> (implied->element ())));

  std::size_t const count (sizeof (built_ins) / sizeof (built_ins[0]));
  // The sizes must agree before the loop, which uses one index for both the table and the region.
  ASSERT_EQ (count, std::size_t (std::distance (builtin_root.names_begin (),
                                                builtin_root.names_end ())));

  for (std::size_t i (0); i < count; ++i)
  {
    SG::Names* e (builtin_root.names_begin ()[i]);
    SCOPED_TRACE (built_ins[i].name);

    EXPECT_TRUE (dynamic_cast<SG::Defines*> (e) != 0);
    EXPECT_EQ (built_ins[i].name, e->name ().str ());
    // typeid of the referenced node gives its dynamic class, so a class derived from the expected
    // one would not match.
    EXPECT_TRUE (typeid (e->named ()) == *built_ins[i].kind);
    EXPECT_TRUE (e->named ().defined ());
    EXPECT_EQ (std::string ("::") + built_ins[i].name,
               e->named ().scoped_name ().str ());
  }

  SG::ContainsPrincipal* principal (
    dynamic_cast<SG::ContainsPrincipal*> (unit.contains_begin ()[1]));
  ASSERT_TRUE (principal != 0);

  SG::TranslationRegion& region (
    dynamic_cast<SG::TranslationRegion&> (principal->element ()));
  SG::Root& principal_root (only_root (region));

  EXPECT_EQ (principal_root.names_begin (), principal_root.names_end ());
  EXPECT_EQ (&region, ctx.region);
  // Converted to Scope first, so that both sides are compared as pointers to the same base.
  EXPECT_EQ (static_cast<SG::Scope*> (&principal_root), ctx.scope);
}

// A built-in type name resolves from any scope that does not declare it,
// the multi-word ones by their one-blank spelling.
TEST (TranslationUnitPreparation, BuiltInsResolveFromAnywhere)
{
  SG::TranslationUnit unit;
  Impl::Context ctx (false, unit);
  Impl::prepare_translation_unit (ctx);

  for (std::size_t i (0); i < sizeof (built_ins) / sizeof (built_ins[0]); ++i)
  {
    SCOPED_TRACE (built_ins[i].name);

    // The unit declares neither M nor N, so the answer can come only from the built-in names.
    SG::NameableSet r (
      Impl::resolve (unit, SG::ScopedName ("::M::N"), SG::Name (built_ins[i].name)));

    ASSERT_EQ (1u, r.size ());
    EXPECT_TRUE (typeid (**r.begin ()) == *built_ins[i].kind);
  }

  EXPECT_EQ (1u, Impl::resolve (unit, SG::ScopedName (""),
                                SG::Name ("::string")).size ());
}
