/*
 * Writes the C++ text that depends on an IDL type: return and parameter types, null returns,
 * exception checks, initialisers, and the code that moves an attribute's value out of an Any. The
 * base emitter registers itself for 28 kinds of type and writes nothing for them; each derived
 * emitter overrides the kinds it has text for, and walking an edge to a type picks the override.
 * Structs and unions are the kinds whose text can depend on length, so the size-type pass must
 * have run before those emitters meet one. The last emitter combines two others to write one
 * configuration block per attribute.
 */
#include "TypeNameEmitter.hpp"

#include "CxxName.hpp"
#include "Literals.hpp"

namespace SG = Norvane::IDL2::SemanticGraph;
namespace IDL3SG = Norvane::IDL3::SemanticGraph;

namespace
{
  // SizeTypeCalculator.cpp stores the flag under this same table entry. Both files must keep the
  // same index, or the lookup below will not find what that pass stored.
  char const* const VARIABLE_SIZE = StringLiterals::STRS[35];
  // EXTRACT_VAL names the generated local that receives the value from the Any.
  // ExtractedTypeDeclEmitter declares it, AssignFromExtractedEmitter reads it and
  // SetAttributeDelegationEmitter extracts into it, so all three have to use the same constant for
  // the generated code to compile.
  char const* const EXTRACT_VAL = StringLiterals::STRS[36];
  char const* const EXTRACT_TMP = StringLiterals::STRS[37];
  char const* const UNUSED_ARG = StringLiterals::STRS[38];
  // Holds just the macro's name. Each use adds the parenthesised value and the semicolon.
  char const* const CHECK_RETURN = StringLiterals::STRS[39];

  // Written by the size-type pass; a struct or union it did not mark makes
  // the context throw, before anything is written for the type.
  bool
  variable_size (SG::Node& n)
  {
    return n.context ().get<bool> (VARIABLE_SIZE);
  }
}

// An override that writes a fixed text.
#define PENDRIC_FIXED(CLASS, KIND, TEXT) \
  void CLASS::traverse (KIND&) { os << TEXT; }

// An override that writes the type's scoped name between two texts.
#define PENDRIC_NAMED(CLASS, KIND, BEFORE, AFTER)                \
  void CLASS::traverse (KIND& n)                                 \
  {                                                              \
    os << BEFORE << CxxName::of (n.scoped_name ()) << AFTER;     \
  }


// TypeNameEmitter
//
// The family is built for every operation and attribute a generator
// prints: the 28 registrations are made at once.
TypeNameEmitter::
TypeNameEmitter (std::ostream& os_)
    : os (os_)
{
  // Only *this is registered here, and no type is visited yet, because the derived part of the
  // object does not exist during this constructor. Later visits reach the derived overrides
  // through virtual dispatch. This list and the empty bodies below cover the same 28 kinds and
  // have to be extended together.
  register_deferred<
    SG::Void, SG::Boolean, SG::Octet, SG::Char, SG::Wchar, SG::Short,
    SG::UnsignedShort, SG::Long, SG::UnsignedLong, SG::LongLong,
    SG::UnsignedLongLong, SG::Float, SG::Double, SG::String, SG::Wstring,
    SG::Object, SG::ValueBase, SG::Any, SG::Enum, SG::Struct, SG::Union,
    SG::UnboundedSequence, SG::Interface, SG::ValueType,
    IDL3SG::EventType, IDL3SG::Component, IDL3SG::Home,
    SG::LongDouble> (*this);
}

TypeNameEmitter::
~TypeNameEmitter ()
{
}

// These empty bodies are the default for a kind that a derived emitter leaves out. The parameter
// emitters, for example, have no override for void, so a void type makes them write nothing
// instead of failing.
void TypeNameEmitter::traverse (SG::Void&) {}
void TypeNameEmitter::traverse (SG::Boolean&) {}
void TypeNameEmitter::traverse (SG::Octet&) {}
void TypeNameEmitter::traverse (SG::Char&) {}
void TypeNameEmitter::traverse (SG::Wchar&) {}
void TypeNameEmitter::traverse (SG::Short&) {}
void TypeNameEmitter::traverse (SG::UnsignedShort&) {}
void TypeNameEmitter::traverse (SG::Long&) {}
void TypeNameEmitter::traverse (SG::UnsignedLong&) {}
void TypeNameEmitter::traverse (SG::LongLong&) {}
void TypeNameEmitter::traverse (SG::UnsignedLongLong&) {}
void TypeNameEmitter::traverse (SG::Float&) {}
void TypeNameEmitter::traverse (SG::Double&) {}
void TypeNameEmitter::traverse (SG::String&) {}
void TypeNameEmitter::traverse (SG::Wstring&) {}
void TypeNameEmitter::traverse (SG::Object&) {}
void TypeNameEmitter::traverse (SG::ValueBase&) {}
void TypeNameEmitter::traverse (SG::Any&) {}
void TypeNameEmitter::traverse (SG::Enum&) {}
void TypeNameEmitter::traverse (SG::Struct&) {}
void TypeNameEmitter::traverse (SG::Union&) {}
void TypeNameEmitter::traverse (SG::UnboundedSequence&) {}
void TypeNameEmitter::traverse (SG::Interface&) {}
void TypeNameEmitter::traverse (SG::ValueType&) {}
void TypeNameEmitter::traverse (IDL3SG::EventType&) {}
void TypeNameEmitter::traverse (IDL3SG::Component&) {}
void TypeNameEmitter::traverse (IDL3SG::Home&) {}
void TypeNameEmitter::traverse (SG::LongDouble&) {}


// ReturnTypeNameEmitter
//
ReturnTypeNameEmitter::
ReturnTypeNameEmitter (std::ostream& os_)
    : TypeNameEmitter (os_)
{
}

// The forms follow the CORBA C++ mapping for results. Basic types and enums are returned by value,
// strings, Any and value types through a pointer the caller takes over, and object references as
// _ptr.
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Void, "void")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Boolean, "::CORBA::Boolean")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Octet, "::CORBA::Octet")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Char, "::CORBA::Char")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Wchar, "::CORBA::WChar")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Short, "::CORBA::Short")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::UnsignedShort, "::CORBA::UShort")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Long, "::CORBA::Long")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::UnsignedLong, "::CORBA::ULong")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::LongLong, "::CORBA::LongLong")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::UnsignedLongLong,
               "::CORBA::ULongLong")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Float, "::CORBA::Float")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Double, "::CORBA::Double")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::LongDouble, "::CORBA::LongDouble")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::String, "char *")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Wstring, "::CORBA::WChar *")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Object, "::CORBA::Object_ptr")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::ValueBase, "::CORBA::ValueBase *")
PENDRIC_FIXED (ReturnTypeNameEmitter, SG::Any, "::CORBA::Any *")
PENDRIC_NAMED (ReturnTypeNameEmitter, SG::Enum, "", "")

void ReturnTypeNameEmitter::
traverse (SG::Struct& s)
{
  // The flag is read before the name is written, so a throw for an unmarked struct leaves no
  // half-written type in the output. For a struct N, the result is N when it is fixed-size and N *
  // when it is variable-size.
  bool const variable (variable_size (s));
  os << CxxName::of (s.scoped_name ());
  if (variable) os << " *";
}

void ReturnTypeNameEmitter::
traverse (SG::Union& u)
{
  // Same order and same two forms as for a struct: the lookup can throw, so it comes before the
  // first output.
  bool const variable (variable_size (u));
  os << CxxName::of (u.scoped_name ());
  if (variable) os << " *";
}

// An unbounded sequence has variable length by definition, so it gets the pointer form without a
// look at the flag. Interfaces, components and homes are all object references and share the _ptr
// suffix.
PENDRIC_NAMED (ReturnTypeNameEmitter, SG::UnboundedSequence, "", " *")
PENDRIC_NAMED (ReturnTypeNameEmitter, SG::Interface, "", "_ptr")
PENDRIC_NAMED (ReturnTypeNameEmitter, SG::ValueType, "", " *")
PENDRIC_NAMED (ReturnTypeNameEmitter, IDL3SG::EventType, "", " *")
PENDRIC_NAMED (ReturnTypeNameEmitter, IDL3SG::Component, "", "_ptr")
PENDRIC_NAMED (ReturnTypeNameEmitter, IDL3SG::Home, "", "_ptr")


// INArgTypeNameEmitter
//
INArgTypeNameEmitter::
INArgTypeNameEmitter (std::ostream& os_)
    : TypeNameEmitter (os_)
{
}

// Basic types, enums and references go by value; structs, unions, sequences and Any go by const
// reference. A struct has the same form here whether fixed or variable in size, so the flag is not
// read and an unmarked struct does not throw. Value types are passed as plain pointers, without
// const.
PENDRIC_FIXED (INArgTypeNameEmitter, SG::Boolean, "::CORBA::Boolean")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::Octet, "::CORBA::Octet")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::Char, "::CORBA::Char")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::Wchar, "::CORBA::WChar")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::Short, "::CORBA::Short")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::UnsignedShort, "::CORBA::UShort")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::Long, "::CORBA::Long")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::UnsignedLong, "::CORBA::ULong")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::LongLong, "::CORBA::LongLong")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::UnsignedLongLong,
               "::CORBA::ULongLong")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::Float, "::CORBA::Float")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::Double, "::CORBA::Double")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::LongDouble, "::CORBA::LongDouble")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::String, "const char *")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::Wstring, "const ::CORBA::WChar *")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::Object, "::CORBA::Object_ptr")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::ValueBase, "::CORBA::ValueBase *")
PENDRIC_FIXED (INArgTypeNameEmitter, SG::Any, "const ::CORBA::Any &")
PENDRIC_NAMED (INArgTypeNameEmitter, SG::Enum, "", "")
PENDRIC_NAMED (INArgTypeNameEmitter, SG::Struct, "const ", " &")
PENDRIC_NAMED (INArgTypeNameEmitter, SG::Union, "const ", " &")
PENDRIC_NAMED (INArgTypeNameEmitter, SG::UnboundedSequence, "const ", " &")
PENDRIC_NAMED (INArgTypeNameEmitter, SG::Interface, "", "_ptr")
PENDRIC_NAMED (INArgTypeNameEmitter, SG::ValueType, "", " *")
PENDRIC_NAMED (INArgTypeNameEmitter, IDL3SG::EventType, "", " *")
PENDRIC_NAMED (INArgTypeNameEmitter, IDL3SG::Component, "", "_ptr")
PENDRIC_NAMED (INArgTypeNameEmitter, IDL3SG::Home, "", "_ptr")


// INOUTArgTypeNameEmitter
//
INOUTArgTypeNameEmitter::
INOUTArgTypeNameEmitter (std::ostream& os_)
    : TypeNameEmitter (os_)
{
}

// Each form is a non-const reference, so the callee can change the caller's variable. For strings,
// value types and object references it is a reference to the pointer itself, which lets the callee
// replace what it points to: char *& where the in form is const char *. As with in parameters, the
// size flag is not needed.
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::Boolean, "::CORBA::Boolean &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::Octet, "::CORBA::Octet &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::Char, "::CORBA::Char &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::Wchar, "::CORBA::WChar &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::Short, "::CORBA::Short &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::UnsignedShort,
               "::CORBA::UShort &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::Long, "::CORBA::Long &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::UnsignedLong, "::CORBA::ULong &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::LongLong, "::CORBA::LongLong &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::UnsignedLongLong,
               "::CORBA::ULongLong &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::Float, "::CORBA::Float &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::Double, "::CORBA::Double &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::LongDouble,
               "::CORBA::LongDouble &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::String, "char *&")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::Wstring, "::CORBA::WChar *&")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::Object, "::CORBA::Object_ptr &")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::ValueBase,
               "::CORBA::ValueBase *&")
PENDRIC_FIXED (INOUTArgTypeNameEmitter, SG::Any, "::CORBA::Any &")
PENDRIC_NAMED (INOUTArgTypeNameEmitter, SG::Enum, "", " &")
PENDRIC_NAMED (INOUTArgTypeNameEmitter, SG::Struct, "", " &")
PENDRIC_NAMED (INOUTArgTypeNameEmitter, SG::Union, "", " &")
PENDRIC_NAMED (INOUTArgTypeNameEmitter, SG::UnboundedSequence, "", " &")
PENDRIC_NAMED (INOUTArgTypeNameEmitter, SG::Interface, "", "_ptr &")
PENDRIC_NAMED (INOUTArgTypeNameEmitter, SG::ValueType, "", " *&")
PENDRIC_NAMED (INOUTArgTypeNameEmitter, IDL3SG::EventType, "", " *&")
PENDRIC_NAMED (INOUTArgTypeNameEmitter, IDL3SG::Component, "", "_ptr &")
PENDRIC_NAMED (INOUTArgTypeNameEmitter, IDL3SG::Home, "", "_ptr &")


// OUTArgTypeNameEmitter
//
OUTArgTypeNameEmitter::
OUTArgTypeNameEmitter (std::ostream& os_)
    : TypeNameEmitter (os_)
{
}

// In the CORBA C++ mapping a T_out name exists for fixed-size and variable-size types alike and
// hides the difference between them. One suffix therefore serves structs and unions without
// reading the flag.
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::Boolean, "::CORBA::Boolean_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::Octet, "::CORBA::Octet_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::Char, "::CORBA::Char_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::Wchar, "::CORBA::WChar_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::Short, "::CORBA::Short_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::UnsignedShort,
               "::CORBA::UShort_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::Long, "::CORBA::Long_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::UnsignedLong, "::CORBA::ULong_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::LongLong, "::CORBA::LongLong_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::UnsignedLongLong,
               "::CORBA::ULongLong_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::Float, "::CORBA::Float_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::Double, "::CORBA::Double_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::LongDouble,
               "::CORBA::LongDouble_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::String, "::CORBA::String_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::Wstring, "::CORBA::WString_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::Object, "::CORBA::Object_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::ValueBase, "::CORBA::ValueBase_out")
PENDRIC_FIXED (OUTArgTypeNameEmitter, SG::Any, "::CORBA::Any_out")
PENDRIC_NAMED (OUTArgTypeNameEmitter, SG::Enum, "", "_out")
PENDRIC_NAMED (OUTArgTypeNameEmitter, SG::Struct, "", "_out")
PENDRIC_NAMED (OUTArgTypeNameEmitter, SG::Union, "", "_out")
PENDRIC_NAMED (OUTArgTypeNameEmitter, SG::UnboundedSequence, "", "_out")
PENDRIC_NAMED (OUTArgTypeNameEmitter, SG::Interface, "", "_out")
PENDRIC_NAMED (OUTArgTypeNameEmitter, SG::ValueType, "", "_out")
PENDRIC_NAMED (OUTArgTypeNameEmitter, IDL3SG::EventType, "", "_out")
PENDRIC_NAMED (OUTArgTypeNameEmitter, IDL3SG::Component, "", "_out")
PENDRIC_NAMED (OUTArgTypeNameEmitter, IDL3SG::Home, "", "_out")


// NullReturnEmitter
//
NullReturnEmitter::
NullReturnEmitter (std::ostream& os_)
    : TypeNameEmitter (os_)
{
}

// Writes a whole return statement, semicolon included, with a value that fits the type
// ReturnTypeNameEmitter writes for the same kind: 0 for pointers and _nil for object references.
// There is no override for void, which leaves such a function without a return statement.
PENDRIC_FIXED (NullReturnEmitter, SG::Boolean, "return false;")
PENDRIC_FIXED (NullReturnEmitter, SG::Octet, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, SG::Char, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, SG::Wchar, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, SG::Short, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, SG::UnsignedShort, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, SG::Long, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, SG::UnsignedLong, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, SG::LongLong,
               "return KESTO_CDR_LONGLONG_INITIALIZER;")
PENDRIC_FIXED (NullReturnEmitter, SG::UnsignedLongLong, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, SG::Float, "return 0.0f;")
PENDRIC_FIXED (NullReturnEmitter, SG::Double, "return 0.0;")
PENDRIC_FIXED (NullReturnEmitter, SG::LongDouble, "return 0.0;")
PENDRIC_FIXED (NullReturnEmitter, SG::String, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, SG::Wstring, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, SG::Object,
               "return ::CORBA::Object::_nil ();")
PENDRIC_FIXED (NullReturnEmitter, SG::ValueBase, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, SG::Any, "return 0;")

void NullReturnEmitter::
traverse (SG::Enum& e)
{
  // No literal fits every enum, so a local is declared and returned. This makes two statements,
  // and they need a block of their own: placed after an unbraced if, only the declaration would
  // depend on the condition.
  os << CxxName::of (e.scoped_name ()) << " retval;\n" "return retval;";
}

void NullReturnEmitter::
traverse (SG::Struct& s)
{
  // The test must agree with ReturnTypeNameEmitter. A variable-size struct is returned through a
  // pointer, so 0 is a valid result; a fixed-size one is returned by value, and 0 would not
  // convert to it, so a local is returned instead.
  if (variable_size (s))
    os << "return 0;";
  else
    os << CxxName::of (s.scoped_name ()) << " retval;\n" "return retval;";
}

void NullReturnEmitter::
traverse (SG::Union& u)
{
  // The same split as for structs: a null pointer for a variable-size union, a local returned by
  // value for a fixed-size one.
  if (variable_size (u))
    os << "return 0;";
  else
    os << CxxName::of (u.scoped_name ()) << " retval;\n" "return retval;";
}

// A sequence is returned through a pointer whatever it holds, so 0 fits. For an interface N the
// text is return N::_nil (); since a reference type supplies its own nil value.
PENDRIC_FIXED (NullReturnEmitter, SG::UnboundedSequence, "return 0;")
PENDRIC_NAMED (NullReturnEmitter, SG::Interface, "return ", "::_nil ();")
PENDRIC_FIXED (NullReturnEmitter, SG::ValueType, "return 0;")
PENDRIC_FIXED (NullReturnEmitter, IDL3SG::EventType, "return 0;")
PENDRIC_NAMED (NullReturnEmitter, IDL3SG::Component, "return ", "::_nil ();")
PENDRIC_NAMED (NullReturnEmitter, IDL3SG::Home, "return ", "::_nil ();")


// KestoCheckReturnEmitter
//
KestoCheckReturnEmitter::
KestoCheckReturnEmitter (std::ostream& os_)
    : TypeNameEmitter (os_)
{
}

// The macro pastes its text after os <<, so an argument can itself be a chain: CHECK_RETURN << "
// (0);" becomes two insertions. Void takes the plain KESTO_CHECK, as there is no value to hand
// back. The other kinds pass the same null value that NullReturnEmitter returns for them.
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Void, "KESTO_CHECK;")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Boolean,
               CHECK_RETURN << " (false);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Octet, CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Char, CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Wchar, CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Short, CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::UnsignedShort,
               CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Long, CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::UnsignedLong,
               CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::LongLong,
               CHECK_RETURN << " (KESTO_CDR_LONGLONG_INITIALIZER);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::UnsignedLongLong,
               CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Float, CHECK_RETURN << " (0.0f);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Double, CHECK_RETURN << " (0.0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::LongDouble,
               CHECK_RETURN << " (0.0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::String, CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Wstring, CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Object,
               CHECK_RETURN << " (::CORBA::Object::_nil ());")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::ValueBase,
               CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::Any, CHECK_RETURN << " (0);")

namespace
{
  // For types returned by value that have no null literal. With type N the text declares N retval,
  // mentions it in the unused-argument macro and passes it to the check macro. Since it declares a
  // name, it can appear once per generated scope; a second check in the same block would redeclare
  // retval.
  void
  check_return_retval (std::ostream& os, SG::Nameable& n)
  {
    os << CxxName::of (n.scoped_name ()) << " retval;"
       << UNUSED_ARG << " (retval);"
       << CHECK_RETURN << " (retval);";
  }
}

void KestoCheckReturnEmitter::
traverse (SG::Enum& e)
{
  // An enum is returned by value whatever the unit contains, so no size test is needed.
  check_return_retval (os, e);
}

void KestoCheckReturnEmitter::
traverse (SG::Struct& s)
{
  // A variable-size struct is returned through a pointer and can pass 0 to the check, which adds
  // no declaration to the scope. Only the fixed-size form brings in the retval local.
  if (variable_size (s))
    os << CHECK_RETURN << " (0);";
  else
    check_return_retval (os, s);
}

void KestoCheckReturnEmitter::
traverse (SG::Union& u)
{
  // Chooses as for structs. The flag is read before any output, so an unmarked union throws with
  // nothing written.
  if (variable_size (u))
    os << CHECK_RETURN << " (0);";
  else
    check_return_retval (os, u);
}

// From here on the kinds are pointers or object references. An object reference puts its own type
// name inside the parentheses: for a component N the value passed to the check is N::_nil ().
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::UnboundedSequence,
               CHECK_RETURN << " (0);")
PENDRIC_NAMED (KestoCheckReturnEmitter, SG::Interface,
               CHECK_RETURN << " (", "::_nil ());")
PENDRIC_FIXED (KestoCheckReturnEmitter, SG::ValueType,
               CHECK_RETURN << " (0);")
PENDRIC_FIXED (KestoCheckReturnEmitter, IDL3SG::EventType,
               CHECK_RETURN << " (0);")
PENDRIC_NAMED (KestoCheckReturnEmitter, IDL3SG::Component,
               CHECK_RETURN << " (", "::_nil ());")
PENDRIC_NAMED (KestoCheckReturnEmitter, IDL3SG::Home,
               CHECK_RETURN << " (", "::_nil ());")


// NullRHSEmitter
//
NullRHSEmitter::
NullRHSEmitter (std::ostream& os_)
    : TypeNameEmitter (os_)
{
}

// Writes the tail of a declaration whose type and name the caller has already written, closing
// semicolon included. A caller that adds its own semicolon would leave an empty statement behind.
PENDRIC_FIXED (NullRHSEmitter, SG::Boolean, "= false;")
PENDRIC_FIXED (NullRHSEmitter, SG::Octet, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, SG::Char, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, SG::Wchar, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, SG::Short, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, SG::UnsignedShort, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, SG::Long, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, SG::UnsignedLong, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, SG::LongLong,
               "= KESTO_CDR_LONGLONG_INITIALIZER;")
PENDRIC_FIXED (NullRHSEmitter, SG::UnsignedLongLong, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, SG::Float, "= 0.0f;")
PENDRIC_FIXED (NullRHSEmitter, SG::Double, "= 0.0;")
PENDRIC_FIXED (NullRHSEmitter, SG::LongDouble, "= 0.0;")
PENDRIC_FIXED (NullRHSEmitter, SG::String, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, SG::Wstring, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, SG::Object, "= ::CORBA::Object::_nil ();")
PENDRIC_FIXED (NullRHSEmitter, SG::ValueBase, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, SG::Any, ";")
PENDRIC_FIXED (NullRHSEmitter, SG::Enum, ";")

void NullRHSEmitter::
traverse (SG::Struct& s)
{
  // A variable-size struct is held through a pointer and starts as null. A fixed-size one is an
  // object that cannot be initialised from 0, so the declaration simply ends. The conditional is
  // evaluated before its result is inserted, so a throw writes nothing.
  os << (variable_size (s) ? "= 0;" : ";");
}

void NullRHSEmitter::
traverse (SG::Union& u)
{
  // Same choice as for a struct: = 0; for the pointer form, a bare semicolon for the object form.
  os << (variable_size (u) ? "= 0;" : ";");
}

// Sequences and value types are pointers and start at 0, while object references start at their
// own type's nil, as in = N::_nil (); for an interface N.
PENDRIC_FIXED (NullRHSEmitter, SG::UnboundedSequence, "= 0;")
PENDRIC_NAMED (NullRHSEmitter, SG::Interface, "= ", "::_nil ();")
PENDRIC_FIXED (NullRHSEmitter, SG::ValueType, "= 0;")
PENDRIC_FIXED (NullRHSEmitter, IDL3SG::EventType, "= 0;")
PENDRIC_NAMED (NullRHSEmitter, IDL3SG::Component, "= ", "::_nil ();")
PENDRIC_NAMED (NullRHSEmitter, IDL3SG::Home, "= ", "::_nil ();")


// ExtractedTypeDeclEmitter
//
ExtractedTypeDeclEmitter::
ExtractedTypeDeclEmitter (std::ostream& os_)
    : TypeNameEmitter (os_)
{
}

// The four kinds that the Any extracts through a wrapper: the wrapper V
// is built on the temporary T.
#define PENDRIC_WRAPPED(KIND, TYPE, INIT, WRAPPER)                        \
  PENDRIC_FIXED (ExtractedTypeDeclEmitter, KIND,                          \
                 TYPE " " << EXTRACT_TMP << " = " INIT ";"                \
                 "::CORBA::Any::" WRAPPER " " << EXTRACT_VAL              \
                 << " (" << EXTRACT_TMP << ");")

// With T for the temporary and V for the extracted value, the boolean line writes ::CORBA::Boolean
// T = false; and then ::CORBA::Any::to_boolean V (T); on the same line. The temporary has to come
// first because the wrapper is built on it. The CORBA mapping uses such wrappers because these
// four types may share a C++ type with others, which leaves >>= unable to tell them apart.
PENDRIC_WRAPPED (SG::Boolean, "::CORBA::Boolean", "false", "to_boolean")
PENDRIC_WRAPPED (SG::Octet, "::CORBA::Octet", "0", "to_octet")
PENDRIC_WRAPPED (SG::Char, "::CORBA::Char", "0", "to_char")
PENDRIC_WRAPPED (SG::Wchar, "::CORBA::WChar", "0", "to_wchar")

#undef PENDRIC_WRAPPED

// A local of the type with its initialiser.
#define PENDRIC_LOCAL(KIND, TYPE, INIT)                                   \
  PENDRIC_FIXED (ExtractedTypeDeclEmitter, KIND,                          \
                 TYPE " " << EXTRACT_VAL << " = " INIT ";")

PENDRIC_LOCAL (SG::Short, "::CORBA::Short", "0")
PENDRIC_LOCAL (SG::UnsignedShort, "::CORBA::UShort", "0")
PENDRIC_LOCAL (SG::Long, "::CORBA::Long", "0")
PENDRIC_LOCAL (SG::UnsignedLong, "::CORBA::ULong", "0")
PENDRIC_LOCAL (SG::LongLong, "::CORBA::LongLong",
               "KESTO_CDR_LONGLONG_INITIALIZER")
PENDRIC_LOCAL (SG::UnsignedLongLong, "::CORBA::ULongLong", "0")
PENDRIC_LOCAL (SG::Float, "::CORBA::Float", "0")
PENDRIC_LOCAL (SG::Double, "::CORBA::Double", "0")
PENDRIC_LOCAL (SG::LongDouble, "::CORBA::LongDouble", "0")
PENDRIC_LOCAL (SG::String, "const char *", "0")
PENDRIC_LOCAL (SG::Wstring, "::CORBA::WChar *", "0")
PENDRIC_LOCAL (SG::Object, "::CORBA::Object_ptr", "::CORBA::Object::_nil ()")
PENDRIC_LOCAL (SG::ValueBase, "::CORBA::ValueBase *", "0")
PENDRIC_LOCAL (SG::Any, "::CORBA::Any *", "0")

#undef PENDRIC_LOCAL

PENDRIC_NAMED (ExtractedTypeDeclEmitter, SG::Enum,
               "", " " << EXTRACT_VAL << ";")
PENDRIC_NAMED (ExtractedTypeDeclEmitter, SG::Struct,
               "", " * " << EXTRACT_VAL << " = 0;")
PENDRIC_NAMED (ExtractedTypeDeclEmitter, SG::Union,
               "", " * " << EXTRACT_VAL << " = 0;")
PENDRIC_NAMED (ExtractedTypeDeclEmitter, SG::UnboundedSequence,
               "", " * " << EXTRACT_VAL << " = 0;")
PENDRIC_NAMED (ExtractedTypeDeclEmitter, SG::ValueType,
               "", " * " << EXTRACT_VAL << " = 0;")
PENDRIC_NAMED (ExtractedTypeDeclEmitter, IDL3SG::EventType,
               "", " * " << EXTRACT_VAL << " = 0;")

namespace
{
  // Shared by interfaces, components and homes, which are all declared as object references. With
  // V for the extracted value, a type N gives N_ptr V = N::_nil (); so the local holds a defined
  // value before the extraction runs.
  void
  nil_reference_decl (std::ostream& os, SG::Nameable& n)
  {
    os << CxxName::of (n.scoped_name ()) << "_ptr " << EXTRACT_VAL << " = "
       << CxxName::of (n.scoped_name ()) << "::_nil ();";
  }
}

void ExtractedTypeDeclEmitter::
traverse (SG::Interface& i)
{
  // The scoped name is needed twice in the declaration, before _ptr and before _nil, which the
  // macro for named types cannot write because it inserts the name once.
  nil_reference_decl (os, i);
}

void ExtractedTypeDeclEmitter::
traverse (IDL3SG::Component& c)
{
  // A component is a kind of its own in the registration list, so it needs this override to get
  // the reference form; without it the base's empty body would run and nothing would be declared.
  nil_reference_decl (os, c);
}

void ExtractedTypeDeclEmitter::
traverse (IDL3SG::Home& h)
{
  // A home is held through a reference like a component and starts as nil in the same way.
  nil_reference_decl (os, h);
}


// AssignFromExtractedEmitter
//
AssignFromExtractedEmitter::
AssignFromExtractedEmitter (std::ostream& os_)
    : TypeNameEmitter (os_)
{
}

// These four kinds are the ones ExtractedTypeDeclEmitter declares through a wrapper, so the value
// is read from the wrapper's ref_ member. For the other basic types the local is the value itself.
// A kind moved from one form to the other in that emitter must be moved here too.
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Boolean, EXTRACT_VAL << ".ref_")
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Octet, EXTRACT_VAL << ".ref_")
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Char, EXTRACT_VAL << ".ref_")
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Wchar, EXTRACT_VAL << ".ref_")
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Short, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::UnsignedShort, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Long, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::UnsignedLong, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::LongLong, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::UnsignedLongLong, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Float, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Double, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::LongDouble, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::String, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Wstring, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Object, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::ValueBase, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Any, "*" << EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Enum, EXTRACT_VAL)

void AssignFromExtractedEmitter::
traverse (SG::Struct& s)
{
  os << (variable_size (s) ? "" : "*") << EXTRACT_VAL;
}

void AssignFromExtractedEmitter::
traverse (SG::Union& u)
{
  os << (variable_size (u) ? "" : "*") << EXTRACT_VAL;
}

// The declaration emitter makes a sequence local a pointer, while an in parameter takes a const
// reference, so the pointer is dereferenced here. Interfaces, value types, components and homes
// are passed in the form in which they were declared.
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::UnboundedSequence,
               "*" << EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::Interface, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, SG::ValueType, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, IDL3SG::EventType, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, IDL3SG::Component, EXTRACT_VAL)
PENDRIC_FIXED (AssignFromExtractedEmitter, IDL3SG::Home, EXTRACT_VAL)


// SetAttributeDelegationEmitter
//
SetAttributeDelegationEmitter::
SetAttributeDelegationEmitter (std::ostream& os_,
                               SG::ReadWriteAttribute& a)
    : TypeNameEmitter (os_),
      attr (a),
      assign_emitter (os_),
      decl_emitter (os_)
{
  // Wiring copies the emitters' registrations, so both are complete here.
  assign_belongs.node_traverser (assign_emitter);
  // Both edges start at the same attribute and end at its type. One writes the declaration of the
  // local and the other the argument of the setter call, which lets emit_delegation walk the
  // attribute twice with different text.
  decl_belongs.node_traverser (decl_emitter);
}

SetAttributeDelegationEmitter::
~SetAttributeDelegationEmitter ()
{
}

// Writes the comparison and an opening brace; each user must finish with close_if_block or the
// generated braces will not balance. The name goes into a string literal, so it is not turned into
// a C++ identifier as it is for the setter call.
void SetAttributeDelegationEmitter::
open_if_block ()
{
  // The attribute's name as the configuration names it.
  os << "if (KESTO_OS::strcmp (descr_name, " << '"' << attr.name () << '"'
     << ") == 0)\n"
        "{";
}

void SetAttributeDelegationEmitter::
close_if_block ()
{
  // The generated block must sit inside a loop over the configuration entries. Once an entry has
  // matched one attribute, continue moves to the next entry and skips the remaining comparisons.
  os << "continue;" "}";
}

// Writes a block that reports the unsupported type when the generated servant is configured.
// Generation itself goes on, and the attribute is left as it was. The kind is pasted into a string
// literal, so it must not contain quotes or backslashes.
void SetAttributeDelegationEmitter::
emit_error (char const* kind)
{
  open_if_block ();

  // The message is written as two adjacent literals, which the C++ compiler joins: for enum it
  // reads "Component attributes of enum IDL type are not yet supported by VANTO". The backslash
  // and the n are sent as separate characters so that the generated source contains an escape
  // sequence and not a line break inside a literal.
  os << "KESTO_ERROR ((\n"
        "    LM_ERROR,\n"
        "    " << '"' << "Component attributes of " << kind << " " << '"'
     << '\n'
     << "    " << '"' << "IDL type are not yet supported by VANTO" << '\\'
     << 'n' << '"' << '\n'
     << "  ));";

  // The block ends with continue here as well, so an entry for an unsupported attribute is logged
  // once and then passed over.
  close_if_block ();
}

// Writes declaration, extraction and setter call, in that order, as each uses what the one before
// set up. With V for the extracted value, a long attribute named count gives ::CORBA::Long V = 0;
// then descr_value >>= V; and this->count (V); inside its if block. A boolean one gets the wrapper
// declaration and passes V.ref_ instead.
void SetAttributeDelegationEmitter::
emit_delegation ()
{
  open_if_block ();

  Norvane::IDL2::Traversal::ReadWriteAttribute::belongs (attr, decl_belongs);

  // Here the attribute's name is a C++ identifier, so it goes through CxxName, unlike the quoted
  // name in the comparison.
  os << "descr_value >>= " << EXTRACT_VAL << ";" "this->"
     << CxxName::of (attr.name ()) << " (";

  // The second walk writes only the argument expression. It must stay between the opening and
  // closing parentheses of the call, since it goes directly to the same stream.
  Norvane::IDL2::Traversal::ReadWriteAttribute::belongs (attr, assign_belongs);

  os << ");";

  close_if_block ();
}

// The basic types and string are the kinds that can be configured. Their overloads ignore the type
// node, because emit_delegation walks from the attribute to the type again with its own two
// emitters.
void SetAttributeDelegationEmitter::traverse (SG::Boolean&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::Octet&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::Char&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::Wchar&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::Short&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::UnsignedShort&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::Long&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::UnsignedLong&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::LongLong&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::UnsignedLongLong&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::Float&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::Double&) { emit_delegation (); }
void SetAttributeDelegationEmitter::traverse (SG::LongDouble&) { emit_delegation (); }
// String is the one delegated kind held through a pointer: it is extracted as const char * and
// passed to the setter unchanged.
void SetAttributeDelegationEmitter::traverse (SG::String&) { emit_delegation (); }

// The remaining kinds get the error block, with the text naming the kind as the message shows it.
// They do not reach the declaration and assignment emitters, so supporting one means switching its
// overload to emit_delegation and checking that the text of both emitters suits the setter's
// parameter.
void SetAttributeDelegationEmitter::traverse (SG::Wstring&) { emit_error ("wstring"); }
void SetAttributeDelegationEmitter::traverse (SG::Object&) { emit_error ("CORBA::Object"); }
void SetAttributeDelegationEmitter::traverse (SG::ValueBase&) { emit_error ("CORBA::ValueBase"); }
void SetAttributeDelegationEmitter::traverse (SG::Any&) { emit_error ("CORBA::Any"); }
void SetAttributeDelegationEmitter::traverse (SG::Enum&) { emit_error ("enum"); }
// No size flag is read on this path, so a struct attribute gets its error block even if the
// size-type pass did not mark the struct.
void SetAttributeDelegationEmitter::traverse (SG::Struct&) { emit_error ("struct"); }
void SetAttributeDelegationEmitter::traverse (SG::Union&) { emit_error ("union"); }
void SetAttributeDelegationEmitter::traverse (SG::UnboundedSequence&) { emit_error ("sequence"); }
void SetAttributeDelegationEmitter::traverse (SG::Interface&) { emit_error ("interface"); }
void SetAttributeDelegationEmitter::traverse (SG::ValueType&) { emit_error ("valuetype"); }
// An event type is registered as a kind of its own beside value types, so it has its own overload
// and its own word in the message.
void SetAttributeDelegationEmitter::traverse (IDL3SG::EventType&) { emit_error ("eventtype"); }
void SetAttributeDelegationEmitter::traverse (IDL3SG::Component&) { emit_error ("component"); }
void SetAttributeDelegationEmitter::traverse (IDL3SG::Home&) { emit_error ("home"); }
