/*
 * Prints the small pieces that executor interfaces are made of: mangled names, type names,
 * attributes and parameters. The hooks write fragments in the order in which the traversal calls
 * them, and the type of an attribute or parameter falls between its pre and name hooks through an
 * edge that the owner has wired.
 */
#include "ExecutorMapping/Names.hpp"

#include "Norvane/IDL2/SemanticGraph/Name.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;

namespace ExecutorMapping
{
  // NameMangler
  //
  NameMangler::
  NameMangler (Context& c,
               std::ostream& o,
               std::string const& prefix,
               std::string const& suffix)
      : ctx (c), os (o), prefix_ (prefix), suffix_ (suffix)
  {
  }

  void NameMangler::
  traverse (SG::Nameable& n)
  {
    SG::ScopedName const name (n.scoped_name ());

    os << name.scope_name () << "::" << prefix_ << name.simple_name ()
       << suffix_;
  }


  // TypeNameEmitter
  //
  TypeNameEmitter::
  TypeNameEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o)
  {
  }

  void TypeNameEmitter::
  traverse (SG::FundamentalType& t)
  {
    // A keyword such as long cannot be qualified with a scope in IDL, so built-in types need this
    // overload beside the general one.
    os << t.name ();
  }

  void TypeNameEmitter::
  traverse (SG::Type& t)
  {
    os << t.scoped_name ();
  }


  // AttributeEmitter
  //
  AttributeEmitter::
  AttributeEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o), type_name_ (c, o)
  {
    // Wired in the body, when all members are constructed. Both raises edges end in the same
    // printer, so exceptions appear by their scoped names.
    edge_traverser (get_raises_);
    edge_traverser (set_raises_);

    get_raises_.node_traverser (type_name_);
    set_raises_.node_traverser (type_name_);
  }

  void AttributeEmitter::
  pre (SG::ReadAttribute&)
  {
    os << "readonly attribute ";
  }

  void AttributeEmitter::
  name (SG::ReadAttribute& a)
  {
    // The leading space parts the name from the type written just before: "readonly attribute ",
    // "long", " x" and ";" give "readonly attribute long x;".
    os << " " << a.name ();
  }

  void AttributeEmitter::
  get_raises_pre (SG::ReadAttribute&)
  {
    os << " raises (";
  }

  void AttributeEmitter::
  get_raises_post (SG::ReadAttribute&)
  {
    os << ")";
  }

  void AttributeEmitter::
  comma (SG::ReadAttribute&)
  {
    os << ", ";
  }

  void AttributeEmitter::
  post (SG::ReadAttribute&)
  {
    os << ";";
  }

  void AttributeEmitter::
  pre (SG::ReadWriteAttribute&)
  {
    os << "attribute ";
  }

  void AttributeEmitter::
  name (SG::ReadWriteAttribute& a)
  {
    os << " " << a.name ();
  }

  void AttributeEmitter::
  get_raises_pre (SG::ReadWriteAttribute&)
  {
    // IDL gives a writable attribute two exception lists, getraises and setraises, where a
    // read-only one has a plain raises. The comma hook below serves both lists.
    os << " getraises (";
  }

  void AttributeEmitter::
  get_raises_post (SG::ReadWriteAttribute&)
  {
    os << ")";
  }

  void AttributeEmitter::
  set_raises_pre (SG::ReadWriteAttribute&)
  {
    os << " setraises (";
  }

  void AttributeEmitter::
  set_raises_post (SG::ReadWriteAttribute&)
  {
    os << ")";
  }

  void AttributeEmitter::
  comma (SG::ReadWriteAttribute&)
  {
    os << ", ";
  }

  void AttributeEmitter::
  post (SG::ReadWriteAttribute&)
  {
    os << ";";
  }


  // ParameterEmitter
  //
  ParameterEmitter::
  ParameterEmitter (Context& c, std::ostream& o)
      : ctx (c), os (o)
  {
  }

  void ParameterEmitter::
  pre (SG::InParameter&)
  {
    // The line break comes first, so even the first parameter starts on a new line after the
    // opening parenthesis.
    os << '\n' << "in ";
  }

  void ParameterEmitter::
  pre (SG::OutParameter&)
  {
    os << '\n' << "out ";
  }

  void ParameterEmitter::
  pre (SG::InOutParameter&)
  {
    os << '\n' << "inout ";
  }

  void ParameterEmitter::
  name (SG::InParameter& p)
  {
    os << " " << p.name ();
  }

  void ParameterEmitter::
  name (SG::OutParameter& p)
  {
    os << " " << p.name ();
  }

  void ParameterEmitter::
  name (SG::InOutParameter& p)
  {
    os << " " << p.name ();
  }
}
