#ifndef PENDRIC_TYPE_NAME_EMITTER_HPP
#define PENDRIC_TYPE_NAME_EMITTER_HPP

#include <ostream>

#include "Norvane/IDL2/SemanticGraph/Attribute.hpp"
#include "Norvane/IDL2/SemanticGraph/Enum.hpp"
#include "Norvane/IDL2/SemanticGraph/Fundamental.hpp"
#include "Norvane/IDL2/SemanticGraph/Interface.hpp"
#include "Norvane/IDL2/SemanticGraph/Sequence.hpp"
#include "Norvane/IDL2/SemanticGraph/Struct.hpp"
#include "Norvane/IDL2/SemanticGraph/Union.hpp"
#include "Norvane/IDL2/SemanticGraph/ValueType.hpp"
#include "Norvane/IDL3/SemanticGraph/Component.hpp"
#include "Norvane/IDL3/SemanticGraph/EventType.hpp"
#include "Norvane/IDL3/SemanticGraph/Home.hpp"

#include "Norvane/IDL2/Traversal/Attribute.hpp"
#include "Norvane/IDL2/Traversal/Elements.hpp"
#include "Norvane/IDL2/Traversal/Enum.hpp"
#include "Norvane/IDL2/Traversal/Interface.hpp"
#include "Norvane/IDL2/Traversal/Sequence.hpp"
#include "Norvane/IDL2/Traversal/Struct.hpp"
#include "Norvane/IDL2/Traversal/Union.hpp"
#include "Norvane/IDL2/Traversal/ValueType.hpp"
#include "Norvane/IDL3/Traversal/Component.hpp"
#include "Norvane/IDL3/Traversal/EventType.hpp"
#include "Norvane/IDL3/Traversal/Home.hpp"

// The family of emitters that print one C++ text about an IDL type: a
// generator wires one behind a Belongs or Returns edge traverser, and the
// type node at the far end of the edge selects what is written. Every kind
// writes nothing unless a derived emitter says otherwise; kinds outside the
// 28 below (native types, exceptions) always write nothing. Long double
// writes what double writes, LongDouble in place of Double.
//
// A typedef name is no node of its own, so an aliased type prints as the
// type it names. Type names are written as C++ spells them (CxxName).

// The 27 kinds other than void, for the emitters that override them all.
#define PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS                        \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Boolean&);       \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Octet&);         \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Char&);          \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Wchar&);         \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Short&);         \
  virtual void traverse (Norvane::IDL2::SemanticGraph::UnsignedShort&); \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Long&);          \
  virtual void traverse (Norvane::IDL2::SemanticGraph::UnsignedLong&);  \
  virtual void traverse (Norvane::IDL2::SemanticGraph::LongLong&);      \
  virtual void traverse (Norvane::IDL2::SemanticGraph::UnsignedLongLong&); \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Float&);         \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Double&);        \
  virtual void traverse (Norvane::IDL2::SemanticGraph::String&);        \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Wstring&);       \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Object&);        \
  virtual void traverse (Norvane::IDL2::SemanticGraph::ValueBase&);     \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Any&);           \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Enum&);          \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Struct&);        \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Union&);         \
  virtual void traverse (Norvane::IDL2::SemanticGraph::UnboundedSequence&); \
  virtual void traverse (Norvane::IDL2::SemanticGraph::Interface&);     \
  virtual void traverse (Norvane::IDL2::SemanticGraph::ValueType&);     \
  virtual void traverse (Norvane::IDL3::SemanticGraph::EventType&);     \
  virtual void traverse (Norvane::IDL3::SemanticGraph::Component&);     \
  virtual void traverse (Norvane::IDL3::SemanticGraph::Home&);          \
  virtual void traverse (Norvane::IDL2::SemanticGraph::LongDouble&);

class TypeNameEmitter
  : public Norvane::IDL2::Traversal::DeferredRegistrations,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Void>,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Boolean>,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Octet>,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Char>,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Wchar>,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Short>,
    public Norvane::IDL2::Traversal::Node<
      Norvane::IDL2::SemanticGraph::UnsignedShort>,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Long>,
    public Norvane::IDL2::Traversal::Node<
      Norvane::IDL2::SemanticGraph::UnsignedLong>,
    public Norvane::IDL2::Traversal::Node<
      Norvane::IDL2::SemanticGraph::LongLong>,
    public Norvane::IDL2::Traversal::Node<
      Norvane::IDL2::SemanticGraph::UnsignedLongLong>,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Float>,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Double>,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::String>,
    public Norvane::IDL2::Traversal::Node<
      Norvane::IDL2::SemanticGraph::Wstring>,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Object>,
    public Norvane::IDL2::Traversal::Node<
      Norvane::IDL2::SemanticGraph::ValueBase>,
    public Norvane::IDL2::Traversal::Node<Norvane::IDL2::SemanticGraph::Any>,
    public Norvane::IDL2::Traversal::Enum,
    public Norvane::IDL2::Traversal::Struct,
    public Norvane::IDL2::Traversal::Union,
    public Norvane::IDL2::Traversal::UnboundedSequence,
    public Norvane::IDL2::Traversal::InterfaceTemplate<
      Norvane::IDL2::SemanticGraph::Interface>,
    public Norvane::IDL2::Traversal::ValueTypeTemplate<
      Norvane::IDL2::SemanticGraph::ValueType>,
    public Norvane::IDL3::Traversal::EventTypeTemplate<
      Norvane::IDL3::SemanticGraph::EventType>,
    public Norvane::IDL3::Traversal::Component,
    public Norvane::IDL3::Traversal::Home,
    public Norvane::IDL2::Traversal::Node<
      Norvane::IDL2::SemanticGraph::LongDouble>
{
public:
  TypeNameEmitter (std::ostream& os_);

  virtual
  ~TypeNameEmitter ();

  virtual void traverse (Norvane::IDL2::SemanticGraph::Void&);
  PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS

protected:
  std::ostream& os;
};


// C++ types of the four positions of an operation signature.
//
class ReturnTypeNameEmitter : public TypeNameEmitter
{
public:
  ReturnTypeNameEmitter (std::ostream& os_);

  virtual void traverse (Norvane::IDL2::SemanticGraph::Void&);
  PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS
};

class INArgTypeNameEmitter : public TypeNameEmitter
{
public:
  INArgTypeNameEmitter (std::ostream& os_);

  using TypeNameEmitter::traverse;
  PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS
};

class INOUTArgTypeNameEmitter : public TypeNameEmitter
{
public:
  INOUTArgTypeNameEmitter (std::ostream& os_);

  using TypeNameEmitter::traverse;
  PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS
};

class OUTArgTypeNameEmitter : public TypeNameEmitter
{
public:
  OUTArgTypeNameEmitter (std::ostream& os_);

  using TypeNameEmitter::traverse;
  PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS
};


// Texts built on the null value of a type.
//
// A return statement of the null value.
class NullReturnEmitter : public TypeNameEmitter
{
public:
  NullReturnEmitter (std::ostream& os_);

  using TypeNameEmitter::traverse;
  PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS
};

// The check-and-return macro with the null value; the plain check for
// void.
class KestoCheckReturnEmitter : public TypeNameEmitter
{
public:
  KestoCheckReturnEmitter (std::ostream& os_);

  virtual void traverse (Norvane::IDL2::SemanticGraph::Void&);
  PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS
};

// The initialiser that follows a declared variable's name.
class NullRHSEmitter : public TypeNameEmitter
{
public:
  NullRHSEmitter (std::ostream& os_);

  using TypeNameEmitter::traverse;
  PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS
};


// Setting a component attribute from a configuration value.
//
// The declaration of the local that receives the extracted value.
class ExtractedTypeDeclEmitter : public TypeNameEmitter
{
public:
  ExtractedTypeDeclEmitter (std::ostream& os_);

  using TypeNameEmitter::traverse;
  PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS
};

// The setter's argument made from that local.
class AssignFromExtractedEmitter : public TypeNameEmitter
{
public:
  AssignFromExtractedEmitter (std::ostream& os_);

  using TypeNameEmitter::traverse;
  PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS
};

// The whole block for one read-write attribute, wired behind the
// attribute's Belongs edge: a delegation to the setter for the types whose
// extraction is supported, a logged error otherwise. The generated code
// refers to descr_name and descr_value, which the generator declares.
class SetAttributeDelegationEmitter
  : public TypeNameEmitter,
    public Norvane::IDL2::Traversal::ReadWriteAttribute
{
public:
  SetAttributeDelegationEmitter (
    std::ostream& os_,
    Norvane::IDL2::SemanticGraph::ReadWriteAttribute& a);

  virtual
  ~SetAttributeDelegationEmitter ();

  void
  open_if_block ();

  void
  close_if_block ();

  void
  emit_error (char const* kind);

  void
  emit_delegation ();

  using TypeNameEmitter::traverse;
  using Norvane::IDL2::Traversal::ReadWriteAttribute::traverse;
  PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS

private:
  Norvane::IDL2::SemanticGraph::ReadWriteAttribute& attr;
  AssignFromExtractedEmitter assign_emitter;
  ExtractedTypeDeclEmitter decl_emitter;
  Norvane::IDL2::Traversal::Belongs assign_belongs;
  Norvane::IDL2::Traversal::Belongs decl_belongs;
};

#undef PENDRIC_TYPE_NAME_EMITTER_NON_VOID_KINDS

#endif
