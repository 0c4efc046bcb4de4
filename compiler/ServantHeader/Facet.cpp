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

    os << "template <typename T>" << endl
       << "class " << name << "_Servant_T" << endl
       << ": public virtual POA_" << stripped (scoped) << endl
       << "{" << "public:" << endl
       << name << "_Servant_T (" << endl
       << scope << "::CCM_" << name << "_ptr executor," << endl
       << "::Components::CCMContext_ptr ctx);" << endl
       << "virtual ~" << name << "_Servant_T (void);" << endl;

    // The bases' members first; the declarations' own walk keeps each
    // base once however many paths lead to it.
    {
      InterfaceDeclarations members (ctx);
      inherits (i, members.inherits ());
      names (i, members.defines ());
    }

    os << "// Get component implementation." << endl
       << "virtual CORBA::Object_ptr" << endl
       << "_get_component (" << endl
       << lit (ENV_SINGLE_ARG_DECL_WITH_DEFAULTS) << ")" << endl
       << lit (THROW_SPEC_SYSTEM) << ";" << endl
       << endl
       << "protected:" << endl
       << "// Facet executor." << endl
       << scope << "::CCM_" << name << "_var executor_;" << endl
       << "// Context object." << endl
       << "::Components::CCMContext_var ctx_;" << endl
       << "};"
       << "typedef " << ctx.export_macro << " " << name << "_Servant_T<int> "
       << name << "_Servant;";
  }
}
