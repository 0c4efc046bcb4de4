/*
 * Checks what graph nodes answer from the edges attached to them so far. The Complete tests build
 * nodes through a TranslationUnit, ask complete () and, where edges matter, attach more and ask
 * again, so an answer has to come from the present graph. Structs, unions and exceptions wait for
 * a Defines edge, while a sequence passes the question on to its element type. The Kinds tests
 * cover accessors that depend on an edge's type and the casts between attribute kinds.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "GraphSupport.hpp"

using namespace GraphTest;

TEST (Complete, ConstructedTypesOnceDefined)
{
  Unit u;

  Struct& s (u.mention<Struct> (u.root, "S"));
  Union& un (u.mention<Union> (u.root, "U"));
  Exception& x (u.tu.new_node<Exception> ());

  // Two ways to be incomplete: s and un have only a Mentions edge, x has no edge at all.
  EXPECT_FALSE (s.complete ());
  EXPECT_FALSE (un.complete ());
  EXPECT_FALSE (x.complete ());

  // The same nodes are defined here, not new ones, so references taken while a type was only
  // mentioned see it become complete.
  u.tu.new_edge<Defines> (u.root, s, "S");
  u.tu.new_edge<Defines> (u.root, un, "U");
  u.tu.new_edge<Defines> (u.root, x, "X");

  EXPECT_TRUE (s.complete ());
  EXPECT_TRUE (un.complete ());
  EXPECT_TRUE (x.complete ());

  // An alias defines nothing.
  Struct& t (u.tu.new_node<Struct> ());
  u.tu.new_edge<Aliases> (u.root, t, SimpleName ("T"));
  EXPECT_FALSE (t.complete ());
}

TEST (Complete, KindsThatAreAlwaysComplete)
{
  Unit u;
  TranslationUnit& g (u.tu);

  // Forward declarations of these are complete too.
  Type* const types[] = {
    &g.new_node<Enum> (),
    &g.new_node<Native> (),
    &u.mention<UnconstrainedInterface> (u.root, "I"),
    &u.mention<LocalInterface> (u.root, "L"),
    &u.mention<AbstractInterface> (u.root, "A"),
    &u.mention<ConcreteValueType> (u.root, "V"),
    &u.mention<AbstractValueType> (u.root, "W"),
    &u.mention<ConcreteEventType> (u.root, "E"),
    &u.mention<AbstractEventType> (u.root, "F"),
    &u.mention<Component> (u.root, "C"),
    &g.new_node<Home> (),
    &g.new_node<HomeExecutor> (),
    &g.new_node<ComponentExecutor> (),
    &g.new_node<Object> (),
    &g.new_node<ValueBase> (),
    &g.new_node<Any> (),
    &g.new_node<Boolean> (),
    &g.new_node<Char> (),
    &g.new_node<Double> (),
    &g.new_node<Float> (),
    &g.new_node<Long> (),
    &g.new_node<LongDouble> (),
    &g.new_node<LongLong> (),
    &g.new_node<Octet> (),
    &g.new_node<Short> (),
    &g.new_node<String> (),
    &g.new_node<UnsignedLong> (),
    &g.new_node<UnsignedLongLong> (),
    &g.new_node<UnsignedShort> (),
    &g.new_node<Void> (),
    &g.new_node<Wchar> (),
    &g.new_node<Wstring> (),
  };

  // typeid on the dereferenced pointer gives the node's dynamic type, so a failure tells which
  // kind broke.
  for (Type* t : types)
    EXPECT_TRUE (t->complete ()) << typeid (*t).name ();
}

TEST (Complete, SequencesFollowTheirInnermostElementType)
{
  Unit u;
  TranslationUnit& g (u.tu);

  Struct& s (u.mention<Struct> (u.root, "S"));
  UnboundedSequence& q1 (g.new_node<UnboundedSequence> ());
  UnboundedSequence& q2 (g.new_node<UnboundedSequence> ());
  // The chain runs q2 to q1 to s, so q2 can only answer by looking through q1.
  g.new_edge<Specialized> (q1, s);
  g.new_edge<Specialized> (q2, q1);

  EXPECT_FALSE (q1.complete ());
  EXPECT_FALSE (q2.complete ());

  g.new_edge<Defines> (u.root, s, "S");
  EXPECT_TRUE (q1.complete ());
  EXPECT_TRUE (q2.complete ());

  // Nested as deep as an input may make them.
  Type* inner (&g.new_node<Long> ());
  // At this depth a complete () that called itself once per level could run out of stack.
  for (int i (0); i < 100000; ++i)
  {
    UnboundedSequence& q (g.new_node<UnboundedSequence> ());
    g.new_edge<Specialized> (q, *inner);
    inner = &q;
  }
  // After the loop inner is the outermost sequence, 100000 Specialized edges away from the long.
  EXPECT_TRUE (inner->complete ());
}

TEST (Complete, SequencesWithoutOrAroundThemselvesAreRefused)
{
  TranslationUnit g;

  UnboundedSequence& q (g.new_node<UnboundedSequence> ());
  // With no Specialized edge there is no element type to ask, which is an exception and not a
  // plain false.
  EXPECT_THROW (q.complete (), NotAttached);
  EXPECT_THROW (q.specialized (), NotAttached);

  UnboundedSequence& r (g.new_node<UnboundedSequence> ());
  // q and r now contain each other, so no innermost element exists; the walk has to notice the
  // ring and end with false.
  g.new_edge<Specialized> (q, r);
  g.new_edge<Specialized> (r, q);
  EXPECT_FALSE (q.complete ());

  // The shortest ring: q leads straight back to itself. The answer stays false whether this edge
  // or the earlier one to r is followed.
  g.new_edge<Specialized> (q, q);
  EXPECT_FALSE (q.complete ());
}

TEST (Complete, AUnionsDiscriminatorIsItsLatestSpecialization)
{
  TranslationUnit g;
  Union& un (g.new_node<Union> ());
  Long& l (g.new_node<Long> ());
  Char& c (g.new_node<Char> ());

  g.new_edge<Specialized> (un, l);
  g.new_edge<Specialized> (un, c);
  // Comparing addresses shows that the discriminator is the very node c, given by the second edge,
  // and not l from the first.
  EXPECT_EQ (&c, &un.specialized ().argument ());
}

TEST (Kinds, OperationResultAndMemberAccess)
{
  TranslationUnit g;
  TwoWayOperation& op (g.new_node<TwoWayOperation> ());
  Void& v (g.new_node<Void> ());

  EXPECT_THROW (op.returns (), NotAttached);
  EXPECT_THROW (op.belongs (), NotAttached);

  // An edge is now attached, but it is a Belongs and not a Returns, so the failure changes from
  // NotAttached to a bad cast.
  g.new_edge<Belongs> (op, v);
  EXPECT_THROW (op.returns (), std::bad_cast);

  // The later Returns edge takes over from the Belongs, and returns () succeeds.
  Returns& r (g.new_edge<Returns> (op, v));
  EXPECT_EQ (&r, &op.returns ());

  // The access value comes with the node's kind; no edge is needed to ask for it.
  EXPECT_EQ (0, g.new_node<ValueTypePublicMember> ().access ());
  EXPECT_EQ (1, g.new_node<ValueTypePrivateMember> ().access ());
}

TEST (Kinds, AReadWriteAttributeIsEveryAttributeKind)
{
  TranslationUnit g;
  // Both are held as Node so that the casts below start at the base and are decided at run time.
  Node& rw (g.new_node<ReadWriteAttribute> ());
  Node& ro (g.new_node<ReadAttribute> ());

  EXPECT_NE (nullptr, dynamic_cast<ReadAttribute*> (&rw));
  EXPECT_NE (nullptr, dynamic_cast<WriteAttribute*> (&rw));
  EXPECT_NE (nullptr, dynamic_cast<Attribute*> (&rw));
  EXPECT_EQ (nullptr, dynamic_cast<WriteAttribute*> (&ro));
  EXPECT_EQ (nullptr, dynamic_cast<ReadWriteAttribute*> (&ro));
}
