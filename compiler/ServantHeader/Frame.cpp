/*
 * Writes the text that surrounds the servant classes: the skeleton include lines, and the
 * namespaces of modules and compositions. Each pre opens a brace that the matching post closes, so
 * whatever the traversal visits between the two lands inside that namespace.
 */
#include "ServantHeader/Frame.hpp"

#include "CodeGenerationKit/Regex.hpp"

using std::endl;

namespace ServantHeader
{
  namespace
  {
    // The skeleton header of an included file, named as the #include
    // line names the file.
    std::string
    skeleton (SG::Includes& i)
    {
      // The extension is optional: both a.idl and a give aS.h.
      return regex::perl_s (i.file ().string (),
                            "/(\\.(idl|cidl|cdl))?$/S.h/");
    }
  }

  IncludesEmitter::
  IncludesEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void IncludesEmitter::
  traverse (SG::QuoteIncludes& i)
  {
    os << "#include \"" << skeleton (i) << "\"\n\n";
  }

  void IncludesEmitter::
  traverse (SG::BracketIncludes& i)
  {
    os << "#include \"" << skeleton (i) << "\"\n";
  }


  ModuleEmitter::
  ModuleEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void ModuleEmitter::
  pre (SG::Module& m)
  {
    os << "namespace " << CxxName::of (m.name ()) << "{";
  }

  void ModuleEmitter::
  post (SG::Module&)
  {
    os << "}";
  }


  CompositionEmitter::
  CompositionEmitter (Context& c)
      : EmitterBase (c)
  {
  }

  void CompositionEmitter::
  pre (Norvane::CIDL::SemanticGraph::Composition& c)
  {
    // FacetEmitter skips an interface already in this set, so an entry left from another
    // composition would cost this namespace that facet servant.
    ctx.facets.clear ();
    os << lit (NAMESPACE_CIDL) << c.name () << "{";
  }

  void CompositionEmitter::
  post (Norvane::CIDL::SemanticGraph::Composition&)
  {
    ctx.facets.clear ();
    os << "}";
  }
}
