#include "ServantHeader/Facet.hpp"

#include "ServantHeader/Declarations.hpp"

using std::endl;

namespace ServantHeader
{
  FacetEmitter::
  FacetEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void FacetEmitter::
  traverse (SG::UnconstrainedInterface& i)
  {
    // A second composition's namespace cannot see the first one's
    // servant, so each namespace declares its own.
    if (!ctx.facets.insert (&i).second) return;

    SG::SimpleName name (i.name ());
    SG::ScopedName scoped (i.scoped_name ());
    SG::ScopedName scope (scoped.scope_name ());

    os << "template <typename T>\n"
          "class " << name << "_Servant_T\n"
          ": public virtual POA_" << CxxName::of (stripped (scoped)) << '\n'
       << "{" "public:\n"
       << name << "_Servant_T (\n"
       << CxxName::of (scope) << "::CCM_" << name << "_ptr executor,\n"
          "::Components::CCMContext_ptr ctx);\n"
          "virtual ~" << name << "_Servant_T (void);\n";

    // The bases' members first; the declarations' own walk keeps each
    // base once however many paths lead to it.
    {
      InterfaceDeclarations members (ctx);
      inherits (i, members.inherits ());
      names (i, members.defines ());
    }

    os << "// Get component implementation.\n"
          "virtual CORBA::Object_ptr\n"
          "_get_component (\n"
       << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")\n"
       << lit (THROW_SPEC_SYSTEM) << ";\n\n"
          "protected:\n"
          "// Facet executor.\n"
       << CxxName::of (scope) << "::CCM_" << name << "_var executor_;\n"
          "// Context object.\n"
          "::Components::CCMContext_var ctx_;\n"
          "};"
          "typedef " << ctx.export_macro << " " << name << "_Servant_T<int> "
       << name << "_Servant;";
  }
}
