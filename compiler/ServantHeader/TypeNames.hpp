#ifndef PENDRIC_SERVANT_HEADER_TYPE_NAMES_HPP
#define PENDRIC_SERVANT_HEADER_TYPE_NAMES_HPP

#include <ostream>

#include "Norvane/IDL2/Traversal/Elements.hpp"

namespace ServantHeader
{
  // A type's IDL name in one of four forms, for ::M::N::I: ::M::N::I, I,
  // M::N::I and ::M::N (empty at file scope). Nothing else is written.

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
