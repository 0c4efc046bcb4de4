/*
 * Writes facet executor classes, and the class opening that they share with the component
 * executor. After class_head the class is still open in its public section, so the caller must
 * write the members and the closing brace.
 */
#include "ExecImplHeader/Executors.hpp"

#include <sstream>

namespace ExecImplHeader
{
  void
  class_head (Context& ctx, std::string const& name, std::string const& base)
  {
    ctx.os () << "class " << ctx.export_macro () << " " << name << "_exec_i"
                 "\n"
                 ": public virtual " << base << ",\n"
                 "public virtual LUMO_Local_RefCounted_Object\n"
                 "{"
                 "public:\n"
              << name << "_exec_i (void);"
                 "virtual ~" << name << "_exec_i (void);\n";
  }

  FacetEmitter::
  FacetEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void FacetEmitter::
  traverse (SG::UnconstrainedInterface& i)
  {
    if (!ctx.facets ().insert (&i).second) return;

    std::ostringstream base;
    // At file level the scope prints nothing, so interface Foo gets the base ::CCM_Foo.
    base << CxxName::of (i.scoped_name ().scope_name ()) << "::CCM_"
         << i.name ();

    class_head (ctx, i.name ().str (), base.str ());

    os << "// Operations from " << CxxName::of (i.scoped_name ()) << "\n"
          "\n";

    MemberDeclarers members (ctx);

    // Base interfaces go first, through the walker that enters each once; the interface's own
    // members follow.
    inherits (i, members.inherits);
    names (i, members.defines);

    os << "};";
  }
}
