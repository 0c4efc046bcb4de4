// Event types and homes.

#include <gtest/gtest.h>

#include "ParserSupport.hpp"

using namespace ParserTest;

// The log tells four forms apart: concrete or abstract by the prefix, and fwd or def by whether
// ";" or a body follows. Homes have one begin call only.
TEST (EventTypeHomeGrammar, WellFormedCallLogs)
{
  // Factory and finder parameters are logged as type and name without a direction, since "in" is
  // the only one allowed. The "," between parameters may be left out: "in long a in long b" gives
  // the same two calls as the form with it. Each name in a raises list gives a call of its own. A
  // home takes its clauses in the order base, supports, manages.
  Case const cases[] = {
    {"eventtype E;", "EventType.begin_concrete_fwd(E) EventType.end", ""},
    {"eventtype E : A, B supports I, J { };",
     "EventType.begin_concrete_def(E) EventType.inherits(A) "
     "EventType.inherits(B) EventType.supports(I) EventType.supports(J) "
     "EventType.open_scope EventType.close_scope EventType.end",
     ""},
    {"eventtype E supports M::I { };",
     "EventType.begin_concrete_def(E) EventType.supports(M::I) "
     "EventType.open_scope EventType.close_scope EventType.end",
     ""},
    {"abstract eventtype E : A { public long x; "
     "factory create (in long a, in long b) raises (X, Y); "
     "factory f (in long a in long b); };",
     "EventType.begin_abstract_def(E) EventType.inherits(A) "
     "EventType.open_scope ValueTypeMember.begin_public "
     "ValueTypeMember.type(long) ValueTypeMember.name(x) "
     "ValueTypeMember.end EventTypeFactory.name(create) "
     "EventTypeFactory.parameter(long,a) EventTypeFactory.parameter(long,b) "
     "EventTypeFactory.raises(X) EventTypeFactory.raises(Y) "
     "EventTypeFactory.name(f) EventTypeFactory.parameter(long,a) "
     "EventTypeFactory.parameter(long,b) EventType.close_scope "
     "EventType.end",
     ""},
    {"abstract eventtype E supports I { };",
     "EventType.begin_abstract_def(E) EventType.supports(I) "
     "EventType.open_scope EventType.close_scope EventType.end",
     ""},
    {"home H : B supports I manages C { factory make (in long k); "
     "finder find (in long k) raises (E); };",
     "Home.begin(H) Home.inherits(B) Home.supports(I) Home.manages(C) "
     "Home.open_scope HomeFactory.name(make) "
     "HomeFactory.parameter(long,k) HomeFinder.name(find) "
     "HomeFinder.parameter(long,k) HomeFinder.raises(E) Home.close_scope "
     "Home.end",
     ""},
    {"home H manages M::C { attribute long a; void f (); };",
     "Home.begin(H) Home.manages(M::C) Home.open_scope Attribute.begin_rw "
     "Attribute.type(long) Attribute.name(a) Attribute.end "
     "Operation.two_way Operation.type(void) Operation.name(f) "
     "Home.close_scope Home.end",
     ""},
  };

  check_cidl (cases);
}

// As with components, calls made before the failure stay in the log and the error names the
// keyword the declaration began with.
TEST (EventTypeHomeGrammar, NoMatch)
{
  // Home.begin is called once the name is read, so even "home H;" logs it, though a home has no
  // forward form and needs "manages" and a body. An event type waits for what follows the name, so
  // "eventtype M::E;" logs nothing. Clause order counts: with "supports I : B" the log ends after
  // supports(I). A raises list needs at least one name: "raises ()" fails after parameter(long,a)
  // is logged. A home has one base, so "A, B" stops after inherits(A).
  Case const cases[] = {
    {"eventtype E : { };", "EventType.begin_concrete_def(E)",
     "x.idl:1: before 'eventtype': declaration expected\n"},
    {"eventtype E supports I : B { };",
     "EventType.begin_concrete_def(E) EventType.supports(I)",
     "x.idl:1: before 'eventtype': declaration expected\n"},
    {"eventtype M::E;", "",
     "x.idl:1: before 'eventtype': declaration expected\n"},
    {"eventtype E { factory f (out long a); };",
     "EventType.begin_concrete_def(E) EventType.open_scope "
     "EventTypeFactory.name(f)",
     "x.idl:1: before 'eventtype': declaration expected\n"},
    {"eventtype E { factory f (in long a) raises (); };",
     "EventType.begin_concrete_def(E) EventType.open_scope "
     "EventTypeFactory.name(f) EventTypeFactory.parameter(long,a)",
     "x.idl:1: before 'eventtype': declaration expected\n"},
    {"home H;", "Home.begin(H)",
     "x.idl:1: before 'home': declaration expected\n"},
    {"home H { };", "Home.begin(H)",
     "x.idl:1: before 'home': declaration expected\n"},
    {"home H : A, B manages C { };", "Home.begin(H) Home.inherits(A)",
     "x.idl:1: before 'home': declaration expected\n"},
    {"home H manages C;", "Home.begin(H) Home.manages(C)",
     "x.idl:1: before 'home': declaration expected\n"},
    {"home H supports I : B manages C { };",
     "Home.begin(H) Home.supports(I)",
     "x.idl:1: before 'home': declaration expected\n"},
    // A home body holds no state members.
    {"home H manages C { public long x; };",
     "Home.begin(H) Home.manages(C) Home.open_scope",
     "x.idl:1: before 'home': declaration expected\n"},
  };

  check_cidl (cases);
}
