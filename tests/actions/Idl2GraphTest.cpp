// The graph that the IDL2 actions build: merged declarations, the edges of
// each construct, and what is left out after an error.

#include <sstream>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "FrontEnd.hpp"

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Elements.hpp"
#include "Norvane/IDL2/SemanticGraph/Enum.hpp"
#include "Norvane/IDL2/SemanticGraph/Exception.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Member.hpp"
#include "Norvane/IDL2/SemanticGraph/Module.hpp"
#include "Norvane/IDL2/SemanticGraph/Native.hpp"
#include "Norvane/IDL2/SemanticGraph/Operation.hpp"
#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/TypeId.hpp"
#include "Norvane/IDL2/SemanticGraph/Union.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueTypeMember.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;

using FrontEndTest::FrontEnd;

namespace
{
  // The kinds of the naming edges of a node, in order: D, M, A.
  std::string
  namings (SG::Nameable const& n)
  {
    // The letters follow the order of the edges on the node: a forward declaration, the definition
    // and another forward declaration give "MDM". An edge of some other kind adds no letter, so it
    // would not show in the result.
    std::string r;
    for (SG::Nameable::NamedIterator i (n.named_begin ());
         i != n.named_end ();
         ++i)
    {
      if (dynamic_cast<SG::Defines*> (*i)) r += 'D';
      else if (dynamic_cast<SG::Mentions*> (*i)) r += 'M';
      else if (dynamic_cast<SG::Aliases*> (*i)) r += 'A';
    }
    return r;
  }

  std::string
  str (SG::ScopedName const& n)
  {
    std::ostringstream os;
    os << n;
    return os.str ();
  }

  // Steps over the belongs edge to the type node itself. As a reference is returned, callers can
  // compare addresses for a declared type, or cast for a built-in one.
  SG::Type&
  type_of (SG::Instance const& i)
  {
    return i.belongs ().type ();
  }
}

TEST (Idl2Graph, DeclarationsMerge)
{
  FrontEnd fe;
  // The first opening of M holds only forward declarations and the second holds the definitions,
  // so merging has to work across the two module nodes and not just within one scope.
  fe.compile ("module M { struct S; union U; interface I; valuetype V; };\n"
              "module M { struct S { long a; }; struct S;\n"
              "  union U switch (long) { case 1: long x; };\n"
              "  interface I {}; interface I {};\n"
              "  valuetype V { public long a; };\n"
              "  exception E {}; exception E {};\n"
              "};\n");

  ASSERT_EQ ("", fe.errors);

  // Reopening a module makes a second node under the same name, and so does repeating an
  // exception. The struct, union, interface and value type below each stay one node that collects
  // naming edges.
  EXPECT_EQ (2u, fe.lookup ("::M").size ());
  EXPECT_EQ (2u, fe.lookup ("::M::E").size ());

  SG::Struct* s (fe.find<SG::Struct> ("::M::S"));
  ASSERT_TRUE (s != 0);
  // The mention from the first M, the definition from the second, then the forward declaration
  // that follows it. That late mention must not undo completeness, which the next line checks.
  EXPECT_EQ ("MDM", namings (*s));
  EXPECT_TRUE (s->complete ());

  SG::Union* u (fe.find<SG::Union> ("::M::U"));
  ASSERT_TRUE (u != 0);
  EXPECT_EQ ("MD", namings (*u));

  SG::UnconstrainedInterface* i (
    fe.find<SG::UnconstrainedInterface> ("::M::I"));
  ASSERT_TRUE (i != 0);
  // One mention and two definitions. Defining the empty interface again adds a second defining
  // edge to the same node and reports nothing.
  EXPECT_EQ ("MDD", namings (*i));

  SG::ConcreteValueType* v (fe.find<SG::ConcreteValueType> ("::M::V"));
  ASSERT_TRUE (v != 0);
  EXPECT_EQ ("MD", namings (*v));
}

TEST (Idl2Graph, TypesAndTypedefs)
{
  FrontEnd fe;
  // Q3 is declared twice on purpose: first as a long, then as the first declarator of a sequence
  // typedef whose second declarator, Q4, is fine. The rest of the text must come through without
  // an error.
  fe.compile ("enum Color { red, green, blue };\n"
              "native N;\n"
              "struct S { long a, b; Color c; };\n"
              "typedef S T1, T2;\n"
              "typedef T1 T3;\n"
              "typedef sequence<S> Q1, Q2;\n"
              "typedef long Q3;\n"
              "typedef sequence<long> Q3, Q4;\n"
              "typedef string<5> B1; typedef wstring<5> B2;\n"
              "union U switch (Color) { case red: S x; case green: long y; };"
              "\n");

  ASSERT_EQ ("error: invalid typedef declaration\n"
             "error: redeclaration of name Q3\n",
             fe.errors);

  SG::Enum* color (fe.find<SG::Enum> ("::Color"));
  ASSERT_TRUE (color != 0);

  // Its enumerators, then the member c.
  ASSERT_EQ (4, color->belongs_end () - color->belongs_begin ());
  // Only the first three of the four edges are visited, since the last belongs to S::c, which is a
  // member and not an enumerator. The ASSERT on the count keeps the + 3 within range.
  for (SG::Type::BelongsIterator b (color->belongs_begin ());
       b != color->belongs_begin () + 3;
       ++b)
  {
    EXPECT_TRUE (dynamic_cast<SG::Enumerator*> (&(*b)->instance ()));
  }

  // Enumerators bear no name.
  EXPECT_TRUE (fe.lookup ("::red").empty ());

  EXPECT_TRUE (fe.find<SG::Native> ("::N") != 0);

  // A typedef names the type itself.
  SG::Struct* s (fe.find<SG::Struct> ("::S"));
  ASSERT_TRUE (s != 0);
  // The definition, then one alias each for T1, T2 and T3. T3 is written in terms of T1 but still
  // lands on S, so a chain of typedefs leaves no node in between.
  EXPECT_EQ ("DAAA", namings (*s));
  EXPECT_EQ (s, fe.find<SG::Struct> ("::T3"));

  SG::Member* a (fe.find<SG::Member> ("::S::a"));
  SG::Member* c (fe.find<SG::Member> ("::S::c"));
  ASSERT_TRUE (a != 0);
  ASSERT_TRUE (c != 0);
  EXPECT_TRUE (dynamic_cast<SG::Long*> (&type_of (*a)));
  EXPECT_EQ (color, &type_of (*c));

  // A sequence is defined by its first accepted declarator.
  SG::UnboundedSequence* q1 (fe.find<SG::UnboundedSequence> ("::Q1"));
  ASSERT_TRUE (q1 != 0);
  // Both declarators share one sequence node: Q1 defines it and Q2 is an alias of it.
  EXPECT_EQ ("DA", namings (*q1));
  EXPECT_EQ (s, &q1->specialized ().argument ());
  EXPECT_EQ (q1, fe.find<SG::UnboundedSequence> ("::Q2"));

  SG::UnboundedSequence* q4 (fe.find<SG::UnboundedSequence> ("::Q4"));
  ASSERT_TRUE (q4 != 0);
  // Q3 was refused, so Q4 is the first name the sequence gets and has to define it. Had the
  // refused declarator counted as the first, this would read "A", with nothing defining the node.
  EXPECT_EQ ("D", namings (*q4));
  // The refused redeclaration leaves the earlier typedef in force, so the name still leads to
  // long.
  EXPECT_TRUE (fe.find<SG::Long> ("::Q3") != 0);

  // Bounded strings name the built-in unbounded ones.
  EXPECT_TRUE (fe.find<SG::String> ("::B1") != 0);
  EXPECT_TRUE (fe.find<SG::Wstring> ("::B2") != 0);

  SG::Union* u (fe.find<SG::Union> ("::U"));
  ASSERT_TRUE (u != 0);
  // The discriminator type hangs on the specialization edge, not on a belongs edge, which is why
  // the union adds nothing to the four counted for Color above.
  EXPECT_EQ (color, &u->specialized ().argument ());

  SG::UnionMember* x (fe.find<SG::UnionMember> ("::U::x"));
  ASSERT_TRUE (x != 0);
  EXPECT_EQ (s, &type_of (*x));
}

TEST (Idl2Graph, InterfaceContents)
{
  FrontEnd fe;
  fe.compile ("exception E {}; exception F {};\n"
              "abstract interface A {};\n"
              "interface B {};\n"
              "interface I : A, B\n"
              "{\n"
              "  string get (in short a, out long b, inout string c)\n"
              "    raises (E, F, E);\n"
              "  oneway void ping ();\n"
              "  oneway long bad (in long n, out long m);\n"
              "  readonly attribute long ra, rb;\n"
              "  readonly attribute long rc raises (E);\n"
              "  attribute string s getraises (E) setraises (F, E);\n"
              "  readonly attribute X none raises (E);\n"
              "};\n");

  // Operation bad gives two of the three errors, one for its result and one for its out parameter.
  // So a wrong result doesn't stop the check of the parameters, and the declarations after it are
  // still handled.
  ASSERT_EQ ("error: invalid operation declaration\n"
             "oneway operation should have void as a return type\n"
             "error: invalid parameter declaration\n"
             "parameter of oneway operation should have 'in' direction\n"
             "error: invalid attribute declaration\n"
             "no type with name 'X' visible from scope '::I'\n",
             fe.errors);

  SG::Interface* i (fe.find<SG::Interface> ("::I"));
  ASSERT_TRUE (i != 0);
  ASSERT_EQ (2, i->inherits_end () - i->inherits_begin ());
  EXPECT_EQ (fe.find<SG::Interface> ("::A"),
             &(*i->inherits_begin ())->inheritee ());
  // Each inherits edge counts as an extends edge too: A and B make two here.
  EXPECT_EQ (2, i->extends_end () - i->extends_begin ());

  SG::TwoWayOperation* get (fe.find<SG::TwoWayOperation> ("::I::get"));
  ASSERT_TRUE (get != 0);
  EXPECT_TRUE (dynamic_cast<SG::String*> (&get->returns ().type ()));

  ASSERT_EQ (3, get->receives_end () - get->receives_begin ());
  SG::Parameter& pa ((*get->receives_begin ())->parameter ());
  SG::Parameter& pb ((*(get->receives_begin () + 1))->parameter ());
  SG::Parameter& pc ((*(get->receives_begin () + 2))->parameter ());
  EXPECT_EQ ("a", pa.name ());
  EXPECT_TRUE (dynamic_cast<SG::InParameter*> (&pa));
  EXPECT_TRUE (dynamic_cast<SG::Short*> (&type_of (pa)));
  EXPECT_TRUE (dynamic_cast<SG::OutParameter*> (&pb));
  EXPECT_TRUE (dynamic_cast<SG::InOutParameter*> (&pc));

  // The raises list is kept as written, repeats included: E, F, E makes three edges, with F at
  // index 1.
  ASSERT_EQ (3, get->raises_end () - get->raises_begin ());
  EXPECT_EQ (fe.find<SG::Exception> ("::F"),
             &(*(get->raises_begin () + 1))->exception ());

  EXPECT_TRUE (fe.find<SG::OneWayOperation> ("::I::ping") != 0);

  // A oneway operation with a bad result is still defined, without a
  // result; its out parameter is left out, the in one kept.
  SG::OneWayOperation* bad (fe.find<SG::OneWayOperation> ("::I::bad"));
  ASSERT_TRUE (bad != 0);
  // With the result refused no returns edge is attached, and asking for it throws. Code that walks
  // operations after an error has to allow for this.
  EXPECT_THROW (bad->returns (), SG::NotAttached);
  ASSERT_EQ (1, bad->receives_end () - bad->receives_begin ());
  EXPECT_EQ ("n", (*bad->receives_begin ())->parameter ().name ());

  SG::ReadAttribute* ra (fe.find<SG::ReadAttribute> ("::I::ra"));
  SG::ReadAttribute* rc (fe.find<SG::ReadAttribute> ("::I::rc"));
  ASSERT_TRUE (ra != 0);
  ASSERT_TRUE (rc != 0);
  EXPECT_TRUE (fe.find<SG::ReadAttribute> ("::I::rb") != 0);
  // Finding a read attribute doesn't by itself show that it can't be written, so the cast checks
  // that the same node has no write side.
  EXPECT_FALSE (dynamic_cast<SG::WriteAttribute*> (ra));
  EXPECT_EQ (0, ra->get_raises_end () - ra->get_raises_begin ());
  EXPECT_EQ (1, rc->get_raises_end () - rc->get_raises_begin ());

  SG::ReadWriteAttribute* s (fe.find<SG::ReadWriteAttribute> ("::I::s"));
  ASSERT_TRUE (s != 0);
  // The get and set lists are separate and keep their own order: one exception for get, two for
  // set with F in front.
  EXPECT_EQ (1, s->get_raises_end () - s->get_raises_begin ());
  ASSERT_EQ (2, s->set_raises_end () - s->set_raises_begin ());
  EXPECT_EQ (fe.find<SG::Exception> ("::F"),
             &(*s->set_raises_begin ())->exception ());

  // A failed type leaves the attribute out, raises list and all.
  EXPECT_TRUE (fe.lookup ("::I::none").empty ());
}

TEST (Idl2Graph, ValueTypeContents)
{
  FrontEnd fe;
  fe.compile ("exception E {};\n"
              "interface I {};\n"
              "abstract valuetype A {};\n"
              "valuetype C { public long x; };\n"
              "valuetype V : C, A supports I\n"
              "{\n"
              "  public long a, b;\n"
              "  private string c;\n"
              "  factory create (in long n, in X bad, in string m) "
              "raises (E);\n"
              "};\n");

  // Only the parameter bad is refused. The factory around it, its other parameters and its raises
  // list are checked below to have survived.
  ASSERT_EQ ("error: invalid parameter declaration\n"
             "no type with name 'X' visible from scope '::V'\n",
             fe.errors);

  SG::ConcreteValueType* v (fe.find<SG::ConcreteValueType> ("::V"));
  ASSERT_TRUE (v != 0);
  // Both bases go into one inherits list in the order written, the concrete C before the abstract
  // A, while the supported interface has a list of its own.
  ASSERT_EQ (2, v->inherits_end () - v->inherits_begin ());
  EXPECT_EQ (fe.find<SG::ValueType> ("::C"),
             &(*v->inherits_begin ())->inheritee ());
  ASSERT_EQ (1, v->supports_end () - v->supports_begin ());
  EXPECT_EQ (fe.find<SG::Interface> ("::I"),
             &(*v->supports_begin ())->supportee ());
  EXPECT_EQ (3, v->extends_end () - v->extends_begin ());

  EXPECT_TRUE (fe.find<SG::ValueTypePublicMember> ("::V::b") != 0);
  EXPECT_TRUE (fe.find<SG::ValueTypePrivateMember> ("::V::c") != 0);

  SG::ValueTypeFactory* f (fe.find<SG::ValueTypeFactory> ("::V::create"));
  ASSERT_TRUE (f != 0);
  // The source writes no result for a factory; the action attaches the enclosing value type as the
  // one returned.
  EXPECT_EQ (v, &f->returns ().type ());
  // The refused parameter leaves no gap: of n, bad and m, the first and last remain, so m moves up
  // to index 1.
  ASSERT_EQ (2, f->receives_end () - f->receives_begin ());
  EXPECT_EQ ("n", (*f->receives_begin ())->parameter ().name ());
  EXPECT_EQ ("m", (*(f->receives_begin () + 1))->parameter ().name ());
  EXPECT_EQ (1, f->raises_end () - f->raises_begin ());
}

TEST (Idl2Graph, TypeIdAndPrefix)
{
  FrontEnd fe;
  fe.compile ("module M { interface I {}; };\n"
              "module M { module N {\n"
              "  typeid I \"IDL:x/I:1.0\";\n"
              "  typeid M \"IDL:x/M:1.0\";\n"
              "  typeprefix ::M \"x.org\";\n"
              "}; };\n");

  ASSERT_EQ ("", fe.errors);

  SG::NameableSet ids (fe.lookup ("::M::N::typeid"));
  ASSERT_EQ (2u, ids.size ());

  // In the order written, under the one name.
  SG::Scope* n (fe.find<SG::Scope> ("::M::N"));
  ASSERT_TRUE (n != 0);
  // The names range gives a pair of iterators over the edges that bear this name. The size check
  // after it must stay fatal, as r.first + 1 is dereferenced below.
  SG::Scope::NamesRange r (n->names (SG::SimpleName ("typeid")));
  ASSERT_EQ (2, r.second - r.first);

  // These casts are to references, so a node of another kind throws and fails the test instead of
  // giving a null to check.
  SG::TypeId& first (dynamic_cast<SG::TypeId&> ((*r.first)->named ()));
  SG::TypeId& second (
    dynamic_cast<SG::TypeId&> ((*(r.first + 1))->named ()));
  EXPECT_EQ ("::M::I", str (first.declaration ()));
  EXPECT_EQ ("IDL:x/I:1.0", first.id ().literal ());
  EXPECT_EQ ("::M", str (second.declaration ()));

  SG::TypePrefix* p (fe.find<SG::TypePrefix> ("::M::N::typeprefix"));
  ASSERT_TRUE (p != 0);
  EXPECT_EQ ("::M", str (p->declaration ()));
  EXPECT_EQ ("x.org", p->prefix ().literal ());
}
