// Every combination of edge kind and static end types that the semantic
// actions create, each recorded where its family says. Each call picks its
// recording overloads at compile time, so a hidden or ambiguous overload
// fails to build here and a wrong one fails a check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphSupport.hpp"

using namespace GraphTest;

namespace
{
  // Copies a range into a vector, so that one comparison covers the count, the elements and their
  // order, and a failure prints both sides.
  template <typename I>
  std::vector<typename std::iterator_traits<I>::value_type>
  seq (I begin, I end)
  {
    return std::vector<typename std::iterator_traits<I>::value_type> (begin,
                                                                      end);
  }
}

TEST (Recording, DefinesFromAScopeToEveryKindItNames)
{
  TranslationUnit g;
  // Held as a Scope on purpose: the static type of each end decides which recording overload is
  // called, and a Module reference could pick another.
  Scope& s (g.new_node<Module> ());

  // The two lists run in parallel: edges[i] is the edge that names nodes[i].
  std::vector<Names*> edges;
  std::vector<Nameable*> nodes;

// Creates a node of type KIND but passes it as a STATIC reference, so new_edge sees the type that
// the caller would hold. The braces let n and e be declared again on each use. NAME is handed over
// as written, since both std::string and SimpleName must be accepted.
#define DEFINE(STATIC, KIND, NAME)                                            \
  {                                                                           \
    STATIC& n (g.new_node<KIND> ());                                          \
    Defines& e (g.new_edge<Defines> (s, n, NAME));                            \
    nodes.push_back (&n);                                                     \
    edges.push_back (&e);                                                     \
  }

  // The numbers rise with each line, and typeid and typeprefix sort after them, so the order of
  // creation and the byte order of the names agree. No name repeats, which the lookups below rely
  // on to find exactly one node.
  DEFINE (Attribute, ReadWriteAttribute, std::string ("a01"));
  DEFINE (Component, Component, SimpleName ("a02"));
  DEFINE (ComponentExecutor, ComponentExecutor, std::string ("a03"));
  DEFINE (Composition, SessionComposition, std::string ("a04"));
  DEFINE (Consumer, Consumer, std::string ("a05"));
  DEFINE (Emitter, Emitter, std::string ("a06"));
  DEFINE (Enum, Enum, SimpleName ("a07"));
  DEFINE (EventType, ConcreteEventType, SimpleName ("a08"));
  DEFINE (EventTypeFactory, EventTypeFactory, SimpleName ("a09"));
  DEFINE (Exception, Exception, SimpleName ("a10"));
  DEFINE (Home, Home, SimpleName ("a11"));
  DEFINE (HomeExecutor, HomeExecutor, std::string ("a12"));
  DEFINE (HomeFactory, HomeFactory, SimpleName ("a13"));
  DEFINE (HomeFinder, HomeFinder, SimpleName ("a14"));
  DEFINE (Interface, LocalInterface, SimpleName ("a15"));
  DEFINE (Member, Member, SimpleName ("a16"));
  DEFINE (Module, Module, std::string ("a17"));
  DEFINE (Native, Native, SimpleName ("a18"));
  DEFINE (Operation, OneWayOperation, SimpleName ("a19"));
  DEFINE (Provider, Provider, std::string ("a20"));
  DEFINE (Publisher, Publisher, std::string ("a21"));
  DEFINE (Struct, Struct, SimpleName ("a22"));
  DEFINE (Type, UnboundedSequence, SimpleName ("a23"));
  DEFINE (Union, Union, SimpleName ("a24"));
  DEFINE (UnionMember, UnionMember, SimpleName ("a25"));
  DEFINE (User, MultiUser, std::string ("a26"));
  DEFINE (ValueType, AbstractValueType, SimpleName ("a27"));
  DEFINE (ValueTypeFactory, ValueTypeFactory, SimpleName ("a28"));
  DEFINE (ValueTypeMember, ValueTypePrivateMember, SimpleName ("a29"));

#undef DEFINE

  {
    // TypeId and TypePrefix need constructor arguments that DEFINE cannot pass, so they are
    // written out. Their names are given as plain literals, a third form that new_edge has to
    // take.
    TypeId& n (g.new_node<TypeId> (ScopedName ("::a01"),
                                   StringLiteral ("IDL:a01:1.0")));
    edges.push_back (&g.new_edge<Defines> (s, n, "typeid"));
    nodes.push_back (&n);
  }
  {
    TypePrefix& n (g.new_node<TypePrefix> (ScopedName ("::a17"),
                                           StringLiteral ("omg.org")));
    edges.push_back (&g.new_edge<Defines> (s, n, "typeprefix"));
    nodes.push_back (&n);
  }

  // 29 uses of DEFINE and the two blocks above make 31.
  ASSERT_EQ (31u, nodes.size ());
  // Checks the left end of the edges: the scope holds each of them once and nothing more.
  EXPECT_EQ (edges, seq (s.names_begin (), s.names_end ()));

  for (std::size_t i (0); i < nodes.size (); ++i)
  {
    Nameable& n (*nodes[i]);
    SCOPED_TRACE (i);

    EXPECT_TRUE (n.defined ());
    // Checks the right end: a node defined once has that edge alone in its list of names.
    EXPECT_EQ (std::vector<Names*> (1, edges[i]),
               seq (n.named_begin (), n.named_end ()));
    EXPECT_EQ (&s, &edges[i]->scope ());
    EXPECT_EQ (&n, &edges[i]->named ());
    // The node has no name of its own to compare; it reports the one on its defining edge.
    EXPECT_EQ (edges[i]->name (), n.name ());

    // Finds the node again by its own name, which ties the recording to the lookup. The size is
    // asserted before begin () is dereferenced.
    NameableSet found (s.lookup (Name (n.name ())));
    ASSERT_EQ (1u, found.size ());
    EXPECT_EQ (&n, *found.begin ());
  }
}

TEST (Recording, DefinesOfTheBuiltInTypesInTheirRoot)
{
  TranslationUnit g;
  // The types are named directly in a root, so the scoped name of each is just :: and its name, as
  // checked below.
  Root& r (g.new_node<Root> ());

  std::vector<Nameable*> nodes;

// Here the static type is the kind itself, so the overloads are picked for each built-in class and
// not for Type. The edge is not kept, because the loop reaches it through the root.
#define BUILTIN(KIND, NAME)                                                   \
  {                                                                           \
    KIND& n (g.new_node<KIND> ());                                            \
    g.new_edge<Defines> (r, n, NAME);                                         \
    nodes.push_back (&n);                                                     \
  }

  BUILTIN (Object, "Object");
  BUILTIN (ValueBase, "ValueBase");
  BUILTIN (Any, "any");
  BUILTIN (Boolean, "boolean");
  BUILTIN (Char, "char");
  BUILTIN (Double, "double");
  BUILTIN (Float, "float");
  BUILTIN (Long, "long");
  BUILTIN (LongDouble, "long double");
  BUILTIN (LongLong, "long long");
  BUILTIN (Octet, "octet");
  BUILTIN (Short, "short");
  BUILTIN (String, "string");
  BUILTIN (UnsignedLong, "unsigned long");
  BUILTIN (UnsignedLongLong, "unsigned long long");
  BUILTIN (UnsignedShort, "unsigned short");
  BUILTIN (Void, "void");
  BUILTIN (Wchar, "wchar");
  BUILTIN (Wstring, "wstring");

#undef BUILTIN

  // Must list the same names in the same order as the BUILTIN lines, as one index is used for this
  // array, for nodes and for the names of the root.
  char const* const names[] = {
    "Object", "ValueBase", "any", "boolean", "char", "double", "float",
    "long", "long double", "long long", "octet", "short", "string",
    "unsigned long", "unsigned long long", "unsigned short", "void",
    "wchar", "wstring"};

  // Asserted, since the loop indexes up to 18 without looking at the end of the range.
  ASSERT_EQ (19, r.names_end () - r.names_begin ());

  for (std::size_t i (0); i < 19; ++i)
  {
    SCOPED_TRACE (names[i]);

    EXPECT_EQ (nodes[i], &r.names_begin ()[i]->named ());
    EXPECT_EQ (names[i], nodes[i]->name ().str ());
    EXPECT_EQ (std::string ("::") + names[i], nodes[i]->scoped_name ().str ());

    // A name with blanks, such as unsigned long long, is one simple name and is looked up whole.
    NameableSet found (r.lookup (SimpleName (names[i])));
    ASSERT_EQ (1u, found.size ());
    EXPECT_EQ (nodes[i], *found.begin ());
  }

  // Three names begin with unsigned and two of them with unsigned long. The cast shows that the
  // longest one leads to its own kind and not to UnsignedLong.
  EXPECT_NE (nullptr, dynamic_cast<UnsignedLongLong*> (
                        *r.lookup (Name ("unsigned long long")).begin ()));
}

TEST (Recording, MentionsAndAliasesNameWithoutDefining)
{
  TranslationUnit g;
  Scope& s (g.new_node<Module> ());

  std::vector<Nameable*> nodes;

// Checks at the node, right after the edge is made, that the mention is recorded there as its only
// name. As with DEFINE, STATIC decides the overload and KIND the real type.
#define MENTION(STATIC, KIND, NAME)                                           \
  {                                                                           \
    STATIC& n (g.new_node<KIND> ());                                          \
    Mentions& e (g.new_edge<Mentions> (s, n, SimpleName (NAME)));             \
    EXPECT_EQ (std::vector<Names*> (1, &e),                                   \
               seq (n.named_begin (), n.named_end ()));                       \
    nodes.push_back (&n);                                                     \
  }

  MENTION (Component, Component, "C");
  MENTION (EventType, AbstractEventType, "E");
  MENTION (Interface, AbstractInterface, "I");
  MENTION (Struct, Struct, "S");
  MENTION (Union, Union, "U");
  MENTION (ValueType, ConcreteValueType, "V");

#undef MENTION

  // A mention is enough to give a node a name, which the failure message prints, but not to make
  // it defined.
  for (Nameable* n : nodes)
    EXPECT_FALSE (n->defined ()) << n->name ();

  // A typedef adds a name; the type keeps its defining one.
  Root& r (g.new_node<Root> ());
  // Long is passed as a Type, which is how a typedef would meet it, so both Defines and Aliases
  // have to work from that static type.
  Type& l (g.new_node<Long> ());
  Defines& d (g.new_edge<Defines> (r, l, "long"));
  Aliases& a (g.new_edge<Aliases> (s, l, SimpleName ("L")));

  // The node lists its names in the order they were made. Byte order would put L before long, so a
  // sorted list would fail here.
  EXPECT_EQ ((std::vector<Names*> {&d, &a}),
             seq (l.named_begin (), l.named_end ()));
  EXPECT_TRUE (l.defined ());
  // The name comes from the Defines edge. Taking the latest edge instead would give L.
  EXPECT_EQ ("long", l.name ().str ());
  EXPECT_EQ ("::long", l.scoped_name ().str ());
  // The alias works from the side of the scope: s finds the type as L, although the type calls
  // itself long.
  EXPECT_TRUE (holds (s.lookup (Name ("L")), l));

  // An alias alone leaves a node undefined.
  Type& t (g.new_node<Native> ());
  g.new_edge<Aliases> (s, t, SimpleName ("T"));
  EXPECT_FALSE (t.defined ());
}

TEST (Recording, BelongsAtTheInstanceAndInTheTypesList)
{
  TranslationUnit g;
  Type& t (g.new_node<Long> ());
  Enum& en (g.new_node<Enum> ());
  Interface& i (g.new_node<UnconstrainedInterface> ());
  EventType& ev (g.new_node<ConcreteEventType> ());

  // One list of expected edges for each of the types t, i and ev, filled in the order the edges
  // are made and compared at the end.
  std::vector<Belongs*> at_t, at_i, at_ev;

// Checks the edge from both sides: the instance holds it as its single belongs (), and the edge
// leads back to the instance and on to the type. The way back needs dynamic_cast, since Instance
// is a virtual base and static_cast cannot go down from it. The cast to Type* compares the address
// of that base part.
#define BELONGS(STATIC, KIND, TYPE, LIST)                                     \
  {                                                                           \
    STATIC& n (g.new_node<KIND> ());                                          \
    Belongs& e (g.new_edge<Belongs> (n, TYPE));                               \
    EXPECT_EQ (&e, &n.belongs ());                                            \
    EXPECT_EQ (&n, dynamic_cast<STATIC*> (&e.instance ()));                   \
    EXPECT_EQ (static_cast<Type*> (&TYPE), &e.type ());                       \
    LIST.push_back (&e);                                                      \
  }

  BELONGS (Attribute, ReadAttribute, t, at_t);
  BELONGS (Member, Member, t, at_t);
  BELONGS (UnionMember, UnionMember, t, at_t);
  BELONGS (ValueTypeMember, ValueTypePublicMember, t, at_t);
  {
    // Written out because a parameter takes its name in the constructor, which BELONGS does not
    // pass.
    Parameter& p (g.new_node<InOutParameter> (std::string ("p")));
    Belongs& e (g.new_edge<Belongs> (p, t));
    EXPECT_EQ (&e, &p.belongs ());
    at_t.push_back (&e);
  }
  BELONGS (Provider, Provider, i, at_i);
  BELONGS (User, SingleUser, i, at_i);
  BELONGS (Emitter, Emitter, ev, at_ev);
  BELONGS (Publisher, Publisher, ev, at_ev);
  BELONGS (Consumer, Consumer, ev, at_ev);

#undef BELONGS

  // Enumerators and members of the enum's type share its list, in order.
  std::vector<Belongs*> at_en;
  Enumerator& a (g.new_node<Enumerator> ());
  at_en.push_back (&g.new_edge<Belongs> (a, en));
  Member& m (g.new_node<Member> ());
  at_en.push_back (&g.new_edge<Belongs> (m, en));
  Enumerator& b (g.new_node<Enumerator> ());
  at_en.push_back (&g.new_edge<Belongs> (b, en));

  // The list of t holds five edges, four from the macro and the parameter's, in order of creation.
  EXPECT_EQ (at_t, seq (t.belongs_begin (), t.belongs_end ()));
  EXPECT_EQ (at_i, seq (i.belongs_begin (), i.belongs_end ()));
  EXPECT_EQ (at_ev, seq (ev.belongs_begin (), ev.belongs_end ()));
  EXPECT_EQ (at_en, seq (en.belongs_begin (), en.belongs_end ()));
}

TEST (Recording, OperationsAndFactoriesReturnReceiveAndRaise)
{
  TranslationUnit g;
  Type& t (g.new_node<Void> ());
  ValueType& v (g.new_node<ConcreteValueType> ());
  Component& c (g.new_node<Component> ());
  EventType& ev (g.new_node<AbstractEventType> ());
  Exception& x (g.new_node<Exception> ());

  std::vector<Belongs*> at_c;

// Runs one operation kind through its three families of edges. The result is a single edge at the
// operation, while parameters and exceptions are lists in order of creation. Raising the same
// exception twice must leave two edges, as the list records edges and does not remove repeats. The
// parameters get no type here, so they add nothing to the counts after the macro.
#define OPERATION(STATIC, KIND, RESULT)                                       \
  {                                                                           \
    STATIC& o (g.new_node<KIND> ());                                          \
    Returns& r (g.new_edge<Returns> (o, RESULT));                             \
    EXPECT_EQ (&r, &o.returns ());                                            \
    EXPECT_EQ (static_cast<Type*> (&RESULT), &o.returns ().type ());          \
                                                                              \
    Parameter& p1 (g.new_node<InParameter> (std::string ("a")));             \
    Parameter& p2 (g.new_node<InParameter> (std::string ("b")));             \
    Receives& r1 (g.new_edge<Receives> (o, p1));                              \
    Receives& r2 (g.new_edge<Receives> (o, p2));                              \
    EXPECT_EQ ((std::vector<Receives*> {&r1, &r2}),                           \
               seq (o.receives_begin (), o.receives_end ()));                 \
    EXPECT_EQ (&p2, &r2.parameter ());                                        \
    EXPECT_EQ (static_cast<Operation*> (&o), &r2.operation ());               \
                                                                              \
    Raises& x1 (g.new_edge<Raises> (o, x));                                   \
    Raises& x2 (g.new_edge<Raises> (o, x));                                   \
    EXPECT_EQ ((std::vector<Raises*> {&x1, &x2}),                             \
               seq (o.raises_begin (), o.raises_end ()));                     \
    EXPECT_EQ (&x, &x2.exception ());                                         \
  }

  // The result types differ as well as the operations, so Returns is also tried with ValueType,
  // Component and EventType at its right end.
  OPERATION (Operation, TwoWayOperation, t);
  OPERATION (ValueTypeFactory, ValueTypeFactory, v);
  OPERATION (HomeFactory, HomeFactory, c);
  OPERATION (HomeFinder, HomeFinder, c);
  OPERATION (EventTypeFactory, EventTypeFactory, ev);

#undef OPERATION

  // Returns is a kind of Belongs, so it must show up in the belongs list of the result type too.
  // The component has 2, from the factory and the finder, and the others have one each.
  EXPECT_EQ (1, t.belongs_end () - t.belongs_begin ());
  EXPECT_EQ (1, v.belongs_end () - v.belongs_begin ());
  EXPECT_EQ (2, c.belongs_end () - c.belongs_begin ());
  EXPECT_EQ (1, ev.belongs_end () - ev.belongs_begin ());
}

TEST (Recording, AttributesKeepGetAndSetRaisesApart)
{
  TranslationUnit g;
  Exception& x (g.new_node<Exception> ());
  Exception& y (g.new_node<Exception> ());

  ReadAttribute& ro (g.new_node<ReadAttribute> ());
  // The same attribute with two exceptions shows that the list keeps both and in order.
  GetRaises& r1 (g.new_edge<GetRaises> (ro, x));
  GetRaises& r2 (g.new_edge<GetRaises> (ro, y));
  EXPECT_EQ ((std::vector<GetRaises*> {&r1, &r2}),
             seq (ro.get_raises_begin (), ro.get_raises_end ()));
  EXPECT_EQ (&ro, &r1.attribute ());
  EXPECT_EQ (&y, &r2.exception ());

  ReadWriteAttribute& rw (g.new_node<ReadWriteAttribute> ());
  // Two views of one object. Passing a half as static type picks the overload of that half.
  ReadAttribute& rw_read (rw);
  WriteAttribute& rw_write (rw);
  GetRaises& g1 (g.new_edge<GetRaises> (rw_read, x));
  SetRaises& s1 (g.new_edge<SetRaises> (rw_write, y));
  // Passed as the whole attribute this time: the overload for SetRaises must be found from there
  // without ambiguity, although two bases take edges.
  SetRaises& s2 (g.new_edge<SetRaises> (rw, x));

  // Each half keeps its own list: one edge for get and two for set, with no edge appearing in
  // both.
  EXPECT_EQ (std::vector<GetRaises*> (1, &g1),
             seq (rw.get_raises_begin (), rw.get_raises_end ()));
  EXPECT_EQ ((std::vector<SetRaises*> {&s1, &s2}),
             seq (rw.set_raises_begin (), rw.set_raises_end ()));

  // One attribute part: one type for both halves.
  Long& l (g.new_node<Long> ());
  // The type is recorded through the read half and read back through the write half. This works
  // because both halves share one virtual Attribute part; with two parts the write half would know
  // nothing of b.
  Belongs& b (g.new_edge<Belongs> (rw_read, l));
  EXPECT_EQ (&b, &rw_write.belongs ());
}

TEST (Recording, ExtendsInheritsAndSupports)
{
  TranslationUnit g;
  // The references have the general types, with a different concrete kind behind each, so the
  // overloads are chosen for Interface and ValueType.
  Interface& i1 (g.new_node<UnconstrainedInterface> ());
  Interface& i2 (g.new_node<AbstractInterface> ());
  ValueType& v1 (g.new_node<ConcreteValueType> ());
  ValueType& v2 (g.new_node<AbstractValueType> ());
  Home& h1 (g.new_node<Home> ());
  Home& h2 (g.new_node<Home> ());
  Component& c1 (g.new_node<Component> ());
  Component& c2 (g.new_node<Component> ());
  EventType& ev (g.new_node<ConcreteEventType> ());

  // Extends: every pair the actions make.
  Extends& e1 (g.new_edge<Extends> (i1, i2));
  Extends& e2 (g.new_edge<Extends> (v1, i1));
  Extends& e3 (g.new_edge<Extends> (v1, v2));
  Extends& e4 (g.new_edge<Extends> (h1, i1));
  Extends& e5 (g.new_edge<Extends> (h1, h2));
  Extends& e6 (g.new_edge<Extends> (c1, i1));
  Extends& e7 (g.new_edge<Extends> (c1, c2));
  Extends& e8 (g.new_edge<Extends> (ev, i1));
  Extends& e9 (g.new_edge<Extends> (ev, v1));

  // Extends is recorded at the extender, the left end, and only there. In each list the edges keep
  // the order in which they were made, whatever the kind of the extendee.
  EXPECT_EQ (std::vector<Extends*> (1, &e1),
             seq (i1.extends_begin (), i1.extends_end ()));
  EXPECT_EQ ((std::vector<Extends*> {&e2, &e3}),
             seq (v1.extends_begin (), v1.extends_end ()));
  EXPECT_EQ ((std::vector<Extends*> {&e4, &e5}),
             seq (h1.extends_begin (), h1.extends_end ()));
  EXPECT_EQ ((std::vector<Extends*> {&e6, &e7}),
             seq (c1.extends_begin (), c1.extends_end ()));
  // An event type uses the list it has from ValueType, and that list is separate from the one of
  // v1, though both were extended above.
  EXPECT_EQ ((std::vector<Extends*> {&e8, &e9}),
             seq (ev.extends_begin (), ev.extends_end ()));
  // Both ends are seen as scopes, the part that takes part in name lookup. Inherits and Supports
  // below see theirs as types.
  EXPECT_EQ (static_cast<Scope*> (&v1), &e9.extendee ());
  EXPECT_EQ (static_cast<Scope*> (&ev), &e9.extender ());

  // Inherits.
  Inherits& n1 (g.new_edge<Inherits> (i1, i2));
  Inherits& n2 (g.new_edge<Inherits> (v1, v2));
  Inherits& n3 (g.new_edge<Inherits> (h1, h2));
  Inherits& n4 (g.new_edge<Inherits> (c1, c2));
  Inherits& n5 (g.new_edge<Inherits> (ev, v1));

  EXPECT_EQ (std::vector<Inherits*> (1, &n1),
             seq (i1.inherits_begin (), i1.inherits_end ()));
  EXPECT_EQ (std::vector<Inherits*> (1, &n2),
             seq (v1.inherits_begin (), v1.inherits_end ()));
  // A home or a component holds at most one Inherits edge and gives a pointer to it, while
  // interfaces and value types give a range.
  EXPECT_EQ (&n3, h1.inherits ());
  EXPECT_EQ (&n4, c1.inherits ());
  EXPECT_EQ (std::vector<Inherits*> (1, &n5),
             seq (ev.inherits_begin (), ev.inherits_end ()));
  EXPECT_EQ (static_cast<Type*> (&c2), &n4.inheritee ());
  EXPECT_EQ (static_cast<Type*> (&c1), &n4.inheritor ());

  // Supports.
  Supports& s1 (g.new_edge<Supports> (v1, i1));
  Supports& s2 (g.new_edge<Supports> (h1, i1));
  Supports& s3 (g.new_edge<Supports> (c1, i1));
  // A second interface for the same component: unlike its base, what it supports is a list.
  Supports& s4 (g.new_edge<Supports> (c1, i2));
  Supports& s5 (g.new_edge<Supports> (ev, i2));

  EXPECT_EQ (std::vector<Supports*> (1, &s1),
             seq (v1.supports_begin (), v1.supports_end ()));
  EXPECT_EQ (std::vector<Supports*> (1, &s2),
             seq (h1.supports_begin (), h1.supports_end ()));
  EXPECT_EQ ((std::vector<Supports*> {&s3, &s4}),
             seq (c1.supports_begin (), c1.supports_end ()));
  EXPECT_EQ (std::vector<Supports*> (1, &s5),
             seq (ev.supports_begin (), ev.supports_end ()));
  // The supportee is an interface here, but the edge gives it as a Type, so the addresses are
  // compared at that part.
  EXPECT_EQ (static_cast<Type*> (&i2), &s4.supportee ());
  EXPECT_EQ (static_cast<Type*> (&c1), &s4.supporter ());

  // The right ends keep nothing.
  EXPECT_EQ (i2.inherits_begin (), i2.inherits_end ());
  EXPECT_EQ (i2.extends_begin (), i2.extends_end ());
  EXPECT_EQ (v2.inherits_begin (), v2.inherits_end ());
  // With no base, the kinds that hold a single edge give a null pointer where the others give an
  // empty range. Callers have to test for it before they follow the edge.
  EXPECT_EQ (nullptr, h2.inherits ());
  EXPECT_EQ (nullptr, c2.inherits ());
  EXPECT_EQ (c2.supports_begin (), c2.supports_end ());
}

TEST (Recording, SpecializedContainsManagesAndImplements)
{
  TranslationUnit g;

  // Specialized.
  Type& l (g.new_node<Long> ());
  UnboundedSequence& q (g.new_node<UnboundedSequence> ());
  Union& u (g.new_node<Union> ());
  // A sequence and a union use the same argument type. Each keeps its own edge, so the second must
  // not replace the first.
  Specialized& sq (g.new_edge<Specialized> (q, l));
  Specialized& su (g.new_edge<Specialized> (u, l));
  EXPECT_EQ (&sq, &q.specialized ());
  EXPECT_EQ (&su, &u.specialized ());
  // For a union the argument is the type of its discriminator, for a sequence that of its
  // elements; the edge treats both alike.
  EXPECT_EQ (&l, &su.argument ());
  EXPECT_EQ (static_cast<TypeTemplateSpecialization*> (&u),
             &su.specialization ());

  // Contains kinds.
  TranslationRegion& builtin (g.new_node<TranslationRegion> ());
  TranslationRegion& principal (g.new_node<TranslationRegion> ());
  TranslationRegion& quoted (g.new_node<TranslationRegion> ());
  TranslationRegion& bracketed (g.new_node<TranslationRegion> ());
  Root& r1 (g.new_node<Root> ());
  Root& r2 (g.new_node<Root> ());

  // The unit is itself the container here, so this edge has the graph that owns it as its left
  // end.
  Contains& c1 (g.new_edge<ContainsImplied> (g, builtin, ".fundamental"));
  Contains& c2 (g.new_edge<ContainsPrincipal> (g, principal));
  Contains& c3 (g.new_edge<ContainsRoot> (principal, r1));
  // Kept under its own type, unlike the plain Contains references around it, because file () is
  // read below.
  QuoteIncludes& c4 (g.new_edge<QuoteIncludes> (
                       principal, quoted, boost::filesystem::path ("a.idl")));
  Contains& c5 (g.new_edge<ContainsRoot> (principal, r2));
  BracketIncludes& c6 (g.new_edge<BracketIncludes> (
                         principal, bracketed,
                         boost::filesystem::path ("sys/b.idl")));

  EXPECT_EQ ((std::vector<Contains*> {&c1, &c2}),
             seq (g.contains_begin (), g.contains_end ()));
  // Roots and includes share one list and stay in the order they were made, so the place of an
  // include between two roots is not lost.
  EXPECT_EQ ((std::vector<Contains*> {&c3, &c4, &c5, &c6}),
             seq (principal.contains_begin (), principal.contains_end ()));
  // A region that is included does not record by whom; the edge is known at the including region.
  EXPECT_EQ (quoted.contains_begin (), quoted.contains_end ());
  EXPECT_EQ ("a.idl", c4.file ().string ());
  // The path comes back as it was given, with its directory, and is not reduced to the file name.
  EXPECT_EQ ("sys/b.idl", c6.file ().string ());
  EXPECT_EQ (&r2, &c5.element ());
  EXPECT_EQ (static_cast<Container*> (&principal), &c5.container ());

  // Manages and Implements.
  Home& h (g.new_node<Home> ());
  Component& c (g.new_node<Component> ());
  HomeExecutor& he (g.new_node<HomeExecutor> ());
  ComponentExecutor& ce (g.new_node<ComponentExecutor> ());

  // Before any edge is made these are null, so a fresh node can be told from one that is
  // connected.
  EXPECT_EQ (nullptr, h.manages ());
  EXPECT_EQ (nullptr, he.manages ());
  EXPECT_EQ (nullptr, he.implements ());

  // Manages joins two pairs, home with component and home executor with component executor. The
  // home executor also takes an Implements edge next, and the two must not get in each other's
  // way.
  Manages& m1 (g.new_edge<Manages> (h, c));
  Manages& m2 (g.new_edge<Manages> (he, ce));
  Implements& i1 (g.new_edge<Implements> (he, h));
  Implements& i2 (g.new_edge<Implements> (ce, c));

  EXPECT_EQ (&m1, h.manages ());
  EXPECT_EQ (&m2, he.manages ());
  EXPECT_EQ (&i1, he.implements ());
  EXPECT_EQ (&i2, ce.implements ());
  // The ends of Implements are given as types, while those of Manages are plain nodes, as the cast
  // to Node* further down shows.
  EXPECT_EQ (static_cast<Type*> (&h), &i1.implementee ());
  EXPECT_EQ (static_cast<Type*> (&he), &i1.implementer ());

  // managee () gives a general node, so what is really managed is found out by a cast at run time.
  EXPECT_EQ (&c, &dynamic_cast<Component&> (h.manages ()->managee ()));
  // A cast of a reference to the wrong kind throws, where a cast of a pointer would give null. The
  // outer cast to void just discards the value, so that compilers do not warn about an unused
  // result.
  EXPECT_THROW (static_cast<void> (
                  dynamic_cast<Home&> (h.manages ()->managee ())),
                std::bad_cast);
  EXPECT_EQ (&ce, dynamic_cast<ComponentExecutor*> (&m2.managee ()));
  EXPECT_EQ (static_cast<Node*> (&he), &m2.manager ());

  // The managed and implemented nodes keep no trace.
  EXPECT_EQ (nullptr, c.inherits ());
  EXPECT_EQ (c.supports_begin (), c.supports_end ());
  EXPECT_EQ (nullptr, h.inherits ());
}
