// Every node and edge kind: its record lists exactly the bases it should, in
// order, each public and virtual, and a freshly made element reports the
// record of its own kind. A constructor that forgot to store its record
// would make dispatch silently pick a base's traverser.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "GraphSupport.hpp"

using namespace GraphTest;

using Utility::Introspection::Access;
using Utility::Introspection::BaseInfo;
using Utility::Introspection::TypeInfo;

namespace
{
  // Makes an element of a kind that is never created by itself: the most
  // derived constructor here stores no record, so the kind's own
  // constructor is the last to do so.
  template <typename T>
  struct Bare : T
  {
  };

  // Bare does not do for Type, because complete () needs a body before an object can be made. What
  // it returns is never read here.
  struct BareType : Type
  {
    bool complete () const { return true; }
  };

  // As for BareType: the body of complete () only makes the kind constructible, and no record is
  // stored here.
  struct BareSpecialization : TypeTemplateSpecialization
  {
    bool complete () const { return true; }
  };

  // Like complete () above, access () is given a body so that an object can exist; the test never
  // reads the value.
  struct BareValueTypeMember : ValueTypeMember
  {
    int access () const { return 0; }
  };

  struct BareNames : Names
  {
    // Names has to be given a name, which the implicit constructor of Bare could not pass on. The
    // text itself does not matter for the record.
    BareNames () : Names ("n") {}
  };

  struct BareIncludes : Includes
  {
    // The path is mere text for the constructor; no such file is opened.
    BareIncludes () : Includes (boost::filesystem::path ("f.idl")) {}
  };

  struct BareParameter : Parameter
  {
    // A parameter takes its name at construction, so this base kind also needs a constructor of
    // its own.
    BareParameter () : Parameter ("p") {}
  };

  // Makes one element and returns the address of the record it reports. Records are static, one
  // per kind, so the address stays good after the element is gone and can be compared directly.
  typedef std::function<TypeInfo const* (TranslationUnit&)> Maker;

  // A kind that the graph creates.
  template <typename T>
  Maker
  node ()
  {
    // The node belongs to the graph passed in. type_info () is asked on the finished object, after
    // the last constructor that stores a record has run.
    return [] (TranslationUnit& g) { return &g.new_node<T> ().type_info (); };
  }

  template <typename T, typename A0>
  Maker
  node (A0 a0)
  {
    // The argument is captured by copy, because the maker runs after kinds () has returned and its
    // local path, text and name no longer exist.
    return [a0] (TranslationUnit& g)
    {
      return &g.new_node<T> (a0).type_info ();
    };
  }

  // For kinds whose constructor takes two arguments, such as TypeId and TypePrefix; both are
  // copied into the maker as well.
  template <typename T, typename A0, typename A1>
  Maker
  node (A0 a0, A1 a1)
  {
    return [a0, a1] (TranslationUnit& g)
    {
      return &g.new_node<T> (a0, a1).type_info ();
    };
  }

  // A kind made outside a graph: an edge, or a base kind through Bare.
  template <typename T>
  Maker
  made ()
  {
    // The element is a local and dies on return. That is harmless, since the address returned is
    // that of its kind's static record and not of the element.
    return [] (TranslationUnit&) { T e; return &e.type_info (); };
  }

  template <typename T, typename A0>
  Maker
  made (A0 a0)
  {
    // For edges that need an argument, such as the names and includes. The graph parameter stays
    // unnamed because these elements are made without one.
    return [a0] (TranslationUnit&) { T e (a0); return &e.type_info (); };
  }

  // One line of the table. The record, the C++ type and the maker all come from the same T but by
  // different ways, so each can be checked against the others.
  struct Kind
  {
    // Shown in the trace of a failure, as the same checks run for all kinds.
    char const* name;
    TypeInfo const* record;
    // The language's own idea of the type, against which the id stored in the record is compared.
    std::type_info const* id;
    // The direct bases in the order expected in the record; bases of bases do not belong here.
    std::vector<TypeInfo const*> bases;
    Maker make;
  };

// Whatever follows MAKE becomes the list of bases, and with nothing there the list is empty, as
// for Node and Edge. A comma inside MAKE must stand within parentheses, as in node<TypeId> (decl,
// text), or the rest would be taken for a base.
#define KIND(T, MAKE, ...)                                                    \
  Kind { #T, &T::static_type_info (), &typeid (T),                           \
         std::vector<TypeInfo const*> { __VA_ARGS__ }, MAKE }

// Short for the address of a kind's record, since records are compared by identity. Both macros
// are undefined again after the table because their names are so short.
#define R(T) &T::static_type_info ()

  // Builds the table anew on each call, but the record pointers in it are the same each time. A
  // kind is checked by the tests below only if it has a line here, with its bases in the order the
  // record should list them. Kinds that cannot be created by themselves go through Bare or one of
  // the structs above.
  std::vector<Kind>
  kinds ()
  {
    // These three values only satisfy constructors. The makers hold copies of them.
    boost::filesystem::path const file ("a.idl");
    StringLiteral const text ("IDL:x:1.0");
    ScopedName const decl ("::x");

    return std::vector<Kind> {
      // The core set.
      KIND (Node, made<Bare<Node> > ()),
      KIND (Edge, made<Bare<Edge> > ()),
      KIND (Nameable, made<Bare<Nameable> > (), R (Node)),
      KIND (Scope, made<Bare<Scope> > (), R (Nameable)),
      KIND (Type, made<BareType> (), R (Nameable)),
      KIND (Instance, made<Bare<Instance> > (), R (Node)),
      KIND (Container, made<Bare<Container> > (), R (Node)),
      KIND (TypeTemplateSpecialization, made<BareSpecialization> (), R (Type)),
      KIND (Names, made<BareNames> (), R (Edge)),
      KIND (Defines, made<Defines> (SimpleName ("d")), R (Names)),
      KIND (Mentions, made<Mentions> (SimpleName ("m")), R (Names)),
      KIND (Aliases, made<Aliases> (SimpleName ("a")), R (Names)),
      KIND (Extends, made<Extends> (), R (Edge)),
      KIND (Belongs, made<Belongs> (), R (Edge)),
      KIND (IsA, made<Bare<IsA> > (), R (Edge)),
      KIND (Inherits, made<Inherits> (), R (IsA)),
      KIND (Supports, made<Supports> (), R (IsA)),
      KIND (Contains, made<Bare<Contains> > (), R (Edge)),
      KIND (Specialized, made<Specialized> (), R (Edge)),

      // Translation unit, regions and roots.
      KIND (TranslationUnit, made<TranslationUnit> (), R (Container)),
      KIND (TranslationRegion, node<TranslationRegion> (), R (Container)),
      KIND (Root, node<Root> (), R (Scope)),
      KIND (ContainsPrincipal, made<ContainsPrincipal> (), R (Contains)),
      KIND (ContainsImplied, made<ContainsImplied> (std::string (".f")),
            R (Contains)),
      KIND (ContainsRoot, made<ContainsRoot> (), R (Contains)),
      KIND (Includes, made<BareIncludes> (), R (Contains)),
      KIND (QuoteIncludes, made<QuoteIncludes> (file), R (Includes)),
      KIND (BracketIncludes, made<BracketIncludes> (file), R (Includes)),

      // Interfaces and value types.
      KIND (Interface, made<Bare<Interface> > (), R (Type), R (Scope)),
      KIND (AbstractInterface, node<AbstractInterface> (), R (Interface)),
      KIND (LocalInterface, node<LocalInterface> (), R (Interface)),
      KIND (UnconstrainedInterface, node<UnconstrainedInterface> (),
            R (Interface)),
      KIND (ValueType, made<Bare<ValueType> > (), R (Type), R (Scope)),
      KIND (AbstractValueType, node<AbstractValueType> (), R (ValueType)),
      KIND (ConcreteValueType, node<ConcreteValueType> (), R (ValueType)),
      KIND (ValueTypeMember, made<BareValueTypeMember> (), R (Nameable),
            R (Instance)),
      KIND (ValueTypePublicMember, node<ValueTypePublicMember> (),
            R (ValueTypeMember)),
      KIND (ValueTypePrivateMember, node<ValueTypePrivateMember> (),
            R (ValueTypeMember)),
      KIND (ValueTypeFactory, node<ValueTypeFactory> (), R (TwoWayOperation)),

      // Constructed types, sequences, natives and modules.
      KIND (Struct, node<Struct> (), R (Type), R (Scope)),
      KIND (Exception, node<Exception> (), R (Type), R (Scope)),
      KIND (Member, node<Member> (), R (Nameable), R (Instance)),
      KIND (Union, node<Union> (), R (TypeTemplateSpecialization),
            R (Scope)),
      KIND (UnionMember, node<UnionMember> (), R (Member)),
      KIND (Selector, made<Bare<Selector> > (), R (Node)),
      KIND (DefaultSelector, made<DefaultSelector> (), R (Selector)),
      KIND (ValueSelector, made<ValueSelector> (), R (Selector), R (Instance)),
      KIND (Selects, made<Selects> (), R (Edge)),
      KIND (Enum, node<Enum> (), R (Type)),
      KIND (Enumerator, node<Enumerator> (), R (Nameable), R (Instance)),
      KIND (Sequence, made<Bare<Sequence> > (), R (TypeTemplateSpecialization)),
      KIND (UnboundedSequence, node<UnboundedSequence> (), R (Sequence)),
      KIND (Native, node<Native> (), R (Type)),
      KIND (Module, node<Module> (), R (Scope)),

      // Operations, parameters and attributes.
      KIND (Receives, made<Receives> (), R (Edge)),
      KIND (Returns, made<Returns> (), R (Belongs)),
      KIND (Raises, made<Raises> (), R (Edge)),
      KIND (Parameter, made<BareParameter> (), R (Instance)),
      KIND (InParameter, node<InParameter> (std::string ("a")), R (Parameter)),
      KIND (OutParameter, node<OutParameter> (std::string ("b")),
            R (Parameter)),
      KIND (InOutParameter, node<InOutParameter> (std::string ("c")),
            R (Parameter)),
      KIND (Operation, made<Bare<Operation> > (), R (Nameable), R (Instance)),
      KIND (OneWayOperation, node<OneWayOperation> (), R (Operation)),
      KIND (TwoWayOperation, node<TwoWayOperation> (), R (Operation)),
      KIND (Attribute, made<Bare<Attribute> > (), R (Nameable), R (Instance)),
      KIND (GetRaises, made<GetRaises> (), R (Edge)),
      KIND (ReadAttribute, node<ReadAttribute> (), R (Attribute)),
      KIND (SetRaises, made<SetRaises> (), R (Edge)),
      KIND (WriteAttribute, made<Bare<WriteAttribute> > (), R (Attribute)),
      KIND (ReadWriteAttribute, node<ReadWriteAttribute> (),
            R (ReadAttribute), R (WriteAttribute)),

      // Built-in types, type ids and type prefixes.
      KIND (FundamentalType, made<Bare<FundamentalType> > (), R (Type)),
      KIND (Object, node<Object> (), R (FundamentalType)),
      KIND (ValueBase, node<ValueBase> (), R (FundamentalType)),
      KIND (Any, node<Any> (), R (FundamentalType)),
      KIND (Boolean, node<Boolean> (), R (FundamentalType)),
      KIND (Char, node<Char> (), R (FundamentalType)),
      KIND (Double, node<Double> (), R (FundamentalType)),
      KIND (Float, node<Float> (), R (FundamentalType)),
      KIND (Long, node<Long> (), R (FundamentalType)),
      KIND (LongDouble, node<LongDouble> (), R (FundamentalType)),
      KIND (LongLong, node<LongLong> (), R (FundamentalType)),
      KIND (Octet, node<Octet> (), R (FundamentalType)),
      KIND (Short, node<Short> (), R (FundamentalType)),
      KIND (String, node<String> (), R (FundamentalType)),
      KIND (UnsignedLong, node<UnsignedLong> (), R (FundamentalType)),
      KIND (UnsignedLongLong, node<UnsignedLongLong> (), R (FundamentalType)),
      KIND (UnsignedShort, node<UnsignedShort> (), R (FundamentalType)),
      KIND (Void, node<Void> (), R (FundamentalType)),
      KIND (Wchar, node<Wchar> (), R (FundamentalType)),
      KIND (Wstring, node<Wstring> (), R (FundamentalType)),
      KIND (TypeId, node<TypeId> (decl, text), R (Nameable)),
      KIND (TypePrefix, node<TypePrefix> (decl, text), R (Nameable)),

      // The component level.
      KIND (Manages, made<Manages> (), R (Edge)),
      KIND (Component, node<Component> (), R (Type), R (Scope)),
      KIND (Provider, node<Provider> (), R (Nameable), R (Instance)),
      KIND (User, made<Bare<User> > (), R (Nameable), R (Instance)),
      KIND (SingleUser, node<SingleUser> (), R (User)),
      KIND (MultiUser, node<MultiUser> (), R (User)),
      KIND (Emitter, node<Emitter> (), R (Nameable), R (Instance)),
      KIND (Publisher, node<Publisher> (), R (Nameable), R (Instance)),
      KIND (Consumer, node<Consumer> (), R (Nameable), R (Instance)),
      KIND (Home, node<Home> (), R (Type), R (Scope)),
      KIND (HomeFactory, node<HomeFactory> (), R (TwoWayOperation)),
      KIND (HomeFinder, node<HomeFinder> (), R (TwoWayOperation)),
      KIND (EventType, made<Bare<EventType> > (), R (ValueType)),
      KIND (AbstractEventType, node<AbstractEventType> (), R (EventType),
            R (AbstractValueType)),
      KIND (ConcreteEventType, node<ConcreteEventType> (), R (EventType),
            R (ConcreteValueType)),
      KIND (EventTypeFactory, node<EventTypeFactory> (),
            R (ValueTypeFactory)),

      // The composition level.
      KIND (Composition, made<Bare<Composition> > (), R (Scope)),
      KIND (EntityComposition, node<EntityComposition> (), R (Composition)),
      KIND (ProcessComposition, node<ProcessComposition> (), R (Composition)),
      KIND (ServiceComposition, node<ServiceComposition> (), R (Composition)),
      KIND (SessionComposition, node<SessionComposition> (), R (Composition)),
      KIND (Executor, made<Bare<Executor> > (), R (Type)),
      KIND (HomeExecutor, node<HomeExecutor> (), R (Executor)),
      KIND (ComponentExecutor, node<ComponentExecutor> (), R (Executor)),
      KIND (Implements, made<Implements> (), R (Edge)),
    };
  }

#undef R
#undef KIND
}

TEST (Records, ListTheirBasesInOrderAndElementsReportTheirOwn)
{
  // Holds every node that the makers create, and so has to outlive the loop.
  TranslationUnit g;
  std::vector<Kind> const all (kinds ());

  for (Kind const& k : all)
  {
    SCOPED_TRACE (k.name);

    // The qualified name is needed, as plain TypeId is a node kind in this file. This check
    // catches a record that was set up with the wrong C++ type.
    EXPECT_TRUE (k.record->id () ==
                 Utility::Introspection::TypeId (*k.id));

    TypeInfo::Bases const& bases (k.record->bases ());
    // Asserted, because the loop below uses one index for both lists. A wrong count ends the whole
    // test, so the kinds further down are then not checked.
    ASSERT_EQ (k.bases.size (), bases.size ());

    for (std::size_t i (0); i < bases.size (); ++i)
    {
      // Compares addresses, so a record with equal content but of another kind would not pass.
      EXPECT_EQ (k.bases[i], &bases[i].base ()) << "base " << i;
      // Virtual bases keep shared parts single: ReadWriteAttribute reaches Attribute through both
      // ReadAttribute and WriteAttribute and must hold it once.
      EXPECT_TRUE (bases[i].is_virtual ()) << "base " << i;
      EXPECT_EQ (Access::PUBLIC, bases[i].access ()) << "base " << i;
    }

    // The element is asked through its own type_info (), so a constructor that left a base's
    // record in place gives a different address here. For a kind made through Bare, its own
    // constructor was the last to store one.
    EXPECT_EQ (k.record, k.make (g));
  }
}

// A kind that declared no static_type_info () of its own would silently use the one of its base,
// and two lines of the table would then hold the same address.
TEST (Records, AreDistinctPerKind)
{
  std::vector<Kind> const all (kinds ());

  for (std::size_t i (0); i < all.size (); ++i)
    for (std::size_t j (i + 1); j < all.size (); ++j)
      EXPECT_NE (all[i].record, all[j].record)
        << all[i].name << " and " << all[j].name;
}

TEST (Records, RootsListNoBaseAndObjectIsNeverListed)
{
  // Node and Edge are where the two hierarchies begin, and their records must say so with an empty
  // list.
  EXPECT_TRUE (Node::static_type_info ().bases ().empty ());
  EXPECT_TRUE (Edge::static_type_info ().bases ().empty ());

  // The loop keeps the temporary table alive until it ends. The Object meant below is the
  // introspection root class, not the IDL node kind, hence its full name.
  for (Kind const& k : kinds ())
    for (BaseInfo const& b : k.record->bases ())
      EXPECT_NE (&Utility::Introspection::Object::static_type_info (),
                 &b.base ()) << k.name;
}
