/*
 * Exercises a strict pointer and its counted base class by watching an object's counter and a
 * tally of destructor runs. The cases cover adoption, copying, conversion, assignment, dynamic
 * casts, dereferencing null and releasing at zero. The fixture clears the tally before each test,
 * so the counts do not depend on the order of the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "Utility/ReferenceCounting/ReferenceCounting.hpp"

using namespace Utility::ReferenceCounting;

namespace
{
  int destroyed = 0;

  class Base : public DefaultImpl<>
  {
  public:
    virtual ~Base () noexcept { ++destroyed; }

    // Exposes the working operation for the inconsistent-state case.
    bool
    release_i () const
    {
      // Lowers the counter and reports whether it reached zero; deleting the object is left to the
      // caller.
      return remove_ref_i ();
    }
  };

  class Derived : public Base {};
  class Other : public Base {};

  typedef StrictPtr<Base> BasePtr;
  typedef StrictPtr<Derived> DerivedPtr;

  class RefCountTest : public ::testing::Test
  {
  protected:
    void SetUp () override { destroyed = 0; }
  };
}

TEST_F (RefCountTest, AdoptedObjectCountsOneAndDiesWithItsPointer)
{
  {
    BasePtr p (new Base);
    EXPECT_EQ (1u, p->refcount_value ());
  }
  EXPECT_EQ (1, destroyed);
}

TEST_F (RefCountTest, CopiesShareAndReleaseWithoutDeleting)
{
  BasePtr p (new Base);
  {
    BasePtr q (p);
    EXPECT_EQ (2u, p->refcount_value ());
    DerivedPtr d (new Derived);
    // Conversion shares the Derived object, so its count is 2. Both of its pointers end with this
    // block and it dies there, while p's object merely drops from 2 to 1.
    BasePtr converted (d);
    EXPECT_EQ (2u, d->refcount_value ());
  }
  EXPECT_EQ (1u, p->refcount_value ());
  EXPECT_EQ (1, destroyed);
}

TEST_F (RefCountTest, SelfAssignmentKeepsTheLastReference)
{
  BasePtr p (new Base);
  BasePtr& alias (p);
  // With a count of 1, releasing the old reference before adding the new one would destroy the
  // object being assigned.
  p = alias;
  EXPECT_EQ (0, destroyed);
  EXPECT_EQ (1u, p->refcount_value ());

  BasePtr q (p);
  // Both pointers already share the object: one reference is added and one released, so the count
  // stays 2.
  p = q;
  EXPECT_EQ (2u, p->refcount_value ());
}

TEST_F (RefCountTest, RawAssignmentReleasesTheOldObject)
{
  BasePtr p (new Base);
  // The new object is adopted with its initial count of 1; the old one loses its last reference
  // and is destroyed.
  p = new Base;
  EXPECT_EQ (1, destroyed);
  EXPECT_EQ (1u, p->refcount_value ());
}

TEST_F (RefCountTest, StrictCastTestsTheDynamicClass)
{
  BasePtr p (new Derived);

  // The object is a Derived and no Other, so the result is null and the count must not move.
  StrictPtr<Other> wrong (strict_cast<Other> (p));
  EXPECT_FALSE (wrong != 0);
  EXPECT_EQ (1u, p->refcount_value ());

  DerivedPtr right (strict_cast<Derived> (p));
  EXPECT_TRUE (right != 0);
  EXPECT_EQ (2u, p->refcount_value ());

  BasePtr null;
  EXPECT_EQ (0, strict_cast<Derived> (null).in ());
}

TEST_F (RefCountTest, DereferencingNullThrowsNotInitialized)
{
  BasePtr p;
  try
  {
    p->refcount_value ();
    // Without this line a missing exception would let the test pass.
    FAIL () << "no exception";
  }
  catch (BasePtr::NotInitialized const& e)
  {
    EXPECT_STREQ ("Utility::ReferenceCounting::StrictPtr::operator-> : "
                  "unable to dereference NULL pointer.",
                  e.what ());
  }
}

TEST_F (RefCountTest, ReleasingAtZeroThrowsButRemoveRefSwallowsIt)
{
  Base* b (new Base);
  EXPECT_TRUE (b->release_i ()); // counter now 0, object still here

  try
  {
    b->release_i ();
    FAIL () << "no exception";
  }
  catch (Interface::Exception const& e)
  {
    EXPECT_NE (nullptr, dynamic_cast<Base::InconsistentState const*> (&e));
    EXPECT_STREQ ("Utility::ReferenceCounting::DefaultImpl::_remove_ref_i: "
                  "reference counter is zero.",
                  e.what ());
  }
  EXPECT_EQ (0u, b->refcount_value ());

  b->remove_ref (); // swallowed, deletes nothing
  EXPECT_EQ (0, destroyed);

  // No pointer owns b and remove_ref has deleted nothing, so the object has to be deleted by hand.
  delete b;
}
