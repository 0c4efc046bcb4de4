/*
 * Each printer writes one bare form of a type's name to the stream it was built with, leaving all
 * separators and suffixes to its caller.
 */
#include "ExecImpl/Printers.hpp"

namespace ExecImpl
{
  namespace SG = Norvane::IDL2::SemanticGraph;

  TypeNameEmitter::
  TypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void TypeNameEmitter::
  traverse (SG::Type& t)
  {
    os << CxxName::of (t.scoped_name ());
  }

  SimpleTypeNameEmitter::
  SimpleTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void SimpleTypeNameEmitter::
  traverse (SG::Type& t)
  {
    os << t.name ();
  }

  EnclosingTypeNameEmitter::
  EnclosingTypeNameEmitter (std::ostream& os_)
      : os (os_)
  {
  }

  void EnclosingTypeNameEmitter::
  traverse (SG::Type& t)
  {
    os << CxxName::of (t.scoped_name ().scope_name ());
  }

  void InterfaceEmitter::
  traverse (SG::Interface& i)
  {
    // An interface inherited along two paths is entered on the first alone; otherwise its members
    // would be declared twice in one class.
    if (!entered_.insert (&i).second) return;

    Norvane::IDL2::Traversal::InterfaceTemplate<SG::Interface>::traverse (i);
  }
}
