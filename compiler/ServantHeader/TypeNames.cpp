#include "ServantHeader/TypeNames.hpp"

#include "ServantHeader/Common.hpp"

namespace ServantHeader
{
  TypeNameEmitter::
  TypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void TypeNameEmitter::
  traverse (Norvane::IDL2::SemanticGraph::Type& t)
  {
    os << t.scoped_name ();
  }


  SimpleTypeNameEmitter::
  SimpleTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void SimpleTypeNameEmitter::
  traverse (Norvane::IDL2::SemanticGraph::Type& t)
  {
    os << t.name ();
  }


  StrippedTypeNameEmitter::
  StrippedTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void StrippedTypeNameEmitter::
  traverse (Norvane::IDL2::SemanticGraph::Type& t)
  {
    os << stripped (t.scoped_name ());
  }


  EnclosingTypeNameEmitter::
  EnclosingTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void EnclosingTypeNameEmitter::
  traverse (Norvane::IDL2::SemanticGraph::Type& t)
  {
    os << t.scoped_name ().scope_name ();
  }
}
