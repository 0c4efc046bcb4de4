#include "ExecImplHeader/Executors.hpp"

namespace ExecImplHeader
{
  FacetEmitter::
  FacetEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void FacetEmitter::
  traverse (SG::UnconstrainedInterface& i)
  {
    if (!ctx.facets ().insert (&i).second) return;

    os << "class " << ctx.export_macro () << " " << i.name () << "_exec_i"
       << "\n"
       << ": public virtual " << i.scoped_name ().scope_name ()
       << "::CCM_" << i.name () << "," << "\n"
       << "public virtual LUMO_Local_RefCounted_Object" << "\n"
       << "{"
       << "public:" << "\n"
       << i.name () << "_exec_i (void);"
       << "virtual ~" << i.name () << "_exec_i (void);" << "\n"
       << "// Operations from " << i.scoped_name () << "\n"
       << "\n";

    MemberDeclarers members (ctx);

    inherits (i, members.inherits);
    names (i, members.defines);

    os << "};";
  }
}
