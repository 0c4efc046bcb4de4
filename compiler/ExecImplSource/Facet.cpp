/*
 * Writes the executor class definitions of facet interfaces, and the banner, empty constructor and
 * empty destructor that facet, component and home executors have in common.
 */
#include "ExecImplSource/Executors.hpp"

using StringLiterals::STRS;

namespace ExecImplSource
{
  void
  class_head (std::ostream& os, char const* kind, std::string const& name)
  {
    os << STRS[SEPARATOR] << "\n"
          "// " << kind << " Executor Implementation Class:   " << name
       << "_exec_i\n"
       << STRS[SEPARATOR] << "\n"
          "\n";

    os << name << "_exec_i::" << name << "_exec_i (void)\n"
          "{" "}";

    os << name << "_exec_i::~" << name << "_exec_i (void)\n"
          "{" "}";
  }

  FacetEmitter::
  FacetEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void FacetEmitter::
  traverse (SG::UnconstrainedInterface& i)
  {
    // The insertion both tests and claims the interface, before any text is written. A repeated
    // visit within one composition ends here.
    if (!ctx.facets ().insert (&i).second) return;

    std::string const name (i.name ().str ());

    class_head (os, "Facet", name);

    os << "// Operations from " << CxxName::of (i.scoped_name ()) << "\n"
          "\n";

    MemberStubs<SG::UnconstrainedInterface> members (ctx, i);

    // Inherited members come first, then the interface's own. Both become members of this one
    // class, because the stub emitters hold i as their owner.
    inherits (i, members.inherits);
    names (i, members.defines);
  }
}
