/*
 * Printers of type names, used as the end of a traversal edge so that a walk writes a type's name
 * where the text needs it. Each keeps a reference to its stream, which must outlive it, and adds
 * no blank or newline.
 */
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
    os << CxxName::of (t.scoped_name ());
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
    os << CxxName::before (stripped (t.scoped_name ()));
  }


  ConsumerTypeNameEmitter::
  ConsumerTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void ConsumerTypeNameEmitter::
  traverse (Norvane::IDL2::SemanticGraph::Type& t)
  {
    // The suffix joins the last part, which is therefore left as written: ::M::Tick gives
    // ::M::TickConsumer.
    os << CxxName::before (t.scoped_name ()) << "Consumer";
  }


  EnclosingTypeNameEmitter::
  EnclosingTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void EnclosingTypeNameEmitter::
  traverse (Norvane::IDL2::SemanticGraph::Type& t)
  {
    os << CxxName::of (t.scoped_name ().scope_name ());
  }
}
