#ifndef PENDRIC_SERVANT_HEADER_TYPE_NAMES_HPP
#define PENDRIC_SERVANT_HEADER_TYPE_NAMES_HPP

#include <ostream>

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace ServantHeader
{
  // A type's name in one of five forms, for ::M::N::I: ::M::N::I, I,
  // M::N::I, ::M::N::IConsumer and ::M::N (empty at file scope). Nothing
  // else is written. I of the simple form is the name as written, for the
  // names made by joining text to it; so is the last part of M::N::I,
  // which "Consumer" follows (POA_M::N::IConsumer), and of the consumer's
  // scoped name. Every other part is written as C++ spells it.

  class TypeNameEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    TypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  class SimpleTypeNameEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    SimpleTypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  class StrippedTypeNameEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    StrippedTypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  class ConsumerTypeNameEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    ConsumerTypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };

  class EnclosingTypeNameEmitter : public Norvane::IDL2::Traversal::Type
  {
  public:
    explicit
    EnclosingTypeNameEmitter (std::ostream& os_);

    virtual void
    traverse (Norvane::IDL2::SemanticGraph::Type& t);

  private:
    std::ostream& os;
  };
}

#endif
