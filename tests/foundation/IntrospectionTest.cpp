/*
 * Checks run-time type records over a small diamond of classes: a root, two classes virtually
 * derived from it, and one derived from both. Each class hands out one namespace-scope record by
 * reference, and its constructor passes that record to type_info, so an object ends up with the
 * record of the constructor that ran last. Records are compared by address, while type ids are
 * compared by value and serve as map keys.
 */
#include <gtest/gtest.h>

#include <map>

#include "Norvane/CompilerElements/Introspection.hpp"

using namespace Utility::Introspection;

namespace
{
  class Root : public virtual Object
  {
  public:
    static TypeInfo const& static_type_info ();
    Root () { type_info (static_type_info ()); }
  };

  class Left : public virtual Root
  {
  public:
    static TypeInfo const& static_type_info ();
    Left () { type_info (static_type_info ()); }
  };

  class Right : public virtual Root
  {
  public:
    static TypeInfo const& static_type_info ();
    Right () { type_info (static_type_info ()); }
  };

  class Both : public virtual Left, public virtual Right
  {
  public:
    static TypeInfo const& static_type_info ();
    Both () { type_info (static_type_info ()); }
  };

  TypeInfo root_init_ () { return TypeInfo (typeid (Root)); }
  TypeInfo root_ (root_init_ ());

  TypeInfo
  left_init_ ()
  {
    // Left's record needs root_ to be constructed already. Namespace-scope objects of one file are
    // initialized in order of definition, so the records must stay in the order root_, left_,
    // right_, both_.
    TypeInfo ti (typeid (Left));
    ti.add_base (Access::PUBLIC, true, Root::static_type_info ());
    return ti;
  }
  TypeInfo left_ (left_init_ ());

  TypeInfo
  right_init_ ()
  {
    TypeInfo ti (typeid (Right));
    ti.add_base (Access::PUBLIC, true, Root::static_type_info ());
    return ti;
  }
  TypeInfo right_ (right_init_ ());

  TypeInfo
  both_init_ ()
  {
    TypeInfo ti (typeid (Both));
    // The order of these two calls is the order in which bases () lists them: Left at index 0,
    // Right at index 1.
    ti.add_base (Access::PUBLIC, true, Left::static_type_info ());
    ti.add_base (Access::PUBLIC, true, Right::static_type_info ());
    return ti;
  }
  TypeInfo both_ (both_init_ ());

  TypeInfo const& Root::static_type_info () { return root_; }
  TypeInfo const& Left::static_type_info () { return left_; }
  TypeInfo const& Right::static_type_info () { return right_; }
  TypeInfo const& Both::static_type_info () { return both_; }
}

TEST (Introspection, RecordsListTheirBasesInOrder)
{
  EXPECT_TRUE (Root::static_type_info ().bases ().empty ());

  TypeInfo::Bases const& bases (Both::static_type_info ().bases ());
  ASSERT_EQ (2u, bases.size ());
  EXPECT_EQ (&Left::static_type_info (), &bases[0].base ());
  EXPECT_EQ (&Right::static_type_info (), &bases[1].base ());
  EXPECT_TRUE (bases[0].is_virtual ());
  EXPECT_EQ (Access::PUBLIC, bases[1].access ());
  EXPECT_EQ (2, static_cast<int> (Access::PUBLIC));
}

TEST (Introspection, ObjectReportsItsMostDerivedRecord)
{
  Both b;
  Object const& o (b);
  // Root, Left and Right set their own records first; Both's constructor body runs last, so its
  // record is the one that stays.
  EXPECT_EQ (&Both::static_type_info (), &o.type_info ());
  EXPECT_TRUE (Object::static_type_info ().bases ().empty ());
  EXPECT_TRUE (Object::static_type_info ().id () == TypeId (typeid (Object)));
}

TEST (Introspection, RecordsOrderByTheirTypeIds)
{
  std::map<TypeId, int> m;
  m[TypeId (typeid (Left))] = 1;
  // An equal key must reach the existing entry: three assignments leave 2 entries, and Left's
  // value goes from 1 to 2.
  m[TypeId (typeid (Left))] = 2;
  m[TypeId (typeid (Right))] = 3;
  EXPECT_EQ (2u, m.size ());
  EXPECT_EQ (2, m[TypeId (typeid (Left))]);

  TypeId a (typeid (Left)), b (typeid (Left));
  EXPECT_FALSE (a < b);
  EXPECT_FALSE (b < a);
}
